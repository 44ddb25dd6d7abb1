// How the first estimate of a quotient digit, made with the rounded divisor,
// misses the digit the division wrote.
#pragma once

#include <cstdint>

namespace longdiv::steps {

enum class EstimateMiss : std::uint8_t { None, TooBig, TooSmall };

// For the step of partial dividend partial and quotient digit digit: the
// divisor rounded to its highest place, half up, gives e = partial div it,
// at most 9; None where no estimate is made (a divisor below 10 or its own
// rounding, a digit 0, a partial below the rounded divisor).
EstimateMiss FirstEstimateMiss(std::int32_t partial, std::int32_t digit, std::int32_t divisor);

}  // namespace longdiv::steps
