// A stream of bytes as batch use needs one: the platform hands it standard
// input, output and error in this form.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace longdiv {

class ByteStream {
 public:
  // Some bytes into out, waiting for at least one: how many, 0 at the end of
  // the stream, -1 on a failure.
  virtual std::ptrdiff_t ReadSome(std::span<unsigned char> out) = 0;
  // All of bytes, or false on a failure.
  virtual bool WriteAll(std::string_view bytes) = 0;

 protected:
  ~ByteStream() = default;
};

}  // namespace longdiv
