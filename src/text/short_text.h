// Counted texts of up to 255 single-byte characters, never terminated.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace longdiv {

struct ShortText {
  static constexpr int kCapacity = 255;

  std::uint8_t length = 0;
  std::array<unsigned char, kCapacity> chars{};

  constexpr ShortText() = default;
  // Raw bytes, taken as they stand (code page 852); cut to the capacity.
  constexpr explicit ShortText(std::string_view bytes) {
    for (char c : bytes) {
      if (length == kCapacity) break;
      chars[length++] = static_cast<unsigned char>(c);
    }
  }

  constexpr int Length() const { return length; }
  constexpr bool Empty() const { return length == 0; }
  // Positions count from 1.
  constexpr unsigned char At(int position) const {
    return chars[static_cast<std::size_t>(position - 1)];
  }
  std::string_view View() const { return {reinterpret_cast<const char*>(chars.data()), length}; }

  friend constexpr bool operator==(const ShortText& a, const ShortText& b) {
    if (a.length != b.length) return false;
    for (int i = 0; i < a.length; ++i) {
      if (a.chars[static_cast<std::size_t>(i)] != b.chars[static_cast<std::size_t>(i)])
        return false;
    }
    return true;
  }
};

// The characters from start (1-based) on, at most count of them.
ShortText Substring(const ShortText& text, std::int16_t start, std::int16_t count);

// 1-based position of the first occurrence of c, 0 if there is none.
int PositionOf(unsigned char c, const ShortText& text);

// Appending cuts the result to 255 characters, dropping the surplus of the tail.
void Append(ShortText& text, const ShortText& tail);
void Append(ShortText& text, unsigned char c);

// "a".."z" to "A".."Z"; every other byte stays.
constexpr unsigned char UpperCaseChar(unsigned char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - ('a' - 'A')) : c;
}

}  // namespace longdiv
