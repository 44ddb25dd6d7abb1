/*
 * Reads a descriptor by system calls, trying again after interruptions, and keeps errno in error_
 * on failure for FailureReason to put into words. After BreakOnInterrupt, SIGINT is blocked except
 * during the pselect in ReadSome, which turns the handler's flag into two bytes of input.
 */
#include "posix/fd_stream.h"

#include <poll.h>
#include <sys/select.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "console/key.h"
#include "posix/whole_write.h"

namespace longdiv {
namespace {

// Several SIGINTs before the next read fold into one, as the flag only holds 1.
volatile std::sig_atomic_t gInterrupted = 0;

void OnInterrupt(int) { gInterrupted = 1; }

}  // namespace

std::ptrdiff_t FdStream::Fail() {
  error_ = errno;
  return -1;
}

std::ptrdiff_t FdStream::ReadSome(std::span<unsigned char> out) {
  for (;;) {
    if (breakOnInterrupt_) {
      fd_set readable;
      FD_ZERO(&readable);
      FD_SET(fd_, &readable);
      // The set is rebuilt on each pass, since pselect changes it. fd_ must be below FD_SETSIZE.
      const int ready = pselect(fd_ + 1, &readable, nullptr, nullptr, nullptr, &waitMask_);
      // A line of its own, as the terminal dropped what was typed before it.
      if (gInterrupted != 0 && out.size() >= 2) {
        gInterrupted = 0;
        out[0] = ascii::kCtrlC;
        out[1] = ascii::kLf;
        return 2;
      }
      if (ready < 0 && errno != EINTR) return Fail();
      if (ready <= 0) continue;
    }
    const ssize_t got = read(fd_, out.data(), out.size());
    if (got >= 0) return got;
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      pollfd in{fd_, POLLIN, 0};
      // The result can be ignored: the next read tells data, end and error apart.
      poll(&in, 1, -1);
    } else if (errno != EINTR) {
      return Fail();
    }
  }
}

// 0 means either that nothing is ready yet or that the input has ended.
std::ptrdiff_t FdStream::ReadReady(std::span<unsigned char> out) {
  struct stat status {};
  if (fstat(fd_, &status) == 0 && S_ISREG(status.st_mode)) return ReadSome(out);
  for (;;) {
    pollfd in{fd_, POLLIN, 0};
    const int ready = poll(&in, 1, 0);
    if (ready == 0) return 0;
    if (ready > 0) {
      const ssize_t got = read(fd_, out.data(), out.size());
      if (got >= 0) return got;
      if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;
    }
    // Reached after a failed poll or a failed read, with errno from whichever it was.
    if (errno != EINTR) return Fail();
  }
}

bool FdStream::WriteAll(std::string_view bytes) {
  if (longdiv::WriteAll(fd_, bytes)) return true;
  error_ = errno;
  return false;
}

std::string_view FdStream::FailureReason() const { return std::strerror(error_); }

void FdStream::BreakOnInterrupt() {
  // Left alone where whoever started us ignores it.
  struct sigaction found {};
  if (sigaction(SIGINT, nullptr, &found) == 0 && found.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigset_t interrupt;
  sigemptyset(&interrupt);
  sigaddset(&interrupt, SIGINT);
  // waitMask_ receives the mask from before the block; SIGINT is then taken out in case it was
  // blocked already.
  sigprocmask(SIG_BLOCK, &interrupt, &waitMask_);
  sigdelset(&waitMask_, SIGINT);
  breakOnInterrupt_ = true;
}

}  // namespace longdiv
