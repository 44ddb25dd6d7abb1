// The kinds of task a grade's worksheet holds, how many of each, and which
// kind a worked task is.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "practice/practice_task.h"

namespace longdiv::worksheet {

// In the order a task is classified by: the first of its grade's kinds that
// it has.
enum class Kind : std::uint8_t {
  ZeroInside,         // a 0 in the quotient after its first digit
  EstimateTooBig,     // the rounded divisor's estimate too big at some step
  EstimateTooSmall,   // too small at some step
  FirstDigitSmaller,  // the dividend's first digit smaller than the divisor
  Decimal,            // a decimal dividend, divided to remainder 0
  WithoutRemainder,
  WithRemainder,
  Whole,  // a whole dividend worked to 2 places
};

// What a kind's tasks are drawn from.
struct Draw {
  int lowDigits, highDigits;      // of the dividend's whole part
  int lowDecimals, highDecimals;  // 0 for a whole dividend
  std::int32_t lowDivisor, highDivisor;
  std::int16_t places;  // 0: worked to the dividend's end
};

struct Share {
  Kind kind;
  int of12;  // tasks of this kind on a sheet of 12
  Draw draw;
};

// The grade's kinds in the order its sheet gives them; empty for a grade
// without a worksheet.
std::span<const Share> PlanOf(int grade);

// How many tasks of each kind on a sheet of count: the shares scaled by the
// largest remainder (a tie to the earlier kind), summing to count.
std::vector<int> CountsOf(std::span<const Share> plan, int count);

// The first of the plan's kinds in Kind's order that the task has; false
// where it has none of them.
bool KindOf(const practice::Task& task, std::span<const Share> plan, Kind& kind);

}  // namespace longdiv::worksheet
