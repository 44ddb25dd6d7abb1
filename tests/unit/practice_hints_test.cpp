// Practice's answers checked: the hint for each kind of wrong answer, a
// remainder typed in place, the second miss in light red and why.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "support/cp852.h"
#include "support/practice_run.h"

namespace longdiv {
namespace {

using testing::Blank;
using testing::Cp852;
using testing::PracticeRun;

// Where the work stands after a wrong answer: the hint, the cell left blank.
TEST(PracticeTest, HintsForAWrongAnswer) {
  // Expected wherever the last quotient digit was right, so that the remainder is what is due
  // next.
  const char* const askRemainder = "Szorozz vissza, vonj ki, írd be a maradékot, és nyomj Entert!";
  const struct {
    const char* name;
    // The task and Enter, then the answers. A quotient digit or comma is judged as soon as it is
    // typed, a remainder only on Enter: in "1809:9\r20\r4" the 2 is the first digit, 0 and Enter
    // its remainder, and 4 the wrong answer for the next digit.
    const char* keys;
    const char* ask;
    const char* hint;
    // The working area from row 1 down, without the rejected answer; rows not listed must be
    // blank.
    std::vector<std::string> rows;
  } cases[] = {
      {"a digit too big",
       "7452:23\r4",
       "Hányszor van meg a 23 a 74-ben? Írd be a hányados első jegyét!",
       "Túl nagy: 4 × 23 = 92, ez több, mint 74.",
       {"7452:23="}},
      {"a digit too small",
       "7452:23\r2",
       "Hányszor van meg a 23 a 74-ben? Írd be a hányados első jegyét!",
       "Túl kicsi: 2 × 23 = 46, 74 - 46 = 28, ez még nem kisebb a 23-nál.",
       {"7452:23="}},
      {"too small by an article's divisor",
       "45:5\r8",
       "Hányszor van meg az 5 a 45-ben? Írd be a hányados első jegyét!",
       "Túl kicsi: 8 × 5 = 40, 45 - 40 = 5, ez még nem kisebb az 5-nél.",
       {"45:5="}},
      {"a digit where 0 is due, its partial not on the staircase",
       "1809:9\r20\r4",
       "Hányszor van meg a 9 a 0-ban? Írd be a hányados következő jegyét!",
       "Túl nagy: 4 × 9 = 36, ez több, mint 0.",
       {"1809:9=2", " 0"}},
      {"a comma where a digit is due",
       "7452:23\r,",
       "Hányszor van meg a 23 a 74-ben? Írd be a hányados első jegyét!",
       "Most még egy jegy jön, nem tizedesvessző.",
       {"7452:23="}},
      {"a digit at the dividend's comma",
       "12,6:3\r40\r5",
       "Mi kerül most a hányadosba? Írd be!",
       "Az osztandó tizedesvesszőjéhez értünk: most tizedesvessző jön.",
       {"12,6:3=4", " 0"}},
      {"a digit once the dividend is used up",
       "t\r1\r172:19\r91\r0",
       "Mi kerül most a hányadosba? Írd be!",
       "Az osztandónak nincs több jegye: most tizedesvessző jön.",
       {"172:19=9", "  1"}},
      {"after the comma",
       "t\r2\r172:19\r91\r,1",
       "Hányszor van meg a 19 a 10-ben? Írd be a hányados 1. tizedesjegyét!",
       "Túl nagy: 1 × 19 = 19, ez több, mint 10.",
       {"172:19=9,", "  10"}},
      {"a wrong remainder",
       "7452:23\r36\r",
       askRemainder,
       "Nem jó. Szorozz vissza: 3 × 23 = 69; mennyi 74 - 69?",
       {"7452:23=3"}},
      {"a remainder not smaller than the divisor",
       "7452:23\r323\r",
       askRemainder,
       "A maradék mindig kisebb az osztónál, a 23-nál!",
       {"7452:23=3"}},
      {"a remainder larger than the partial dividend",
       "1809:9\r20\r05\r",
       askRemainder,
       "A maradék nem lehet nagyobb a részosztandónál, a 0-nál!",
       {"1809:9=20", " 0"}},
      {"other keys ignored, the praise kept",
       "7452:23\r3a\x08\t",
       askRemainder,
       "Jó!",
       {"7452:23=3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PracticeRun run({c.keys});
    // The run has to end by waiting for a key that is not there; only then do the rows below show
    // the state right after the last answer.
    ASSERT_TRUE(run.outOfKeys);
    // All 22 rows are compared, so a wrong digit left in its cell fails, and so does a stray write
    // anywhere in the work.
    EXPECT_EQ(run.Rows(1, 22), Blank(c.rows, 22));
    EXPECT_EQ(run.Row(23), Cp852(c.ask));
    EXPECT_EQ(run.Row(24), Cp852(c.hint));
    EXPECT_EQ(run.Row(25), "");
  }
}

TEST(PracticeTest, ARemainderIsTypedAndEditedInPlace) {
  // 3 is the quotient digit; 4 and 7 go into the remainder's cell, and the backspace takes back
  // the 7.
  const PracticeRun run(
      {"7452:23\r3"
       "47\x08"});
  EXPECT_EQ(run.Row(2), " 4");
  // ConsoleScreen() takes no run to read from, so the cursor has to be checked before the next run
  // below writes to the console. Column 3 is just right of the 4 that is left.
  EXPECT_EQ(ConsoleScreen().CursorColumn(), 3);
  EXPECT_EQ(ConsoleScreen().CursorRow(), 2);
  // At most as many digits as the divisor has; a right value with a
  // leading zero is written as the calculator writes it.
  const PracticeRun capped(
      {"7452:23\r3"
       "0555\r"});
  // Not the 55 that was typed: the divisor 23 has two digits, so only "05" is taken. That is 74 -
  // 69 = 5, written without its zero in column 2, and the dividend's next digit, also 5, is
  // brought down beside it.
  EXPECT_EQ(capped.Row(2), " 55");
  EXPECT_EQ(capped.Row(23),
            Cp852("Hányszor van meg a 23 az 55-ben? Írd be a hányados következő jegyét!"));
}

// The second miss on a cell writes it in light red and tells why: at a
// digit the digit found, never the remainder asked next; at a remainder the
// multiplication back; at the comma the step's sentence.
TEST(PracticeTest, TheSecondMissWritesTheRightValueInLightRed) {
  const struct {
    const char* name;
    // The keys end in two wrong answers for the same cell, such as 44 where 3 is due, or 6 and
    // Enter twice where the remainder is 5.
    const char* keys;
    // Counted from 1: "7452:23=" fills eight columns, so its first quotient digit stands in column
    // 9. The column must be at least 2, as the cell to its left is checked too.
    int column, row;  // the cell in light red
    std::string row1;
    // A bar marks where row 24 ends and row 25 begins, which pins the place of the line break as
    // well as the words.
    const char* hint;  // rows 24 and 25
    const char* ask;   // row 23: on to the next cell
  } cases[] = {
      {"a digit", "7452:23\r44", 9, 1, "7452:23=3",
       "A 74-ben a 23 megvan 3-szor (3 × 23 = 69). A hányados első jegye 3.",
       "Szorozz vissza, vonj ki, írd be a maradékot, és nyomj Entert!"},
      {"a 0", "1809:9\r20\r44", 9, 1, "1809:9=20",
       "A 0-ban a 9 nincs meg. A hányados következő jegye 0.",
       "Szorozz vissza, vonj ki, írd be a maradékot, és nyomj Entert!"},
      {"a decimal", "t\r2\r172:19\r91\r,11", 10, 1, "172:19=9,0",
       "A 10-ben a 19 nincs meg. A hányados 1. tizedesjegye 0.",
       "Szorozz vissza, vonj ki, írd be a maradékot, és nyomj Entert!"},
      {"a remainder", "7452:23\r36\r6\r", 2, 2, "7452:23=3",
       "Visszaszorzunk: 3-szor 3 az 9, 14-ig 5, marad 1; 3-szor 2 az 6, meg 1 az 7,|7-ig 0. "
       "A maradék 5.",
       "Hányszor van meg a 23 az 55-ben? Írd be a hányados következő jegyét!"},
      {"a remainder wrapped at a blank", "7452:123\r68\r8\r", 3, 2, "7452:123=6",
       "Visszaszorzunk: 6-szor 3 az 18, 25-ig 7, marad 2; 6-szor 2 az 12, meg 2 az 14,|14-ig "
       "0, marad 1; 6-szor 1 az 6, meg 1 az 7, 7-ig 0. A maradék 7.",
       "Hányszor van meg a 123 a 72-ben? Írd be a hányados következő jegyét!"},
      {"the comma", "t\r1\r172:19\r91\r00", 9, 1, "172:19=9,",
       "A hányadosba tizedesvessző kerül, és a maradék mellé 0-t írunk, mert 1 egész =|10 "
       "tized: 10.",
       "Hányszor van meg a 19 a 10-ben? Írd be a hányados 1. tizedesjegyét!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PracticeRun run({c.keys});
    ASSERT_TRUE(run.outOfKeys);
    EXPECT_EQ(run.Row(1), c.row1);
    EXPECT_EQ(ConsoleScreen().At(c.column, c.row).foreground, 12);
    // Only the corrected cell is coloured, not what stands before it.
    EXPECT_NE(ConsoleScreen().At(c.column - 1, c.row).foreground, 12);
    // The writing colour must be back to 7, or whatever is written next would come out light red
    // too.
    EXPECT_EQ(ConsoleScreen().Foreground(), 7);
    const std::string hint = run.Row(25).empty() ? run.Row(24) : run.Row(24) + "|" + run.Row(25);
    EXPECT_EQ(hint, Cp852(c.hint));
    // The question also shows that the work went on with the right value: after the remainder 5 of
    // 7452:23 the next 5 is brought down, and 55 is asked about.
    EXPECT_EQ(run.Row(23), Cp852(c.ask));
  }
}

}  // namespace
}  // namespace longdiv
