#include "worksheet/estimate_miss.h"

namespace longdiv::worksheet {
namespace {

std::int64_t Rounded(std::int32_t divisor) {
  std::int64_t place = 1;
  while (divisor / place >= 10) place *= 10;
  return (divisor + place / 2) / place * place;
}

}  // namespace

EstimateMiss FirstEstimateMiss(std::int32_t partial, std::int32_t digit, std::int32_t divisor) {
  if (divisor < 10 || digit == 0) return EstimateMiss::None;
  const std::int64_t rounded = Rounded(divisor);
  if (rounded == divisor || partial < rounded) return EstimateMiss::None;
  const std::int64_t whole = partial / rounded;
  const std::int64_t estimate = whole > 9 ? 9 : whole;
  if (estimate > digit) return EstimateMiss::TooBig;
  if (estimate < digit) return EstimateMiss::TooSmall;
  return EstimateMiss::None;
}

}  // namespace longdiv::worksheet
