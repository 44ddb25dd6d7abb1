// A stream of bytes as batch use needs one: the platform hands it standard
// input, output and error in this form.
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
