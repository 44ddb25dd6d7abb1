// Start-up in batch use: one division from a pipe, the whole process from
// fork to exit, against bc computing the same quotient, taken in turns. For
// so short a run nearly all of it is the dynamic loader and the C runtimes'
// start, so this is the figure that loading libraries and start-up work
// show in.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "figures.h"
#include "support/child_process.h"

namespace longdiv::bench {
namespace {

constexpr int kRuns = 201;

// Microseconds from fork to the child's exit, `input` on its standard input.
double RunOnce(const std::vector<std::string>& argv, const std::vector<std::string>& env,
               const std::string& input) {
  const int in = PipeHolding(input);
  std::vector<std::string> args = argv;
  std::vector<std::string> vars = env;
  const std::vector<char*> argp = testing::ExecPointers(args);
  const std::vector<char*> envp = testing::ExecPointers(vars);
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = StartOnInput(argp.data(), envp.data(), in);
  int status = 0;
  waitpid(pid, &status, 0);
  const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error(argv[0] + " failed on one division");
  }
  return took.count();
}

}  // namespace

bool MeasureBatchStart(const Setup& setup) {
  const std::vector<std::string> longdiv = {setup.longdiv};
  const std::vector<std::string> bc = {Which("bc"), "-q"};
  std::vector<double> ours;
  std::vector<double> theirs;
  for (int i = 0; i < kRuns; ++i) {
    ours.push_back(RunOnce(longdiv, setup.env, "172:19\n"));
    theirs.push_back(RunOnce(bc, setup.env, "scale=15\n172/19\n"));
  }
  std::printf("Start-up: one division in batch use, fork to exit, median of %d runs in turns:\n",
              kRuns);
  return Report("  172:19", Median(ours), "us", Median(theirs), "bc", 1.00, false);
}

}  // namespace longdiv::bench
