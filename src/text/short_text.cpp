/*
 * Cuts, searches and joins counted texts, clamping each copy so that the length stays within 0 to
 * 255 and fits its one byte.
 */
#include "text/short_text.h"

#include <algorithm>

namespace longdiv {

ShortText Substring(const ShortText& text, std::int16_t start, std::int16_t count) {
  ShortText result;
  // A start below 1 moves to 1 without shortening count: "abc" from 0, count 2, gives "ab".
  const int first = std::max<int>(start, 1);
  if (first > text.Length() || count <= 0) return result;
  // Five characters from position 4, count 9, leave min(9, 2) = 2.
  const int taken = std::min<int>(count, text.Length() - first + 1);
  std::copy_n(text.chars.begin() + (first - 1), taken, result.chars.begin());
  result.length = static_cast<std::uint8_t>(taken);
  return result;
}

int PositionOf(unsigned char c, const ShortText& text) {
  for (int i = 1; i <= text.Length(); ++i) {
    if (text.At(i) == c) return i;
  }
  return 0;
}

void Append(ShortText& text, const ShortText& tail) {
  const int room = ShortText::kCapacity - text.Length();
  // At length 250 a tail of 10 gives only its first 5.
  const int taken = std::min(room, tail.Length());
  std::copy_n(tail.chars.begin(), taken, text.chars.begin() + text.Length());
  text.length = static_cast<std::uint8_t>(text.Length() + taken);
}

void Append(ShortText& text, unsigned char c) {
  if (text.Length() == ShortText::kCapacity) return;
  text.chars[text.length] = c;
  ++text.length;
}

}  // namespace longdiv
