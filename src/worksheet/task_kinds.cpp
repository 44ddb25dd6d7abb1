/*
 * Holds the task plans of grades 4 to 6 and sorts worked tasks by them. PlanOf gives a grade's
 * table, CountsOf scales its shares to a sheet's size, and KindOf tries a task against the table's
 * kinds through Has. The tables are constants of static lifetime, so the spans handed out stay
 * valid.
 */
#include "worksheet/task_kinds.h"

#include <algorithm>

#include "steps/estimate_miss.h"

namespace longdiv::worksheet {
namespace {

constexpr Draw kFourth{3, 4, 0, 0, 2, 9, 0};
constexpr Draw kFifth{3, 5, 0, 0, 11, 99, 0};
constexpr Draw kSixthDecimal{1, 3, 1, 3, 2, 99, 0};
constexpr Draw kSixthWhole{3, 5, 0, 0, 2, 99, 2};

// Each grade's shares must add up to 12, since CountsOf scales them as twelfths.
constexpr Share kGrade4[] = {
    {Kind::WithoutRemainder, 4, kFourth},
    {Kind::WithRemainder, 4, kFourth},
    {Kind::ZeroInside, 2, kFourth},
    {Kind::FirstDigitSmaller, 2, kFourth},
};
constexpr Share kGrade5[] = {
    {Kind::WithoutRemainder, 3, kFifth}, {Kind::WithRemainder, 3, kFifth},
    {Kind::ZeroInside, 2, kFifth},       {Kind::EstimateTooBig, 2, kFifth},
    {Kind::EstimateTooSmall, 2, kFifth},
};
constexpr Share kGrade6[] = {
    {Kind::Decimal, 6, kSixthDecimal},
    {Kind::Whole, 6, kSixthWhole},
};

bool HasDecimalDividend(const practice::Task& task) {
  const std::string_view dividend = task.division.dividend.View();
  return dividend.find_first_of(",.") != std::string_view::npos;
}

// The remainder where practice stops.
std::int32_t LastRemainder(const practice::Task& task) {
  return task.division.steps.back().remainder;
}

bool HasZeroInside(const practice::Task& task) {
  const auto& steps = task.division.steps;
  // The first step gives the quotient's leading digit and is passed over; with no steps the start
  // stays at the end.
  return std::any_of(steps.begin() + (steps.empty() ? 0 : 1), steps.end(),
                     [](const DivisionStep& step) { return step.quotient == 0; });
}

bool HasEstimate(const practice::Task& task, steps::EstimateMiss miss) {
  return std::any_of(
      task.division.steps.begin(), task.division.steps.end(), [&](const DivisionStep& step) {
        return steps::FirstEstimateMiss(step.partial, step.quotient, task.division.divisor) == miss;
      });
}

// Two decimals in the quotient: worked to the places asked.
bool ToTwoPlaces(const practice::Task& task) {
  const std::string_view quotient = QuotientNumber(task.division);
  const std::size_t comma = quotient.find(',');
  // The comma counts in the difference: "4,25" has size 4 and its comma at 1, which gives 3.
  return comma != std::string_view::npos && quotient.size() - comma == 3;
}

bool Has(const practice::Task& task, Kind kind) {
  switch (kind) {
    case Kind::ZeroInside:
      return HasZeroInside(task);
    case Kind::EstimateTooBig:
      return HasEstimate(task, steps::EstimateMiss::TooBig);
    case Kind::EstimateTooSmall:
      return HasEstimate(task, steps::EstimateMiss::TooSmall);
    case Kind::FirstDigitSmaller:
      return task.division.firstCharacters > 1;
    case Kind::Decimal:
      return HasDecimalDividend(task) && LastRemainder(task) == 0;
    case Kind::WithoutRemainder:
      return !HasDecimalDividend(task) && LastRemainder(task) == 0;
    case Kind::WithRemainder:
      return !HasDecimalDividend(task) && LastRemainder(task) != 0;
    case Kind::Whole:
      return !HasDecimalDividend(task) && ToTwoPlaces(task);
  }
  return false;
}

}  // namespace

std::span<const Share> PlanOf(int grade) {
  switch (grade) {
    case 4:
      return kGrade4;
    case 5:
      return kGrade5;
    case 6:
      return kGrade6;
    default:
      return {};
  }
}

std::vector<int> CountsOf(std::span<const Share> plan, int count) {
  std::vector<int> counts;
  std::vector<int> left;  // the remainders, in twelfths
  int given = 0;
  for (const Share& share : plan) {
    // For grade 4 and a count of 10, the shares 4, 4, 2, 2 give 3, 3, 1, 1 with 4, 4, 8, 8
    // twelfths left.
    counts.push_back(share.of12 * count / 12);
    left.push_back(share.of12 * count % 12);
    given += counts.back();
  }
  // The tasks still missing go to the largest remainders, in the example making 3, 3, 2, 2.
  // max_element returns the first of equals, which settles ties, and the -1 keeps a kind from a
  // second extra.
  for (; given < count; ++given) {
    const auto most = std::max_element(left.begin(), left.end());
    ++counts[static_cast<std::size_t>(most - left.begin())];
    *most = -1;
  }
  return counts;
}

bool KindOf(const practice::Task& task, std::span<const Share> plan, Kind& kind) {
  bool found = false;
  for (const Share& share : plan) {
    // A task can fit several kinds: one with an inner 0 and no remainder counts as ZeroInside,
    // whatever the table's order. The caller's kind is read only after a match, and is left alone
    // without one.
    if (Has(task, share.kind) && (!found || share.kind < kind)) {
      kind = share.kind;
      found = true;
    }
  }
  return found;
}

}  // namespace longdiv::worksheet
