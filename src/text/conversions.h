// Conversions between texts and 32-bit whole numbers.
#pragma once

#include <cstdint>
#include <span>

#include "text/short_text.h"

namespace longdiv {

constexpr bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

struct WholeReading {
  std::int32_t value = 0;
  // 0 on success, else the 1-based place where reading stopped
  // (length + 1 where the text ended too early).
  std::int16_t errorPosition = 0;
};

// Leading blanks, an optional sign, then decimal digits or "$" and hex digits,
// running to the end of the text. Anything else gives 0 and an error position.
WholeReading TextToWhole(const ShortText& text);

// Decimal digits, "-" before a negative value; "0" for zero.
ShortText WholeToText(std::int32_t value);

// The characters of WholeToText(value) on their own, for the paths that run
// once per division step and need no ShortText around them. Returns how many.
inline constexpr int kMaxWholeChars = 11;  // "-2147483648"
int FormatWhole(std::int32_t value, std::span<unsigned char, kMaxWholeChars> out);
// text := WholeToText(value), in place.
void AssignWhole(ShortText& text, std::int32_t value);

}  // namespace longdiv
