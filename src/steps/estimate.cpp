/*
 * Estimates a quotient digit with the rounded divisor, then moves it by one until the divisor
 * itself agrees, keeping each rejected digit.
 */
#include "steps/estimate.h"

#include <algorithm>

namespace longdiv::steps {

std::int64_t RoundedDivisor(std::int64_t divisor) {
  std::int64_t place = 1;
  while (divisor / place >= 10) place *= 10;
  return (divisor + place / 2) / place * place;
}

Estimate EstimateDigit(std::int64_t partial, std::int64_t divisor) {
  Estimate e;
  e.rounded = RoundedDivisor(divisor);
  e.byRounded = partial / e.rounded;
  if (partial < e.rounded) {
    // Then the rounded divisor was rounded up, and the divisor fits once.
    e.roundedFitsNot = true;
    // Right only if the divisor fits at all; a partial below it would get 1 too.
    e.digit = 1;
    return e;
  }
  e.capped = e.byRounded > 9;
  auto digit = static_cast<std::int32_t>(std::min<std::int64_t>(e.byRounded, 9));
  while (digit * divisor > partial) {
    e.wrong.push_back({digit, digit * divisor, true});
    --digit;
  }
  // 76:19 starts at 76 / 20 = 3, leaves 19, and so moves to 4.
  while (partial - digit * divisor >= divisor) {
    e.wrong.push_back({digit, digit * divisor, false});
    ++digit;
  }
  e.digit = digit;
  return e;
}

}  // namespace longdiv::steps
