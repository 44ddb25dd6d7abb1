// TextToWhole on any text: no undefined behaviour, and every reading agrees
// with a plain 64-bit reading of the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "text/conversions.h"

namespace {

// Independent reference: the same grammar, with 64-bit arithmetic.
bool Reference(std::string_view s, std::int64_t& value) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  // A sign of either kind is stepped over here; only '-' makes the value negative.
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  const bool hex = i < s.size() && s[i] == '$';
  if (hex) ++i;
  // Blanks, a sign or a "$" with no digit after them make no number, and neither does an empty
  // text.
  if (i == s.size()) return false;
  std::uint64_t magnitude = 0;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (digit < 0) return false;
    magnitude = magnitude * (hex ? 16u : 10u) + static_cast<std::uint64_t>(digit);
    // Tested after every digit, so magnitude goes into the next step at 32 bits at most, and times
    // 16 plus 15 cannot overflow 64 bits.
    if (magnitude > 0xFFFFFFFFull) return false;
  }
  if (hex) {
    // Hexadecimal digits fill a 32-bit pattern that is then read as signed: "$FFFFFFFF" gives -1,
    // and "-$FFFFFFFF" gives 1.
    auto bits = static_cast<std::uint32_t>(magnitude);
    if (negative) bits = 0u - bits;
    value = static_cast<std::int32_t>(bits);
    return true;
  }
  // Negated in 64 bits, so that "-2147483648" is in range while "2147483648" is refused.
  value = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
  return value >= INT32_MIN && value <= INT32_MAX;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 255) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const longdiv::WholeReading reading = longdiv::TextToWhole(longdiv::ShortText(text));
  std::int64_t expected = 0;
  const bool ok = Reference(text, expected);
  if (ok != (reading.errorPosition == 0)) std::abort();
  if (ok && reading.value != expected) std::abort();
  // A refused text must read as 0, with an error position from 1 to one past the end: 1 to 4 for
  // "12-".
  if (!ok && (reading.value != 0 || reading.errorPosition < 1 ||
              reading.errorPosition > static_cast<int>(size) + 1)) {
    std::abort();
  }
  // Writing an accepted value out and reading it back must give the same value.
  if (ok && longdiv::TextToWhole(longdiv::WholeToText(reading.value)).value != reading.value) {
    std::abort();
  }
  return 0;
}
