#include "posix/fd_stream.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "posix/whole_write.h"

namespace longdiv {

std::ptrdiff_t FdStream::ReadSome(std::span<unsigned char> out) {
  for (;;) {
    const ssize_t got = read(fd_, out.data(), out.size());
    if (got >= 0) return got;
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      pollfd in{fd_, POLLIN, 0};
      poll(&in, 1, -1);
    } else if (errno != EINTR) {
      error_ = errno;
      return -1;
    }
  }
}

bool FdStream::WriteAll(std::string_view bytes) {
  if (longdiv::WriteAll(fd_, bytes)) return true;
  error_ = errno;
  return false;
}

std::string_view FdStream::FailureReason() const { return std::strerror(error_); }

}  // namespace longdiv
