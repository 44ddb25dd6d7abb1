#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "calc/division_state.h"
#include "support/big_decimal.h"
#include "support/cp852.h"
#include "worksheet/key_entry.h"
#include "worksheet/scratch_device.h"
#include "worksheet/sheet_tasks.h"
#include "worksheet/task_kinds.h"
#include "worksheet/worked_task.h"

namespace longdiv::worksheet {
namespace {

constexpr int kSheets = 200;

std::string LineOf(const SheetTask& task) { return std::string(task.task.division.line.View()); }

TEST(SheetSharesTest, ScaledByTheLargestRemainder) {
  const struct {
    int grade, count;
    std::vector<int> counts;
  } cases[] = {
      {4, 12, {4, 4, 2, 2}},   {4, 1, {1, 0, 0, 0}},     {4, 5, {2, 1, 1, 1}},
      {4, 30, {10, 10, 5, 5}}, {5, 12, {3, 3, 2, 2, 2}}, {5, 4, {1, 1, 1, 1, 0}},
      {5, 7, {2, 2, 1, 1, 1}}, {6, 12, {6, 6}},          {6, 7, {4, 3}},
      {6, 1, {1, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CountsOf(PlanOf(c.grade), c.count), c.counts) << c.grade << " " << c.count;
  }
}

// The first kind a task has in the order of its grade's kinds; none for a
// decimal dividend that does not end at its last digit, or a whole one that
// ends before 2 places.
TEST(TaskKindsTest, TheFirstKindOfItsGrade) {
  const struct {
    int grade;
    const char* line;
    std::int16_t places;
    bool any;
    Kind kind;
  } cases[] = {
      {4, "936:4", 0, true, Kind::WithoutRemainder},
      {4, "937:4", 0, true, Kind::WithRemainder},
      {4, "4806:6", 0, true, Kind::ZeroInside},
      {4, "2486:8", 0, true, Kind::ZeroInside},  // 310: the 0 last
      {4, "156:3", 0, true, Kind::FirstDigitSmaller},
      {4, "1560:3", 0, true, Kind::ZeroInside},  // 520, and 1 < 3
      {5, "172:19", 0, true, Kind::EstimateTooSmall},
      {5, "728:14", 0, true, Kind::EstimateTooBig},
      {5, "3680:46", 0, true, Kind::ZeroInside},  // 80, the 8 estimated as 7
      {5, "5936:48", 0, true, Kind::WithRemainder},
      {5, "630:90", 0, true, Kind::WithoutRemainder},
      {6, "8,04:4", 0, true, Kind::Decimal},
      {6, "1,5:4", 0, false, Kind::Decimal},
      {6, "331:3", 2, true, Kind::Whole},
      {6, "1234:2", 2, false, Kind::Whole},
  };
  UseScratchScreen();
  for (const auto& c : cases) {
    ResetToStart();
    const std::optional<practice::Task> task = WorkAsPractice(ShortText(c.line), c.places);
    ASSERT_TRUE(task) << c.line;
    Kind kind{};
    EXPECT_EQ(KindOf(*task, PlanOf(c.grade), kind), c.any) << c.line;
    if (c.any) {
      EXPECT_EQ(kind, c.kind) << c.line;
    }
  }
}

// The dividend's digits, the divisor, the places the task was worked to.
struct Division {
  std::string dividend;
  std::int64_t divisor;
  int decimals;  // the dividend's
};

Division Parse(const std::string& line) {
  const std::size_t sign = line.find(':');
  const std::string dividend = line.substr(0, sign);
  return {dividend, std::stoll(line.substr(sign + 1)),
          static_cast<int>(testing::DecimalsOf(dividend).size())};
}

// value / 10^places written with a comma, as a quotient is written.
std::string WithPlaces(std::int64_t value, int places) {
  std::string digits = std::to_string(value);
  if (places == 0) return digits;
  if (digits.size() <= static_cast<std::size_t>(places)) {
    digits.insert(0, static_cast<std::size_t>(places) + 1 - digits.size(), '0');
  }
  digits.insert(digits.size() - static_cast<std::size_t>(places), 1, ',');
  return digits;
}

struct GradeRange {
  int grade;
  std::size_t lowDigits, highDigits;  // of the whole part
  std::int64_t lowDivisor, highDivisor;
};

// Every sheet of many numbers: the kinds in their counts and order, every
// task of its kind, distinct, in its grade's sizes, fitting the screen,
// and its quotient and remainder those of a division done here.
TEST(SheetTasksTest, ManySheetsOfEachGrade) {
  const GradeRange ranges[] = {{4, 3, 4, 2, 9}, {5, 3, 5, 11, 99}, {6, 1, 5, 2, 99}};
  for (const GradeRange& range : ranges) {
    const std::span<const Share> plan = PlanOf(range.grade);
    const std::vector<int> counts = CountsOf(plan, kDefaultCount);
    for (int number = 1; number <= kSheets; ++number) {
      SCOPED_TRACE(std::to_string(range.grade) + ". osztály, " + std::to_string(number));
      const std::vector<SheetTask> sheet = MakeSheet(range.grade, number, kDefaultCount);
      ASSERT_EQ(sheet.size(), static_cast<std::size_t>(kDefaultCount));
      std::set<std::string> lines;
      std::size_t at = 0;
      for (std::size_t k = 0; k < plan.size(); ++k) {
        for (int n = 0; n < counts[k]; ++n, ++at) {
          const SheetTask& task = sheet[at];
          SCOPED_TRACE(LineOf(task));
          EXPECT_EQ(task.kind, plan[k].kind);
          Kind kind{};
          EXPECT_TRUE(KindOf(task.task, plan, kind) && kind == task.kind);
          EXPECT_TRUE(lines.insert(LineOf(task)).second);

          const Division division = Parse(LineOf(task));
          const std::string whole = division.dividend.substr(0, division.dividend.find(','));
          EXPECT_GE(whole.size(), range.lowDigits);
          EXPECT_LE(whole.size(), range.highDigits);
          EXPECT_GE(division.divisor, range.lowDivisor);
          EXPECT_LE(division.divisor, range.highDivisor);

          // Worked as practice works it: to the dividend's end, or to 2 places.
          const int places = plan[k].draw.places > 0 ? plan[k].draw.places : division.decimals;
          const std::int64_t scaled = std::stoll(testing::Scaled(division.dividend, places));
          const std::string quotient(QuotientNumber(task.task.division));
          EXPECT_EQ(quotient, WithPlaces(scaled / division.divisor, places));
          EXPECT_EQ(task.task.division.steps.back().remainder, scaled % division.divisor);
          if (task.kind == Kind::Decimal) {
            EXPECT_EQ(scaled % division.divisor, 0);
          }

          const KeyEntry entry = EntryOf(task.task);
          EXPECT_LE(entry.staircase.size(), 22u);
          for (const std::string& row : entry.staircase) EXPECT_LE(row.size(), 79u);
          EXPECT_NE(entry.result.find(" = " + quotient), std::string::npos) << entry.result;
          EXPECT_NE(entry.check.find(quotient + testing::Cp852(" × ")), std::string::npos)
              << entry.check;
        }
      }
    }
  }
}

// Counts other than 12, and the same number giving the same sheet.
TEST(SheetTasksTest, OtherCountsAndTheSameNumberAgain) {
  for (const int count : {1, 5, 30}) {
    for (int grade = kLowGrade; grade <= kHighGrade; ++grade) {
      const std::vector<SheetTask> sheet = MakeSheet(grade, 99999, count);
      ASSERT_EQ(sheet.size(), static_cast<std::size_t>(count));
      std::set<std::string> lines;
      for (const SheetTask& task : sheet) lines.insert(LineOf(task));
      EXPECT_EQ(lines.size(), sheet.size());
      std::vector<std::string> again;
      for (const SheetTask& task : MakeSheet(grade, 99999, count)) again.push_back(LineOf(task));
      EXPECT_TRUE(
          std::equal(again.begin(), again.end(), sheet.begin(), sheet.end(),
                     [](const std::string& a, const SheetTask& b) { return a == LineOf(b); }));
    }
  }
}

// Grade 5, sheet 4817: the vector that every platform's tests share.
TEST(SheetTasksTest, TheSharedVector) {
  std::ifstream file(LONGDIV_WORKSHEET_VECTOR);
  ASSERT_TRUE(file) << LONGDIV_WORKSHEET_VECTOR;
  std::vector<std::string> expected;
  for (std::string line; std::getline(file, line);) expected.push_back(line);
  std::vector<std::string> got;
  for (const SheetTask& task : MakeSheet(5, 4817, 12)) got.push_back(LineOf(task));
  EXPECT_EQ(got, expected);
}

}  // namespace
}  // namespace longdiv::worksheet
