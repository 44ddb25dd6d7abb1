// Practice as a tutor: what it asks, the help on ? and F1, the end rows and
// the screen of what was missed, and the task's result for the record.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "calc/division_state.h"
#include "calc/main_cycle.h"
#include "console/console.h"
#include "console/key.h"
#include "practice/practice.h"
#include "practice/practice_task.h"
#include "practice/practice_work.h"
#include "steps/sentences.h"
#include "support/calc_run.h"
#include "support/cp852.h"
#include "support/practice_run.h"
#include "support/scripted_device.h"

namespace longdiv {
namespace {

using testing::CalcRun;
using testing::Cp852;

using testing::kEsc;
using testing::PracticeRun;

// Row 23 asks in words, naming the partial dividend even where the
// staircase does not show it.
TEST(PracticeTutorTest, Row23AsksInWords) {
  // The question for the comma does not name it, as that would give the answer away. In the last
  // case 172:19 leaves 1, the comma makes it 10, the digit 0 leaves 10 again, and the next 0
  // brought down makes 100, the partial dividend for the second decimal.
  const struct {
    const char* keys;
    const char* ask;
  } cases[] = {
      {"172:19\r", "Hányszor van meg a 19 a 172-ben? Írd be a hányados első jegyét!"},
      {"7452:23\r3", "Szorozz vissza, vonj ki, írd be a maradékot, és nyomj Entert!"},
      {"7452:23\r35\r", "Hányszor van meg a 23 az 55-ben? Írd be a hányados következő jegyét!"},
      // After a zero remainder the staircase shows "  0" alone.
      {"4050:45\r90\r", "Hányszor van meg a 45 a 0-ban? Írd be a hányados következő jegyét!"},
      {"1,6:3\r01\r", "Mi kerül most a hányadosba? Írd be!"},
      {"1,6:3\r01\r,", "Hányszor van meg a 3 a 16-ban? Írd be a hányados 1. tizedesjegyét!"},
      {"t\r2\r172:19\r91\r,010\r",
       "Hányszor van meg a 19 a 100-ban? Írd be a hányados 2. tizedesjegyét!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    const PracticeRun run({c.keys});
    ASSERT_TRUE(run.outOfKeys);
    EXPECT_EQ(run.Row(23), Cp852(c.ask));
  }
}

// A right answer: Jó! in light green, kept until the next answer.
TEST(PracticeTutorTest, ARightAnswerIsPraised) {
  // The 3 is right and brings the praise. The 4 goes into the remainder's cell with no Enter after
  // it, so it is not judged yet, although the remainder is 5.
  const PracticeRun run(
      {"7452:23\r3"
       "4"});
  EXPECT_EQ(run.Row(24), Cp852("Jó!"));
  // 10 is light green among the sixteen console colours.
  EXPECT_EQ(ConsoleScreen().At(1, 24).foreground, 10);
  // Row 2 becomes " 55" once the remainder is accepted, with the dividend's next digit brought
  // down to column 3. A blank there shows that the 4 was not taken as an answer.
  EXPECT_EQ(ConsoleScreen().At(3, 2).ch, ' ') << "a digit typed is no answer yet";
  EXPECT_EQ(ConsoleScreen().At(2, 2).ch, '4');
}

// ? gives the next help each time, the answer after the last: the digit in
// light red, and on to the next cell.
TEST(PracticeTutorTest, HelpStepByStepThenTheAnswer) {
  // The number of helps depends on the cell. For 172:19 the estimate with 20 gives 8, but 8 × 19 =
  // 152 leaves 20, not less than 19, so a trial corrects it to 9 and there are three helps. For
  // 574 and 62 the estimate 9 holds at once (558, leaving 16) and the trial is left out. For a
  // remainder the subtraction is told one clause further each time. A "|" stands for the break
  // between rows 24 and 25.
  const struct {
    const char* name;
    const char* keys;               // up to the cell
    std::vector<const char*> help;  // rows 24-25 after each ?, the answer last
    // Counted from 1: "945:7=" fills six columns, so the second digit of its quotient is in column
    // 8.
    int column, row;                // the cell, in light red after the answer
    const char* next;               // row 23 then
  } cases[] = {
      {"a digit, one-digit divisor",
       "945:7\r12\r",
       {"Gondolj a szorzótáblára: melyik az a legnagyobb szám, amelyet 7-tel "
        "szorozva|legfeljebb 24-et kapsz?",
        "A 24-ben a 7 megvan 3-szor (3 × 7 = 21). A hányados következő jegye 3."},
       8,
       1,
       "Szorozz vissza, vonj ki, írd be a maradékot, és nyomj Entert!"},
      {"a digit, the estimate corrected up",
       "172:19\r",
       {"Becslés: a 19 helyett 20-szal számolj, és a 172-ben a 20 megvan 8-szor. Próbáld|ki!",
        "Próba: 8 × 19 = 152, 172 - 152 = 20, ez nem kisebb a 19-nél: eggyel nagyobb|jegy kell.",
        "A 172-ben a 19 megvan 9-szer (9 × 19 = 171). A hányados első jegye 9."},
       8,
       1,
       "Szorozz vissza, vonj ki, írd be a maradékot, és nyomj Entert!"},
      {"a digit, the estimate corrected down",
       "3674:62\r",
       {"Becslés: a 62 helyett 60-nal számolj, és a 367-ben a 60 megvan 6-szor. Próbáld|ki!",
        "Próba: 6 × 62 = 372, ez több, mint 367: eggyel kisebb jegy kell.",
        "A 367-ben a 62 megvan 5-ször (5 × 62 = 310). A hányados első jegye 5."},
       9,
       1,
       "Szorozz vissza, vonj ki, írd be a maradékot, és nyomj Entert!"},
      {"a digit, the estimate right at once",
       "3674:62\r557\r",
       {"Becslés: a 62 helyett 60-nal számolj, és az 574-ben a 60 megvan 9-szer. Próbáld|ki!",
        "Az 574-ben a 62 megvan 9-szer (9 × 62 = 558). A hányados következő jegye 9."},
       10,
       1,
       "Szorozz vissza, vonj ki, írd be a maradékot, és nyomj Entert!"},
      {"a digit, the divisor its own rounding",
       "172:20\r",
       {"Takard le a nullákat: hányszor van meg a 2 a 17-ben?",
        "A 172-ben a 20 megvan 8-szor (8 × 20 = 160). A hányados első jegye 8."},
       8,
       1,
       "Szorozz vissza, vonj ki, írd be a maradékot, és nyomj Entert!"},
      {"a 0 with a two-digit divisor",
       "t\r2\r172:19\r91\r,",
       {"Nézd meg: megvan-e a 19 a 10-ben?",
        "A 10-ben a 19 nincs meg. A hányados 1. tizedesjegye 0."},
       10,
       1,
       "Szorozz vissza, vonj ki, írd be a maradékot, és nyomj Entert!"},
      {"a remainder, clause by clause",
       "t\r1\r172:19\r9",
       {"Szorozz vissza: 9-szer 9 az 81, 82-ig 1, marad 8. Folytasd!",
        "Szorozz vissza: 9-szer 9 az 81, 82-ig 1, marad 8; 9-szer 1 az 9, meg 8 az 17,|17-ig "
        "0. Mennyi a maradék?",
        "Visszaszorzunk: 9-szer 9 az 81, 82-ig 1, marad 8; 9-szer 1 az 9, meg 8 az 17,|17-ig 0. "
        "A maradék 1."},
       3,
       2,
       "Mi kerül most a hányadosba? Írd be!"},
      {"a remainder, one clause",
       "945:7\r1",
       {"Szorozz vissza: 1-szer 7 az 7, 9-ig 2. Mennyi a maradék?",
        "Visszaszorzunk: 1-szer 7 az 7, 9-ig 2. A maradék 2."},
       1,
       2,
       "Hányszor van meg a 7 a 24-ben? Írd be a hányados következő jegyét!"},
      {"a remainder after a 0",
       "1809:9\r20\r0",
       {"A jegy 0, így 0 × 9 = 0: a részosztandóból nem vonunk ki semmit.", "A maradék 0."},
       3,
       2,
       "Hányszor van meg a 9 a 9-ben? Írd be a hányados következő jegyét!"},
      {"the comma",
       "t\r1\r172:19\r91\r",
       {"Az osztandónak nincs több jegye: most tizedesvessző jön.",
        "A hányadosba tizedesvessző kerül, és a maradék mellé 0-t írunk, mert 1 egész =|10 "
        "tized: 10."},
       9,
       1,
       "Hányszor van meg a 19 a 10-ben? Írd be a hányados 1. tizedesjegyét!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string keys = c.keys;
    // The screen is looked at after a run has ended, so each help gets a run from the start, with
    // one "?" more than the run before.
    for (std::size_t i = 0; i < c.help.size(); ++i) {
      SCOPED_TRACE(i);
      keys += "?";
      const PracticeRun run({keys});
      ASSERT_TRUE(run.outOfKeys);
      std::string hint = Cp852(c.help[i]);
      if (hint.ends_with('|')) hint.pop_back();
      EXPECT_EQ(run.Hint(), hint);
      // Red marks what the program wrote for the pupil, so the cell must not be red while a help
      // is still to come.
      EXPECT_EQ(run.Red(c.column, c.row), i + 1 == c.help.size())
          << run.Row(1) << "/" << run.Row(2) << "/" << run.Row(3);
    }
    // By now keys has a "?" for each help, the answer included, so the cell is filled and row 23
    // asks for the next one.
    const PracticeRun answered({keys});
    EXPECT_EQ(answered.Row(23), Cp852(c.next));
  }
  // F1 helps as ? does.
  const PracticeRun f1({"172:19\r"}, 7, {}, {Key::Extended(scan::kF1)});
  EXPECT_EQ(f1.Hint(),
            Cp852("Becslés: a 19 helyett 20-szal számolj, és a 172-ben a 20 megvan 8-szor. "
                  "Próbáld|ki!"));
}

// The end rows and, after the end's key, the screen of what was missed,
// then the prompt after one more key.
TEST(PracticeTutorTest, TheEndAndWhatWasMissed) {
  // A step counts as right at first only without a wrong answer and without help: in "?9" the 9 is
  // right, yet the step is listed as helped. A second wrong answer has the cell filled in red, as
  // the 9 at column 3, row 3 of 7452:23 after 8 twice. After Esc just the first open cell is
  // listed, with its wrong answer if it had one, while the rest of the staircase is filled in red.
  const struct {
    const char* name;
    std::string keys;
    const char* done;                      // row 23 at the end
    std::vector<const char*> missed;       // the rows of what was missed
    std::vector<std::pair<int, int>> red;  // cells in light red at the end
  } cases[] = {
      {"all right",
       "172:19\r91\r",
       "Kész! 2 lépésből 2 sikerült elsőre. Nyomj meg egy billentyűt!",
       {},
       {}},
      {"a 0 left out, then right",
       "4806:6\r80\r40\r0\r10\r",
       "Kész! 6 lépésből 5 sikerült elsőre. Nyomj meg egy billentyűt!",
       {"A hányados 2. jegye 0, te 4-et írtál: kimaradt a 0 a hányadosból."},
       {}},
      {"a remainder missed twice",
       "7452:23\r35\r28\r8\r40\r",
       "Kész! 6 lépésből 5 sikerült elsőre. Nyomj meg egy billentyűt!",
       {"A 2. maradék 9, te 8-at írtál: rossz maradék."},
       {{3, 3}}},
      {"too big, too small, the first remainder",
       "7452:23\r43\r6\r5\r13\r9\r40\r",
       "Kész! 6 lépésből 3 sikerült elsőre. Nyomj meg egy billentyűt!",
       {"A hányados 1. jegye 3, te 4-et írtál: túl nagy becslés.",
        "Az 1. maradék 5, te 6-ot írtál: rossz maradék.",
        "A hányados 2. jegye 2, te 1-et írtál: túl kicsi becslés."},
       {}},
      {"helped, and the answer asked",
       "172:19\r?9???",
       "Kész! 2 lépésből 0 sikerült elsőre. Nyomj meg egy billentyűt!",
       {"A hányados 1. jegye 9: segítséget kértél.", "Az 1. maradék 1: segítséget kértél."},
       {{3, 2}}},
      {"the comma",
       "t\r1\r172:19\r91\r0,,010\r",
       "Kész! 5 lépésből 3 sikerült elsőre. Nyomj meg egy billentyűt!",
       {"A hányados tizedesvesszője, te 0-t írtál: kimaradt a tizedesvessző.",
        "A hányados 1. tizedesjegye 0: túl korán írtál tizedesvesszőt."},
       {}},
      {"given up",
       "7452:23\r35\r" + std::string(kEsc),
       "Feladtad: 6 lépésből 2 kész, ebből 2 elsőre. Nyomj meg egy billentyűt!",
       {"A hányados 2. jegye 2: feladtad."},
       {{10, 1}, {11, 1}, {3, 3}, {4, 3}, {4, 4}}},
      {"given up after a wrong answer",
       "7452:23\r35\r1" + std::string(kEsc),
       "Feladtad: 6 lépésből 2 kész, ebből 2 elsőre. Nyomj meg egy billentyűt!",
       {"A hányados 2. jegye 2, te 1-et írtál: túl kicsi becslés."},
       {{10, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PracticeRun ended({c.keys});
    ASSERT_TRUE(ended.outOfKeys);
    EXPECT_EQ(ended.Row(23), Cp852(c.done));
    for (const auto& [column, row] : c.red)
      EXPECT_TRUE(ended.Red(column, row)) << column << "," << row;
    // The dividend's first digit is not an answer; without this check a screen all in red would
    // pass.
    EXPECT_FALSE(ended.Red(1, 1));

    // The next key clears the end rows, so the screen after it needs a run of its own.
    const PracticeRun missed({c.keys, "x"});
    ASSERT_TRUE(missed.outOfKeys);
    // With nothing missed, that one key leads straight back to the prompt.
    if (c.missed.empty()) {
      EXPECT_EQ(missed.Row(4), "Feladat>>");
      continue;
    }
    // The whole screen from its title down to the call for a key. As the rows must match exactly,
    // a step missed twice is also shown to get one row, not two.
    std::vector<std::string> expected{Cp852("Amit most nem találtál el elsőre:")};
    for (const char* row : c.missed) expected.push_back(Cp852(row));
    expected.emplace_back();
    expected.push_back(Cp852("Nyomj meg egy billentyűt!"));
    std::vector<std::string> rows;
    for (int row = 1; row <= static_cast<int>(expected.size()); ++row)
      rows.push_back(missed.Row(row));
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(PracticeRun({c.keys, "x", "x"}).Row(4), "Feladat>>");
  }
}

// At most 20 rows of what was missed, however many were.
TEST(PracticeTutorTest, AtMostTwentyRowsMissed) {
  // After the typed 0 there are 32 cells left: its remainder, the comma, then 15 digits and 15
  // remainders. With a one-digit divisor a cell takes two "?", a help and the answer, so 64 of
  // these 75 work the task to its end, with far more than 20 steps missed.
  std::string keys = "t\r15\r1:7\r0";
  for (int i = 0; i < 15; ++i) keys += "?????";
  const PracticeRun run({keys, "x"});
  ASSERT_TRUE(run.outOfKeys);
  EXPECT_EQ(run.Row(1), Cp852("Amit most nem találtál el elsőre:"));
  // The title takes row 1, so the twentieth miss is on row 21. A twenty-first would be on row 22,
  // which must be blank.
  EXPECT_EQ(run.Row(21).substr(0, 2), "A ") << run.Row(21);
  EXPECT_EQ(run.Row(22), "");
  EXPECT_EQ(run.Row(23), Cp852("Nyomj meg egy billentyűt!"));
}

// What the work hands on for the pupil's record.
TEST(PracticeTutorTest, TheResultOfATask) {
  const struct {
    const char* line;
    std::string keys;
    practice::TaskResult result;
    const char* end;
  } cases[] = {
      {"4806:6",
       "80\r40\r0\r10\r",
       {6, 5, 0, {{3, practice::MissKind::ZeroLeftOut}}, false},
       "kész"},
      {"172:19",
       "?91???",
       {2, 0, 2, {{1, practice::MissKind::Helped}, {2, practice::MissKind::Helped}}, false},
       "kész"},
      {"7452:23",
       "35\r1" + std::string(kEsc),
       {6, 2, 0, {{3, practice::MissKind::TooSmall}}, true},
       "feladva"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    CalcRun run;
    run.device.QueueText(std::string(c.line) + "\r" + c.keys);
    // Declared outside the run, so that it can be compared after the program has ended.
    practice::TaskResult result;
    // Works one task without the practice prompt. The queued text has the line first and the
    // answers behind it, so the line must be read and taken before Work starts to read keys.
    run.Run([&result] {
      DivisionState.InputLine = ReadLine();
      // A failed ASSERT leaves the lambda and not the test, so the comparisons below would still
      // run, on a result that Work never filled.
      ASSERT_TRUE(TakeTypedLine());
      const std::optional<practice::Task> task = practice::RecordTask(false);
      ASSERT_TRUE(task);
      HandOver();
      // No places are chosen here, so the sentences go as far as the division with remainder,
      // where the work ends too: 172:19 stops at 9 with remainder 1, after 2 steps.
      result =
          practice::Work(*task, steps::TellSteps(task->division, steps::TellTo::kRemainder), {})
              .result;
      // Ends the run from inside the lambda, with the exit code that is checked below.
      ExitProgram(0);
    });
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(result.steps, c.result.steps);
    EXPECT_EQ(result.firstTime, c.result.firstTime);
    EXPECT_EQ(result.helped, c.result.helped);
    EXPECT_EQ(result.missed, c.result.missed);
    EXPECT_EQ(result.gaveUp, c.result.gaveUp);
    // The word tells how the task ended, not how well it went: "kész" even when the answers were
    // asked for, "feladva" after Esc.
    EXPECT_EQ(practice::EndWord(result), Cp852(c.end));
  }
}

}  // namespace
}  // namespace longdiv
