// Runs every figure against its peer and prints them, "SHORT" where one falls
// short of its bound. Exit code 2 if a measure could not run.
//   longdiv_figures [latency|bytes|memory|batchstart|throughput|startup]...
// LONGDIV=path measures another build of the program than this one's (make
// bench gives it the shipped one's).
#include <fcntl.h>
#include <sys/ptrace.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include "figures.h"
#include "support/child_process.h"

namespace longdiv::bench {

// The ratio is ours over the peer's, so smaller is better: 50 against 100 prints 0.50x. Equal
// figures give 1.00, which meets a bound of 1.00 only when `strictly` is false. A peer of 0 gives
// infinity or NaN, and either comes out as SHORT.
bool Report(std::string_view name, double ours, std::string_view unit, double peer,
            std::string_view peerName, double maxRatio, bool strictly) {
  const double ratio = ours / peer;
  const bool ok = strictly ? ratio < maxRatio : ratio <= maxRatio;
  std::printf("%.*s: longdiv %.1f %.*s, %.*s %.1f %.*s: %.2fx (%s %.2fx) %s\n",
              static_cast<int>(name.size()), name.data(), ours, static_cast<int>(unit.size()),
              unit.data(), static_cast<int>(peerName.size()), peerName.data(), peer,
              static_cast<int>(unit.size()), unit.data(), ratio, strictly ? "below" : "at most",
              maxRatio, ok ? "ok" : "SHORT");
  return ok;
}

double Median(std::vector<double>& samples) {
  std::sort(samples.begin(), samples.end());
  const std::size_t n = samples.size();
  if (n == 0) return 0;
  // An even count averages the middle two: 1, 2, 4, 9 has n / 2 = 2, so (2 + 4) / 2 = 3.
  return n % 2 == 1 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
}

int PipeHolding(const std::string& input) {
  int in[2];
  if (pipe(in) != 0) throw std::runtime_error("pipe");
  if (write(in[1], input.data(), input.size()) != static_cast<ssize_t>(input.size())) {
    throw std::runtime_error("write to pipe");
  }
  // The child must not inherit this end through the fork, or its input would never reach end of
  // file.
  close(in[1]);
  return in[0];
}

pid_t StartOnInput(char* const* argv, char* const* envp, int in, bool traced) {
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork");
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);
    // Has to come before the exec, which then stops the child with a SIGTRAP that PeakOf waits
    // for.
    if (traced) ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    testing::ExecWithStreams(in, null, null, argv, envp);
  }
  close(in);
  return pid;
}

std::string Which(std::string_view program) {
  // Tried in this order whatever the caller's PATH says; the first executable match wins.
  for (const char* dir : {"/usr/local/bin", "/usr/bin", "/bin"}) {
    std::string path = std::string(dir) + "/" + std::string(program);
    if (access(path.c_str(), X_OK) == 0) return path;
  }
  throw std::runtime_error("not installed: " + std::string(program));
}

}  // namespace longdiv::bench

int main(int argc, char** argv) {
  using namespace longdiv::bench;
  Setup setup;
  setup.longdiv = getenv("LONGDIV") ? getenv("LONGDIV") : LONGDIV_BINARY;
  const auto wanted = [&](std::string_view name) {
    if (argc < 2) return true;
    // Comparing with a string_view matches the characters, not the pointers in argv.
    return std::find(argv + 1, argv + argc, name) != argv + argc;
  };
  bool ok = true;
  try {
    // The measure stands left of `&& ok` so that it still runs after an earlier one fell short.
    if (wanted("latency")) ok = MeasureEchoLatency(setup) && ok;
    if (wanted("bytes")) ok = MeasureScreenBytes(setup) && ok;
    if (wanted("memory")) ok = MeasureMemory(setup) && ok;
    if (wanted("batchstart")) ok = MeasureBatchStart(setup) && ok;
    if (wanted("throughput")) ok = MeasureThroughput(setup) && ok;
    if (wanted("startup")) ok = MeasureStartup(setup) && ok;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "longdiv_figures: %s\n", e.what());
    return 2;
  }
  std::printf(ok ? "All figures within their bounds.\n"
                 : "Some figures fall short (SHORT above).\n");
  // A SHORT figure still exits with 0; only an exception from a measure gives 2.
  return 0;
}
