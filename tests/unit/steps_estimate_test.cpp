// How a quotient digit is found and multiplied back: the estimate by the
// rounded divisor with its corrections, and the subtraction by adding on,
// checked against the divisions the calculator works out.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "steps/adding_on.h"
#include "steps/estimate.h"
#include "steps/estimate_miss.h"
#include "support/steps_told.h"

namespace longdiv::steps {
namespace {

TEST(StepsEstimate, TheDivisorRoundedHalfUpAtItsHighestPlace) {
  const std::int64_t cases[][2] = {{19, 20},   {15, 20},     {62, 60},   {95, 100},
                                   {226, 200}, {250, 300},   {149, 100}, {32767, 30000},
                                   {10, 10},   {1000, 1000}, {7, 7}};
  for (const auto& c : cases) EXPECT_EQ(RoundedDivisor(c[0]), c[1]) << c[0];
}

TEST(StepsEstimate, CorrectedUntilTheDigitFits) {
  const struct {
    std::int64_t partial, divisor;
    std::int64_t byRounded;
    bool capped, roundedFitsNot;
    std::vector<Try> wrong;
    std::int32_t digit;
  } cases[] = {
      {172, 19, 8, false, false, {{8, 152, false}}, 9},                // up
      {367, 62, 6, false, false, {{6, 372, true}}, 5},                 // down
      {574, 62, 9, false, false, {}, 9},                               // right at once
      {99, 15, 4, false, false, {{4, 60, false}, {5, 75, false}}, 6},  // up twice
      {125, 14, 12, true, false, {{9, 126, true}}, 8},                 // above 9, then down
      {619, 62, 10, true, false, {}, 9},                               // above 9, 9 fits
      {17, 15, 0, false, true, {}, 1},                                 // 20 does not fit
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.partial) + ":" + std::to_string(c.divisor));
    const Estimate e = EstimateDigit(c.partial, c.divisor);
    EXPECT_EQ(e.byRounded, c.byRounded);
    EXPECT_EQ(e.capped, c.capped);
    EXPECT_EQ(e.roundedFitsNot, c.roundedFitsNot);
    ASSERT_EQ(e.wrong.size(), c.wrong.size());
    for (std::size_t i = 0; i < e.wrong.size(); ++i) {
      EXPECT_EQ(e.wrong[i].digit, c.wrong[i].digit) << i;
      EXPECT_EQ(e.wrong[i].product, c.wrong[i].product) << i;
      EXPECT_EQ(e.wrong[i].tooBig, c.wrong[i].tooBig) << i;
    }
    EXPECT_EQ(e.digit, c.digit);
  }
}

// divisorDigit, product, carryIn, sum, upTo, difference, carryOut.
using Numbers = std::vector<std::vector<std::int64_t>>;

Numbers NumbersOf(const std::vector<Clause>& clauses) {
  Numbers numbers;
  for (const Clause& c : clauses) {
    numbers.push_back(
        {c.divisorDigit, c.product, c.carryIn, c.sum, c.upTo, c.difference, c.carryOut});
  }
  return numbers;
}

// Where the steps correct their first estimate, and which way: what
// practice's record and a sheet's kinds read.
TEST(StepsEstimate, TheFirstEstimatesMiss) {
  const struct {
    std::int32_t partial, digit, divisor;
    EstimateMiss miss;
  } cases[] = {
      {172, 9, 19, EstimateMiss::TooSmall},  // 20 goes 8 times
      {56, 4, 14, EstimateMiss::TooBig},     // 10 goes 5 times
      {60, 4, 15, EstimateMiss::TooSmall},   // 15 rounds up to 20
      {92, 4, 23, EstimateMiss::None},
      {450, 3, 150, EstimateMiss::TooSmall},  // 150 rounds up to 200
      {1999, 8, 226, EstimateMiss::TooBig},
      {2000, 9, 222, EstimateMiss::None},     // 10 times, at most 9
      {65534, 2, 32767, EstimateMiss::None},  // 30000
      {95, 1, 95, EstimateMiss::None},        // below 100: no estimate
      {6, 0, 23, EstimateMiss::None},         // no digit
      {90, 9, 10, EstimateMiss::None},        // its own rounding
      {56, 7, 8, EstimateMiss::None},         // the multiplication table
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FirstEstimateMiss(c.partial, c.digit, c.divisor), c.miss)
        << c.partial << ":" << c.divisor << " gives " << c.digit;
  }
}

