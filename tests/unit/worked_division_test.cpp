/*
 * Works divisions through the calculator and checks the record each leaves: how the dividend was
 * read, the quotient and remainder as written, the steps, and why it stopped. Most go through
 * Worked, which types the task on a fake device and returns the record. The last test instead
 * fills the division state by hand and runs the division on a scratch screen.
 */
#include "calc/worked_division.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/division_state.h"
#include "calc/long_division.h"
#include "calc/main_cycle.h"
#include "console/console.h"
#include "support/calc_run.h"

namespace longdiv {
namespace {

using testing::CalcRun;

// The division of line typed at the prompt with places chosen.
WorkedDivision Worked(const std::string& line, int places) {
  CalcRun run;
  // The places are set before the division is typed, since they decide where it stops. The record
  // is returned by value, so a test can keep it while working another division.
  run.device.QueueText("t\r" + std::to_string(places) + "\r" + line + "\r");
  run.Run();
  return LastWorkedDivision();
}

TEST(WorkedDivisionTest, TheFactsOfTheStop) {
  // The remainder is written at its true place value: 172:19 to 2 places gives 9,05, and 172 -
  // 9,05 * 19 = 0,05. unreadAllZero tells whether the digits not yet brought down are all zeros:
  // 1,200:1 stopped after 1 place leaves 00, but 1,23456:1 after 2 places leaves 456.
  const struct {
    const char* line;
    int places;
    DividendKind kind;
    std::string plain, quotient, remainder;
    DivisionStop stop;
    bool unreadAllZero;
  } cases[] = {
      {"172:19", 2, DividendKind::kDigits, "172", "9,05", "0,05", DivisionStop::kPlaces, true},
      {"1:20", 1, DividendKind::kDigits, "1", "0,0", "1,0", DivisionStop::kPlaces, true},
      // Stopped before the dividend's digits are used up: they stay in R.
      {"1,23456:1", 2, DividendKind::kDigits, "1,23456", "1,23", "0,00456", DivisionStop::kPlaces,
       false},
      {"1,23456:7", 2, DividendKind::kDigits, "1,23456", "0,17", "0,04456", DivisionStop::kPlaces,
       false},
      {"1,200:1", 1, DividendKind::kDigits, "1,200", "1,2", "0,000", DivisionStop::kPlaces, true},
      {"945:7", 15, DividendKind::kDigits, "945", "135", "0", DivisionStop::kRemainderZero, true},
      {"00,5:5", 15, DividendKind::kDigits, "0,5", "0,1", "0,0", DivisionStop::kRemainderZero,
       true},
      {"0.75:3", 15, DividendKind::kDigits, "0,75", "0,25", "0,00", DivisionStop::kRemainderZero,
       true},
      {"12,:3", 15, DividendKind::kDigits, "12", "4", "0", DivisionStop::kRemainderZero, true},
      {"-12:5", 15, DividendKind::kNegative, "", "-2", "-2", DivisionStop::kNegativeRemainder,
       true},
      {"+7:7", 15, DividendKind::kOtherNumber, "", "1", "0", DivisionStop::kRemainderZero, true},
      {"abc:3", 15, DividendKind::kNotRead, "", "0", "0", DivisionStop::kRemainderZero, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const WorkedDivision d = Worked(c.line, c.places);
    EXPECT_EQ(d.kind, c.kind);
    // The other kinds have no plain dividend to compare; their rows hold an empty string there.
    if (c.kind == DividendKind::kDigits) {
      EXPECT_EQ(d.plainDividend.View(), c.plain);
    }
    EXPECT_EQ(d.quotient.View(), c.quotient);
    EXPECT_EQ(d.remainder.View(), c.remainder);
    EXPECT_EQ(d.stop, c.stop);
    EXPECT_EQ(d.unreadAllZero, c.unreadAllZero);
  }
  // Decided by the value, not by the stop: 1,200:1 ends at its places, yet leaves 0,000.
  EXPECT_TRUE(RemainderIsZero(Worked("1,200:1", 1)));
  EXPECT_FALSE(RemainderIsZero(Worked("1:20", 1)));
}

TEST(WorkedDivisionTest, TheStepsAndWhatTheyDecide) {
  const WorkedDivision tried = Worked("3674:62", 1);
  // 3 and 36 are too small for 62, so the first step divides 367, three characters in. It leaves
  // 367 - 310 = 57, and bringing down the 4 makes 574. The remainders 57, 16 and 36 all differ, so
  // repeatAt stays 0.
  EXPECT_EQ(tried.tries, (std::vector<std::int32_t>{3, 36}));
  EXPECT_EQ(tried.firstCharacters, 3);
  EXPECT_EQ(tried.firstValue, 367);
  ASSERT_EQ(tried.steps.size(), 3U);
  EXPECT_EQ(tried.steps[0].product, 5 * 62);
  EXPECT_EQ(tried.steps[1].partial, 574);
  EXPECT_EQ(tried.repeatAt, 0U);

  // 1 is left when the dividend runs out (step 1) and again after step 2.
  const WorkedDivision repeating = Worked("100:3", 4);
  // Step 0 leaves 1 as well, but a 0 of the dividend is still to come then, so the repeat is
  // counted from step 1.
  EXPECT_EQ(repeating.repeatFrom, 1U);
  EXPECT_EQ(repeating.repeatAt, 2U);

  WorkedDivision cut = Worked("172:19", 2);
  // Only 172 - 9 * 19 = 1 is left of the work, and the quotient and remainder are rewritten to
  // match.
  CutAfterStep(cut, 0);
  EXPECT_EQ(cut.steps.size(), 1U);
  // Its comma was written, but nothing follows it in the number.
  EXPECT_EQ(cut.quotient.View(), "9,");
  EXPECT_EQ(QuotientNumber(cut), "9");
  EXPECT_EQ(cut.remainder.View(), "1");
  EXPECT_EQ(cut.stop, DivisionStop::kPlaces);
}

// A division worked on a scratch screen leaves its record, and neither the
// visible screen nor the device sees any of it.
TEST(WorkedDivisionTest, AScratchScreenLeavesTheVisibleOneAlone) {
  // Serials are compared with this one rather than with fixed numbers, since the count runs on
  // from one division to the next.
  const std::uint32_t before = Worked("945:7", 15).serial;
  EXPECT_TRUE(LastWorkedDivision().onScreen);
  CalcRun run;
  run.device.QueueText("172:19\r");
  run.Run();
  EXPECT_EQ(LastWorkedDivision().serial, before + 1);
  const std::vector<std::string> rows = {run.Row(1), run.Row(2)};
  const auto shows = run.device.Shows();
  DivisionStateRecord& s = DivisionState;
  // The reset comes first, as it would otherwise wipe the texts set below. They stand in for what
  // typing the line would have filled in.
  ResetDivisionState();
  s.InputLine = ShortText("7452:23");
  s.DividendText = ShortText("7452");
  s.DivisorText = ShortText("23");
  RunOnScratchScreen([] {
    HandOver();
    RunDivision();
  });
  const WorkedDivision& scratch = LastWorkedDivision();
  EXPECT_EQ(scratch.serial, before + 2);
  EXPECT_FALSE(scratch.onScreen);
  EXPECT_EQ(scratch.quotient.View(), "324");
  // Row 1, although the visible screen already holds a division: the scratch screen has its own
  // cursor and starts at the top.
  EXPECT_EQ(scratch.steps.front().quotientAt.row, 1);
  EXPECT_EQ(scratch.steps.front().quotientAt.column, 9);
  EXPECT_EQ((std::vector<std::string>{run.Row(1), run.Row(2)}), rows);
  // An unchanged count means the device was not asked to show anything during the scratch run.
  EXPECT_EQ(run.device.Shows(), shows);
  EXPECT_FALSE(OnScratchScreen());
}

}  // namespace
}  // namespace longdiv
