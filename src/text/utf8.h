// UTF-8, both ways: the one reading of it that every layer shares. Pure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace longdiv {

// The character at the start of some bytes.
struct Utf8Char {
  enum class Kind : std::uint8_t {
    kCharacter,  // a whole one, of `size` bytes
    kBroken,     // the first byte begins none: one byte to skip
    kCutOff,     // the bytes end before the character does
  };
  Kind kind = Kind::kBroken;
  char32_t codePoint = 0;
  std::size_t size = 1;
};

// Only the shortest forms of U+0000..U+10FFFF without surrogates are
// characters. bytes must not be empty.
Utf8Char DecodeUtf8(std::string_view bytes);

// The UTF-8 of a code point into out (4 bytes at least); its size.
std::size_t EncodeUtf8(char32_t cp, char* out);

}  // namespace longdiv
