#include "worksheet/estimate_miss.h"

#include "steps/estimate.h"

namespace longdiv::worksheet {

// The steps' own estimate, so that a sheet's kinds are what its key tells.
EstimateMiss FirstEstimateMiss(std::int32_t partial, std::int32_t digit, std::int32_t divisor) {
  if (divisor < 10 || digit == 0 || steps::RoundedDivisor(divisor) == divisor) {
    return EstimateMiss::None;
  }
  const steps::Estimate estimate = steps::EstimateDigit(partial, divisor);
  if (estimate.roundedFitsNot || estimate.wrong.empty()) return EstimateMiss::None;
  return estimate.wrong.front().tooBig ? EstimateMiss::TooBig : EstimateMiss::TooSmall;
}

}  // namespace longdiv::worksheet
