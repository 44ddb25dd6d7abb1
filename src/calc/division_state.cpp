/*
 * Puts the shared division record and settings back to their starting values and reads text as
 * range-checked whole numbers.
 */
#include "calc/division_state.h"

#include <cstdint>
#include <limits>

#include "console/console.h"
#include "text/conversions.h"

namespace longdiv {

void ResetDivisionState() {
  DivisionStateRecord& s = DivisionState;
  // Saved first, because the assignment below zeroes the whole record.
  const std::int32_t keptDigit = s.QuotientDigit;
  s = DivisionStateRecord{};
  s.QuotientDigit = keptDigit;
  DecimalPlaces = kMostDecimalPlaces;
  PlacesNowText = ShortText{};
}

void ResetToStart() {
  DivisionState = DivisionStateRecord{};
  DivisionSign = kStartDivisionSign;
  DecimalPlaces = kMostDecimalPlaces;
  PlacesNowText = ShortText{};
}

std::int32_t WholeOfText(const ShortText& text) {
  const std::int32_t value = TextToWhole(text).value;
  // Out of the 16-bit range counts as not a whole number: never wrapped.
  if (value < std::numeric_limits<std::int16_t>::min() ||
      value > std::numeric_limits<std::int16_t>::max()) {
    // 40000 gives 0, not -25536; RunDivision divides by this result, so a zero divisor must be
    // turned away before it starts.
    return 0;
  }
  return value;
}

// Testing before each read keeps ReadKeyChar from waiting once no key is left.
void DrainKeys() {
  while (KeyWaiting()) ReadKeyChar();
}

}  // namespace longdiv
