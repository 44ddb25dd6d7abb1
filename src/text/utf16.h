// UTF-8 <-> UTF-16, as the Windows console and command line take and give
// text. Pure.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace longdiv::utf16 {

// The code point of the character at the start of units (not empty) and
// how many units it takes: a surrogate pair is one character; half of one
// is none (valid false, one unit).
struct Decoded {
  char32_t codePoint = 0;
  std::size_t size = 1;
  bool valid = false;
};
Decoded Decode(std::span<const wchar_t> units);

// The UTF-16 of the whole UTF-8 characters at the start of utf8, into out
// (as long as utf8 at least); how many bytes were taken and units written.
// An invalid byte becomes U+FFFD; an incomplete character at the end is
// left untaken.
struct Converted {
  std::size_t taken = 0;
  std::size_t written = 0;
};
Converted FromUtf8(std::string_view utf8, std::span<wchar_t> out);

// The UTF-8 of UTF-16 units into out (three bytes a unit at most); its
// size. A lone surrogate becomes U+FFFD.
std::size_t ToUtf8(std::span<const wchar_t> units, std::span<unsigned char> out);

}  // namespace longdiv::utf16