TEST(StepsAddingOn, TheClausesOfTheSchoolExamples) {
  const struct {
    std::int64_t partial, divisor;
    std::int32_t digit;
    Numbers clauses;
  } cases[] = {
      // 9-szer 9 az 81, 82-ig 1, marad 8; 9-szer 1 az 9, meg 8 az 17, 17-ig 0
      {172, 19, 9, {{9, 81, 0, 81, 82, 1, 8}, {1, 9, 8, 17, 17, 0, 0}}},
      // 5-ször 2 az 10, 17-ig 7, marad 1; 5-ször 6 az 30, meg 1 az 31, 36-ig 5
      {367, 62, 5, {{2, 10, 0, 10, 17, 7, 1}, {6, 30, 1, 31, 36, 5, 0}}},
      {574, 62, 9, {{2, 18, 0, 18, 24, 6, 2}, {6, 54, 2, 56, 57, 1, 0}}},
      {100, 19, 5, {{9, 45, 0, 45, 50, 5, 5}, {1, 5, 5, 10, 10, 0, 0}}},
      {24, 7, 3, {{7, 21, 0, 21, 24, 3, 0}}},  // 3-szor 7 az 21, 24-ig 3
      {345, 100, 3, {{0, 0, 0, 0, 5, 5, 0}, {0, 0, 0, 0, 4, 4, 0}, {1, 3, 0, 3, 3, 0, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.partial) + ":" + std::to_string(c.divisor));
    EXPECT_EQ(NumbersOf(AddingOn(c.partial, c.divisor, c.digit)), c.clauses);
  }
}

// The divisor rounded, worked out from its digits as a pupil does it.
std::int64_t RoundedByDigits(std::int64_t divisor) {
  const std::string digits = std::to_string(divisor);
  std::int64_t rounded = digits[0] - '0';
  if (digits.size() > 1 && digits[1] >= '5') ++rounded;
  for (std::size_t i = 1; i < digits.size(); ++i) rounded *= 10;
  return rounded;
}

// Every clause adds on to the partial dividend's digit, the carries chain,
// and the differences read back are the remainder.
void CheckAddingOn(const DivisionStep& s, std::int64_t divisor) {
  const std::vector<Clause> clauses = AddingOn(s.partial, divisor, s.quotient);
  ASSERT_EQ(clauses.size(), std::to_string(divisor).size());
  std::int64_t place = 1;
  std::int64_t carry = 0;
  std::int64_t remainder = 0;
  for (std::size_t i = 0; i < clauses.size(); ++i) {
    const Clause& c = clauses[i];
    const std::int64_t wanted = s.partial / place % 10;
    EXPECT_EQ(c.divisorDigit, divisor / place % 10);
    EXPECT_EQ(c.carryIn, carry);
    EXPECT_EQ(c.sum, std::int64_t{s.quotient} * c.divisorDigit + carry);
    EXPECT_GE(c.upTo, c.sum);
    if (i + 1 < clauses.size()) {
      EXPECT_EQ(c.upTo % 10, wanted);
      EXPECT_LT(c.upTo - 10, c.sum) << "not the least";
      EXPECT_EQ(c.carryOut, (c.upTo - wanted) / 10);
      EXPECT_LT(c.difference, 10);
      remainder += c.difference * place;
    } else {
      EXPECT_EQ(c.upTo, s.partial / place);
      EXPECT_EQ(c.carryOut, 0);
      remainder += c.difference * place;
    }
    EXPECT_EQ(c.difference, c.upTo - c.sum);
    carry = c.carryOut;
    place *= 10;
  }
  EXPECT_EQ(remainder, s.remainder);
}

// The first try by the rounded divisor, each correction one way, and the
// digit where they lead: the one the division wrote.
void CheckEstimate(const DivisionStep& s, std::int64_t divisor) {
  const Estimate e = EstimateDigit(s.partial, divisor);
  const std::int64_t rounded = RoundedByDigits(divisor);
  EXPECT_EQ(e.rounded, rounded);
  EXPECT_EQ(e.digit, s.quotient);
  if (s.partial < rounded) {
    EXPECT_TRUE(e.roundedFitsNot);
    EXPECT_TRUE(e.wrong.empty());
    return;
  }
  std::int64_t tried = std::min<std::int64_t>(s.partial / rounded, 9);
  EXPECT_EQ(e.capped, s.partial / rounded > 9);
  for (const Try& t : e.wrong) {
    EXPECT_EQ(t.digit, tried);
    EXPECT_EQ(t.product, tried * divisor);
    EXPECT_EQ(t.tooBig, e.wrong.front().tooBig) << "one way only";
    if (t.tooBig) {
      EXPECT_GT(t.product, s.partial);
      --tried;
    } else {
      EXPECT_GE(s.partial - t.product, divisor);
      ++tried;
    }
  }
  EXPECT_EQ(tried, s.quotient);
}

TEST(StepsEstimate, RandomSchoolDivisionsAgreeWithTheDivision) {
  std::mt19937_64 random(20270103);
  std::uniform_int_distribution<int> lengths(2, 6);
  std::uniform_int_distribution<int> digits(0, 9);
  std::uniform_int_distribution<std::int64_t> divisors(2, 999);
  int stepsChecked = 0;
  for (int n = 0; n < 13000; ++n) {
    std::string dividend(1, static_cast<char>('1' + digits(random) % 9));
    for (int i = lengths(random); i > 1; --i)
      dividend.push_back(static_cast<char>('0' + digits(random)));
    const std::int64_t divisor = divisors(random);
    const std::string line = dividend + ":" + std::to_string(divisor);
    SCOPED_TRACE(line);
    const WorkedDivision heard = testing::Heard(line, 2);
    ASSERT_FALSE(heard.steps.empty());
    for (const DivisionStep& s : heard.steps) {
      if (s.quotient == 0) continue;
      CheckAddingOn(s, divisor);
      if (divisor >= 10 && RoundedDivisor(divisor) != divisor) CheckEstimate(s, divisor);
      ++stepsChecked;
    }
    // And the sentences made of them end with the division's result.
    const std::vector<Sentence> told = TellSteps(heard);
    ASSERT_FALSE(told.empty());
    EXPECT_TRUE(told.back().text.starts_with(testing::Cp852("Eredmény: " + line + "=")));
  }
  EXPECT_GT(stepsChecked, 40000);
}

}  // namespace
}  // namespace longdiv::steps
