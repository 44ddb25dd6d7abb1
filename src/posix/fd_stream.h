// A byte stream on a file descriptor, for batch use.
#pragma once

#include "batch/byte_stream.h"

namespace longdiv {

class FdStream final : public ByteStream {
 public:
  explicit FdStream(int fd) : fd_(fd) {}

  std::ptrdiff_t ReadSome(std::span<unsigned char> out) override;
  bool WriteAll(std::string_view bytes) override;

 private:
  int fd_;
};

}  // namespace longdiv
