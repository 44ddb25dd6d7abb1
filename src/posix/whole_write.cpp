/*
 * Each pass writes what is left, drops the bytes taken and, if some remain, asks stop before
 * trying again, polling first only when the descriptor was full.
 */
#include "posix/whole_write.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace longdiv {
namespace {

// How long one wait for room lasts before stop is asked again.
constexpr int kRoomWaitMs = 100;

}  // namespace

bool WriteAll(int fd, std::string_view bytes, bool (*stop)()) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n > 0) bytes.remove_prefix(static_cast<std::size_t>(n));
    if (bytes.empty()) break;
    if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)) {
      // A write returning 0 sets no errno, yet the caller is promised one.
      if (n == 0) errno = EIO;
      return false;
    }
    const bool full = n < 0 && errno != EINTR;
    if (stop != nullptr && stop()) {
      errno = EINTR;
      return false;
    }
    if (full) {
      pollfd out{fd, POLLOUT, 0};
      poll(&out, 1, kRoomWaitMs);
    }
  }
  return true;
}

}  // namespace longdiv
