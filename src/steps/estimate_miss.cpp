#include "steps/estimate_miss.h"

#include "steps/estimate.h"

namespace longdiv::steps {

// The steps' own estimate, so that a task's kinds, in practice's record
// and on a sheet, are what its steps tell.
EstimateMiss FirstEstimateMiss(std::int32_t partial, std::int32_t digit, std::int32_t divisor) {
  if (divisor < 10 || digit == 0 || RoundedDivisor(divisor) == divisor) {
    return EstimateMiss::None;
  }
  const Estimate estimate = EstimateDigit(partial, divisor);
  if (estimate.roundedFitsNot || estimate.wrong.empty()) return EstimateMiss::None;
  return estimate.wrong.front().tooBig ? EstimateMiss::TooBig : EstimateMiss::TooSmall;
}

}  // namespace longdiv::steps
