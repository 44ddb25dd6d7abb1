#include "text/conversions.h"

namespace longdiv {
namespace {

constexpr std::uint64_t kMaxPositive = 2147483647u;
constexpr std::uint64_t kMaxNegative = 2147483648u;
constexpr int kMaxHexDigits = 8;

int HexDigitValue(unsigned char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

WholeReading Failure(int position) { return {0, static_cast<std::int16_t>(position)}; }

// Reads the digits from position pos (1-based) to the end; the magnitude is
// kept in 64 bits so that no step can overflow.
WholeReading ReadDecimal(const ShortText& text, int pos, bool negative) {
  const std::uint64_t limit = negative ? kMaxNegative : kMaxPositive;
  std::uint64_t magnitude = 0;
  for (; pos <= text.Length(); ++pos) {
    const unsigned char c = text.At(pos);
    if (!IsDigit(c)) return Failure(pos);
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

// Up to nine decimal digits and nothing else cannot overflow: every partial
// dividend of a division is such a text, so it takes this path first.
bool ReadPlainDigits(const ShortText& text, std::int32_t& value) {
  const int length = text.Length();
  if (length == 0 || length > 9) return false;
  std::uint32_t magnitude = 0;
  for (int i = 0; i < length; ++i) {
    const auto digit = static_cast<std::uint32_t>(text.chars[static_cast<std::size_t>(i)] - '0');
    if (digit > 9) return false;
    magnitude = magnitude * 10 + digit;
  }
  value = static_cast<std::int32_t>(magnitude);
  return true;
}

}  // namespace

WholeReading TextToWhole(const ShortText& text) {
  std::int32_t plain = 0;
  if (ReadPlainDigits(text, plain)) return {plain, 0};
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

int FormatWhole(std::int32_t value, std::span<unsigned char, kMaxWholeChars> out) {
  if (value >= 0 && value <= 9) {  // every quotient digit
    out[0] = static_cast<unsigned char>('0' + value);
    return 1;
  }
  // Work on the magnitude as unsigned: -2147483648 cannot be negated in 32 bits.
  std::uint32_t magnitude = static_cast<std::uint32_t>(value);
  if (value < 0) magnitude = 0u - magnitude;
  int length = value < 0 ? 2 : 1;
  for (std::uint32_t power = 10; magnitude >= power; power *= 10) {
    ++length;
    if (power == 1'000'000'000) break;  // ten digits, and 10^10 would not fit
  }
  // Filled from the end two digits at a time: half the chain of divisions.
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324"
      "25262728293031323334353637383940414243444546474849"
      "50515253545556575859606162636465666768697071727374"
      "75767778798081828384858687888990919293949596979899";
  auto at = static_cast<std::size_t>(length);
  while (magnitude >= 10) {
    const auto pair = static_cast<std::size_t>(magnitude % 100) * 2;
    magnitude /= 100;
    out[--at] = static_cast<unsigned char>(kPairs[pair + 1]);
    out[--at] = static_cast<unsigned char>(kPairs[pair]);
  }
  if (at > (value < 0 ? 1u : 0u)) out[--at] = static_cast<unsigned char>('0' + magnitude);
  if (value < 0) out[0] = '-';
  return length;
}

void AssignWhole(ShortText& text, std::int32_t value) {
  const std::span<unsigned char, kMaxWholeChars> chars(text.chars.data(), kMaxWholeChars);
  text.length = static_cast<std::uint8_t>(FormatWhole(value, chars));
}

ShortText WholeToText(std::int32_t value) {
  ShortText text;
  AssignWhole(text, value);
  return text;
}

}  // namespace longdiv
