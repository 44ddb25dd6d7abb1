// Peak resident memory (VmHWM) for one division in batch use, against bc
// for the same quotient. Each program runs under ptrace only to be stopped on
// its way out, when /proc still shows its memory: so the figure is that of
// the program itself, from its exec on, not of the process that forked it.
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "figures.h"
#include "support/child_process.h"

namespace longdiv::bench {
namespace {

constexpr int kRuns = 7;

// The VmHWM line of /proc/<pid>/status, in KiB.
double ReadHighWater(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6));
  }
  throw std::runtime_error("no VmHWM for pid " + std::to_string(pid));
}

// Runs argv with `input` on stdin and stdout, stderr on /dev/null.
double PeakOf(const std::vector<std::string>& argv, const std::vector<std::string>& env,
              const std::string& input) {
  const int in = PipeHolding(input);
  std::vector<std::string> args = argv;
  std::vector<std::string> vars = env;
  const std::vector<char*> argp = testing::ExecPointers(args);
  const std::vector<char*> envp = testing::ExecPointers(vars);
  const pid_t pid = StartOnInput(argp.data(), envp.data(), in, true);
  double peak = -1;
  int status = 0;
  waitpid(pid, &status, 0);  // stopped right after the exec
  ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL);
  ptrace(PTRACE_CONT, pid, nullptr, nullptr);
  for (;;) {
    if (waitpid(pid, &status, 0) < 0 || WIFEXITED(status) || WIFSIGNALED(status)) break;
    long signal = 0;
    if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
      peak = ReadHighWater(pid);
    } else if (WIFSTOPPED(status)) {
      signal = WSTOPSIG(status);
    }
    ptrace(PTRACE_CONT, pid, nullptr, reinterpret_cast<void*>(signal));
  }
  if (peak < 0) throw std::runtime_error("no exit stop for " + argv[0]);
  return peak;
}

double MedianPeak(const std::vector<std::string>& argv, const Setup& setup,
                  const std::string& input) {
  std::vector<double> peaks;
  for (int i = 0; i < kRuns; ++i) peaks.push_back(PeakOf(argv, setup.env, input));
  return Median(peaks);
}

std::string LongestDividend() {
  std::string digits;
  for (int i = 0; i < 124; ++i) digits.push_back(static_cast<char>('1' + i % 9));
  return digits;
}

}  // namespace

bool MeasureMemory(const Setup& setup) {
  std::printf("Peak resident memory (VmHWM) for one division in batch use, median of %d runs:\n",
              kRuns);
  const std::string bc = Which("bc");
  bool ok = true;
  for (const auto& [dividend, divisor] :
       {std::pair<std::string, std::string>{"172", "19"}, {LongestDividend(), "7"}}) {
    const double ours = MedianPeak({setup.longdiv}, setup, dividend + ":" + divisor + "\n");
    const double peer =
        MedianPeak({bc, "-q"}, setup, "scale=15\n" + dividend + "/" + divisor + "\n");
    const std::string name =
        "  " + (dividend.size() > 12 ? "124 digits:7" : dividend + ":" + divisor);
    ok = Report(name, ours, "KiB", peer, "bc", 1.00, false) && ok;
  }
  return ok;
}

}  // namespace longdiv::bench
