// A byte stream on a file descriptor, for batch use.
#pragma once

#include "cli/byte_stream.h"

namespace longdiv {

class FdStream final : public ByteStream {
 public:
  FdStream(int fd, const ShortText& name) : fd_(fd), name_(name) {}

  // A descriptor left non-blocking by whoever shares it is waited on: its
  // EAGAIN is neither an end nor a failure.
  std::ptrdiff_t ReadSome(std::span<unsigned char> out) override;
  bool WriteAll(std::string_view bytes) override;

  const ShortText& Name() const override { return name_; }
  std::string_view FailureReason() const override;

 private:
  int fd_;
  ShortText name_;
  int error_ = 0;
};

}  // namespace longdiv
