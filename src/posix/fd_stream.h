// A byte stream on a file descriptor, for batch use.
#pragma once

#include <csignal>

#include "cli/byte_stream.h"

namespace longdiv {

class FdStream final : public ByteStream {
 public:
  FdStream(int fd, const ShortText& name) : fd_(fd), name_(name) {}

  // A descriptor left non-blocking by whoever shares it is waited on: its
  // EAGAIN is neither an end nor a failure.
  std::ptrdiff_t ReadSome(std::span<unsigned char> out) override;
  std::ptrdiff_t ReadReady(std::span<unsigned char> out) override;
  bool WriteAll(std::string_view bytes) override;

  const ShortText& Name() const override { return name_; }
  std::string_view FailureReason() const override;

  // From now on a SIGINT reads as a line of a Ctrl-C byte, as a terminal in
  // raw mode would give it: the next read hands it out, and one waiting
  // ends with it.
  void BreakOnInterrupt();

 private:
  std::ptrdiff_t Fail();

  int fd_;
  ShortText name_;
  int error_ = 0;
  bool breakOnInterrupt_ = false;
  // SIGINT is held back but while a read waits, so that none comes between
  // the look for one and the wait.
  sigset_t waitMask_{};
};

}  // namespace longdiv
