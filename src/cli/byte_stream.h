// A stream of bytes as batch use and the command line need one: the platform
// hands them standard input, output and error in this form.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "text/short_text.h"

namespace longdiv {

class ByteStream {
 public:
  // Some bytes into out, waiting for at least one: how many, 0 at the end of
  // the stream, -1 on a failure.
  virtual std::ptrdiff_t ReadSome(std::span<unsigned char> out) = 0;
  // Some of the bytes that are there already, never waiting: a file's up to
  // its end, a pipe's or a terminal's only those written so far. How many,
  // 0 where none is there (or at the end), -1 on a failure.
  virtual std::ptrdiff_t ReadReady(std::span<unsigned char> out) = 0;
  // All of bytes, or false on a failure.
  virtual bool WriteAll(std::string_view bytes) = 0;

  // For the message after a failure: which stream it is (code page 852) and
  // the system's reason for the last failure, in the locale's character set.
  virtual const ShortText& Name() const = 0;
  virtual std::string_view FailureReason() const = 0;

 protected:
  ~ByteStream() = default;
};

}  // namespace longdiv
