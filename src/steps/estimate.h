// How a pupil finds a quotient digit with a divisor of two digits or more:
// the divisor rounded to its highest place gives an estimate, and each try
// that proves too big or too small is corrected by one.
#pragma once

#include <cstdint>
#include <vector>

namespace longdiv::steps {

// A digit tried and found wrong: its product with the divisor, and whether
// it was too big (the product more than the partial dividend) or too small
// (what is left not smaller than the divisor).
struct Try {
  std::int32_t digit = 0;
  std::int64_t product = 0;
  bool tooBig = false;
};

struct Estimate {
  std::int64_t rounded = 0;     // the divisor rounded: 19 -> 20, 62 -> 60
  std::int64_t byRounded = 0;   // how often the rounded divisor fits, uncapped
  bool capped = false;          // more than 9: 9 is tried first
  bool roundedFitsNot = false;  // the rounded divisor is bigger than the partial: 1
  std::vector<Try> wrong;       // the tries corrected, in order
  std::int32_t digit = 0;       // where the corrections lead
};

// Half up at the highest place: 15 -> 20, 95 -> 100, 226 -> 200.
std::int64_t RoundedDivisor(std::int64_t divisor);

// For a partial dividend that the divisor (>= 1) fits in at most 9 times.
Estimate EstimateDigit(std::int64_t partial, std::int64_t divisor);

}  // namespace longdiv::steps
