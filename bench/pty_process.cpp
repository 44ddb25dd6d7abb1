/*
 * Starts a program on a pseudo-terminal and drives it from the master side. Everything that
 * arrives passes through ReadSome, which appends it to output_ and stamps the arrival; the waiting
 * methods loop on it and test the gathered text. That text stays until ClearOutput, so a wait can
 * be met at once by bytes from before the call.
 */
#include "pty_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "figures.h"
#include "support/child_process.h"

namespace longdiv::bench {
namespace {

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + ": " + std::strerror(errno));
}

// In the child: async-signal-safe calls only.
[[noreturn]] void RunChild(const char* slaveName, char* const* argv, char* const* envp) {
  // A process must lead a session without a terminal before TIOCSCTTY can give it one, so this
  // comes first.
  setsid();
  const int slave = open(slaveName, O_RDWR);
  if (slave < 0) _exit(126);
  ioctl(slave, TIOCSCTTY, 0);
  winsize size{};
  size.ws_col = 80;
  size.ws_row = 25;
  ioctl(slave, TIOCSWINSZ, &size);
  testing::ExecWithStreams(slave, slave, slave, argv, envp);
}

}  // namespace

PtyProcess::PtyProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
  master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) Fail("posix_openpt");
  std::array<char, 128> slaveName{};
  if (ptsname_r(master_, slaveName.data(), slaveName.size()) != 0) Fail("ptsname");
  // Copies and pointer arrays are made before the fork, because the child may not allocate memory.
  std::vector<std::string> args = argv;
  std::vector<std::string> vars = env;
  const std::vector<char*> argp = testing::ExecPointers(args);
  const std::vector<char*> envp = testing::ExecPointers(vars);
  pid_ = fork();
  if (pid_ < 0) Fail("fork");
  if (pid_ == 0) RunChild(slaveName.data(), argp.data(), envp.data());
}

PtyProcess::~PtyProcess() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    // Reaps the child, which would otherwise stay behind as a zombie.
    waitpid(pid_, nullptr, 0);
  }
  if (master_ >= 0) close(master_);
}

void PtyProcess::Type(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(master_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) Fail("write to the terminal");
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

bool PtyProcess::ReadSome(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  pollfd in{master_, POLLIN, 0};
  // A passed deadline counts as 0, since poll takes a negative timeout as waiting forever; bytes
  // already there are still read.
  const int ready = poll(&in, 1, static_cast<int>(std::max<long>(left.count(), 0)));
  if (ready <= 0 || (in.revents & POLLIN) == 0) return false;
  std::array<char, 65536> bytes;
  const ssize_t n = read(master_, bytes.data(), bytes.size());
  // Stamped before the append, so the copying is not timed.
  lastArrival_ = Clock::now();
  if (n <= 0) return false;
  output_.append(bytes.data(), static_cast<std::size_t>(n));
  return true;
}

bool PtyProcess::ReadUntilEndsWith(std::string_view tail, Clock::duration timeout) {
  const auto deadline = Clock::now() + timeout;
  while (!std::string_view(output_).ends_with(tail)) {
    // A failed read alone does not end the wait: with 0.4 ms left the timeout rounds down to 0 and
    // poll returns early, so the clock decides.
    if (!ReadSome(deadline) && Clock::now() >= deadline) return false;
  }
  return true;
}

bool PtyProcess::ReadUntilContains(std::string_view text, Clock::duration timeout) {
  const auto deadline = Clock::now() + timeout;
  while (output_.find(text) == std::string::npos) {
    if (!ReadSome(deadline) && Clock::now() >= deadline) return false;
  }
  return true;
}

void PtyProcess::Settle(Clock::duration quiet) {
  // Each arrival starts the quiet period anew: with 30 ms, output at 0 and 20 ms ends the wait at
  // about 50.
  while (ReadSome(Clock::now() + quiet)) {
  }
}

}  // namespace longdiv::bench
