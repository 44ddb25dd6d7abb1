#include "posix/fd_stream.h"

#include <unistd.h>

#include <cerrno>

#include "posix/whole_write.h"

namespace longdiv {

std::ptrdiff_t FdStream::ReadSome(std::span<unsigned char> out) {
  for (;;) {
    const ssize_t got = read(fd_, out.data(), out.size());
    if (got >= 0) return got;
    if (errno != EINTR) return -1;
  }
}

bool FdStream::WriteAll(std::string_view bytes) { return longdiv::WriteAll(fd_, bytes); }

}  // namespace longdiv
