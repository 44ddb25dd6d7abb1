#include "console/conversions.h"

namespace longdiv {
namespace {

constexpr std::uint64_t kMaxPositive = 2147483647u;
constexpr std::uint64_t kMaxNegative = 2147483648u;
constexpr int kMaxHexDigits = 8;

int HexDigitValue(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

WholeReading Failure(int position) {
  return {0, static_cast<std::int16_t>(position)};
}

// Reads the digits from position pos (1-based) to the end; the magnitude is
// kept in 64 bits so that no step can overflow.
WholeReading ReadDecimal(const ShortText& text, int pos, bool negative) {
  const std::uint64_t limit = negative ? kMaxNegative : kMaxPositive;
  std::uint64_t magnitude = 0;
  for (; pos <= text.Length(); ++pos) {
    const unsigned char c = text.At(pos);
    if (c < '0' || c > '9') return Failure(pos);
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > limit) return Failure(pos);
  }
  // Negate in unsigned arithmetic: -2147483648 has no positive twin.
  const auto bits = static_cast<std::uint32_t>(negative ? 0 - magnitude : magnitude);
  return {static_cast<std::int32_t>(bits), 0};
}

WholeReading ReadHex(const ShortText& text, int pos, bool negative) {
  std::uint32_t pattern = 0;
  int significant = 0;
  for (; pos <= text.Length(); ++pos) {
    const int digit = HexDigitValue(text.At(pos));
    if (digit < 0) return Failure(pos);
    if (significant > 0 || digit > 0) ++significant;
    if (significant > kMaxHexDigits) return Failure(pos);
    pattern = (pattern << 4) | static_cast<std::uint32_t>(digit);
  }
  if (negative) pattern = 0u - pattern;  // wraps, as the pattern is two's complement
  return {static_cast<std::int32_t>(pattern), 0};
}

}  // namespace

WholeReading TextToWhole(const ShortText& text) {
  const int length = text.Length();
  int pos = 1;
  while (pos <= length && text.At(pos) == ' ') ++pos;
  bool negative = false;
  if (pos <= length && (text.At(pos) == '+' || text.At(pos) == '-')) {
    negative = text.At(pos) == '-';
    ++pos;
  }
  const bool hex = pos <= length && text.At(pos) == '$';
  if (hex) ++pos;
  if (pos > length) return Failure(length + 1);
  return hex ? ReadHex(text, pos, negative) : ReadDecimal(text, pos, negative);
}

ShortText WholeToText(std::int32_t value) {
  // Work on the magnitude as unsigned: -2147483648 cannot be negated in 32 bits.
  std::uint32_t magnitude = static_cast<std::uint32_t>(value);
  if (value < 0) magnitude = 0u - magnitude;
  unsigned char digits[10];
  int count = 0;
  do {
    digits[count++] = static_cast<unsigned char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  ShortText text;
  if (value < 0) Append(text, '-');
  while (count > 0) Append(text, digits[--count]);
  return text;
}

}  // namespace longdiv
