#include "practice/practice.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "calc/division_state.h"
#include "calc/long_division.h"
#include "console/console.h"
#include "practice/random_tasks.h"
#include "steps/sentence.h"
#include "support/calc_run.h"
#include "support/cp852.h"
#include "support/practice_run.h"
#include "support/screen_text.h"
#include "support/scripted_device.h"

namespace longdiv {
namespace {

using testing::CalcRun;
using testing::Cp852;
using testing::RowText;

using testing::Blank;
using testing::kEsc;
using testing::PracticeRun;

// Rows 9 and 10 at the practice prompt, joined by "|".
std::string Refusal(const PracticeRun& run) { return run.Row(9) + "|" + run.Row(10); }
const std::string kRefused = Cp852(
    "Ez az osztás nem gyakorolható: az osztandóban csak számjegyek és legfeljebb egy|"
    "tizedesvessző lehet, és a feladatnak ki kell férnie a képernyőre.");

// 74 - 3 * 23 = 5 with the next 5 brought down gives 55 in column 2, 55 - 2 * 23 = 9 with the 2
// gives 92 in column 3, and 92 - 4 * 23 = 0 ends in column 4.
const std::vector<std::string> k7452 = {"7452:23=324", " 55", "  92", "   0"};

TEST(PracticeTest, PromptAfterTheTitleAndAnEmptyLineEnds) {
  const PracticeRun run({"\r"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_FALSE(run.outOfKeys);
  EXPECT_EQ(run.device.Events().front(), "pause 3000");
  EXPECT_EQ(run.Rows(1, 4),
            (std::vector<std::string>{
                Cp852("Gyakorlás: te végzed el az osztást, a program ellenőrzi."),
                Cp852("Írj be egy osztást (pl. \"7452:23\"), vagy \"u\": a következő feladat,"),
                Cp852("\"u1\"-\"u4\": választott szint, \"n\": a naplód. Üres sor: kilépés."),
                "Feladat>>"}));
}

// A task worked to its end: the staircase, the end rows, and back at the
// prompt after one key.
TEST(PracticeTest, FinishedTasks) {
  const struct {
    const char* name;
    std::string keys;
    std::vector<std::string> rows;  // 1-22
    std::string done, result, check;
    bool missed;  // the screen of what was missed follows, with its key
  } cases[] = {
      {"all right", "7452:23\r35\r29\r40\r", k7452,
       "Kész! 6 lépésből 6 sikerült elsőre. Nyomj meg egy billentyűt!", "7452:23 = 324.",
       "Ellenőrzés: 324 × 23 = 7452.", false},
      {"misses, once and twice", "7452:23\r435\r2" + std::string("8\r8\r") + "540\r", k7452,
       "Kész! 6 lépésből 3 sikerült elsőre. Nyomj meg egy billentyűt!", "7452:23 = 324.",
       "Ellenőrzés: 324 × 23 = 7452.", true},
      {"with remainder",
       "172:19\r91\r",
       {"172:19=9", "  1"},
       "Kész! 2 lépésből 2 sikerült elsőre. Nyomj meg egy billentyűt!",
       "172:19 = 9 (maradék: 1).",
       "Ellenőrzés: 9 × 19 + 1 = 172.",
       false},
      {"a decimal dividend",
       "1,6:3\r01\r,51\r",
       {"1,6:3=0,5", "16", " 1"},
       "Kész! 5 lépésből 5 sikerült elsőre. Nyomj meg egy billentyűt!",
       "1,6:3 = 0,5 (maradék: 0,1).",
       "Ellenőrzés: 0,5 × 3 + 0,1 = 1,6.",
       false},
      {"the comma where a zero remainder stays",
       "012,6:3\r40\r,20\r",
       {"012,6:3=4,2", "  00"},
       "Kész! 5 lépésből 5 sikerült elsőre. Nyomj meg egy billentyűt!",
       "12,6:3 = 4,2.",
       "Ellenőrzés: 4,2 × 3 = 12,6.",
       false},
      {"places chosen",
       "t\r2\r172:19\r91\r,010\r55\r",
       {"172:19=9,05", "  10", "   100", "     5"},
       "Kész! 7 lépésből 7 sikerült elsőre. Nyomj meg egy billentyűt!",
       "172:19 = 9,05 (maradék: 0,05).",
       "Ellenőrzés: 9,05 × 19 + 0,05 = 172.",
       false},
      {"Esc midway", "7452:23\r35\r" + std::string(kEsc), k7452,
       "Feladtad: 6 lépésből 2 kész, ebből 2 elsőre. Nyomj meg egy billentyűt!", "7452:23 = 324.",
       "Ellenőrzés: 324 × 23 = 7452.", true},
      {"Esc in a remainder", "7452:23\r3" + std::string("4") + kEsc, k7452,
       "Feladtad: 6 lépésből 1 kész, ebből 1 elsőre. Nyomj meg egy billentyűt!", "7452:23 = 324.",
       "Ellenőrzés: 324 × 23 = 7452.", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PracticeRun ended({c.keys});
    ASSERT_TRUE(ended.outOfKeys);
    EXPECT_EQ(ended.Rows(1, 22), Blank(c.rows, 22));
    EXPECT_EQ(ended.Row(23), Cp852(c.done));
    EXPECT_EQ(ended.Row(24), Cp852(c.result));
    EXPECT_EQ(ended.Row(25), Cp852(c.check));
    std::vector<std::string> keys{c.keys, "x"};
    if (c.missed) keys.emplace_back("x");
    keys.emplace_back("\r");
    const PracticeRun back(keys);
    EXPECT_EQ(back.exitCode, 0);
  }
}

// Rows 24 and 25 give the remainder left exactly: where practice stops
// before the dividend's digits are used up, its unread digits with it.
TEST(PracticeTest, EndRowsTellTheRemainderLeft) {
  const struct {
    const char* places;  // "" for none chosen
    const char* line;
    std::string result, check;
  } cases[] = {
      {"2", "1,23456:7", "1,23456:7 = 0,17 (maradék: 0,04456).",
       "Ellenőrzés: 0,17 × 7 + 0,04456 = 1,23456."},
      {"1", "1,25:1", "1,25:1 = 1,2 (maradék: 0,05).", "Ellenőrzés: 1,2 × 1 + 0,05 = 1,25."},
      {"2", "1,23456:1", "1,23456:1 = 1,23 (maradék: 0,00456).",
       "Ellenőrzés: 1,23 × 1 + 0,00456 = 1,23456."},
      {"3", "10,00019:19", "10,00019:19 = 0,526 (maradék: 0,00619).",
       "Ellenőrzés: 0,526 × 19 + 0,00619 = 10,00019."},
      // More decimals than the calculator's 15.
      {"", "0,12345678901234567:1",
       "0,12345678901234567:1 = 0,123456789012345 (maradék: "
       "0,00000000000000067).",
       "Ellenőrzés: 0,123456789012345 × 1 + 0,00000000000000067 = 0,12345678901234567."},
      {"", "172:19", "172:19 = 9 (maradék: 1).", "Ellenőrzés: 9 × 19 + 1 = 172."},
      {"1", "1:20", "1:20 = 0,0 (maradék: 1,0).", "Ellenőrzés: 0,0 × 20 + 1,0 = 1."},
      {"", "945:7", "945:7 = 135.", "Ellenőrzés: 135 × 7 = 945."},
      // The unread digits are all 0: exact.
      {"1", "1,200:1", "1,200:1 = 1,2.", "Ellenőrzés: 1,2 × 1 = 1,200."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const std::string places = *c.places != '\0' ? std::string("t\r") + c.places + "\r" : "";
    // Esc gives the task up: the rest is written, and the end rows follow.
    const PracticeRun run({places + c.line + "\r" + kEsc});
    ASSERT_TRUE(run.outOfKeys);
    EXPECT_EQ(run.Row(24), Cp852(c.result));
    EXPECT_EQ(run.Row(25), Cp852(c.check));
  }
}

// The keys that answer every cell of line worked by the calculator with
// the places dialog's answer: right ones, or each after a wrong one.
std::string AnswersOf(const std::string& places, const std::string& line, bool missFirst) {
  CalcRun calc;
  calc.device.QueueText("t\r" + places + "\r" + line + "\r");
  calc.Run();
  std::string keys;
  for (const DivisionStep& step : LastWorkedDivision().steps) {
    const char digit = static_cast<char>('0' + step.quotient);
    if (missFirst) keys += step.quotient == 9 ? '0' : static_cast<char>(digit + 1);
    keys += digit;
    if (missFirst) keys += std::to_string(step.remainder + 1) + "\r";
    keys += std::to_string(step.remainder) + "\r";
    if (step.commaAt.count != 0) keys += missFirst ? "1," : ",";
  }
  return keys;
}

// With the places chosen practice stops where the calculator stops, so
// rows 1-22 are the calculator's own, with misses or without.
TEST(PracticeTest, TheStaircaseIsTheCalculatorsOwn) {
  const struct {
    const char* places;
    const char* line;
  } cases[] = {{"15", "172:19"}, {"3", "100,1:7"},  {"4", "1900:19"},   {"15", "945:7"},
               {"6", "1,5:3"},   {"15", "17,2:19"}, {"2", "99999:101"}, {"5", "12,:3"}};
  for (const auto& c : cases) {
    for (const bool misses : {false, true}) {
      SCOPED_TRACE(std::string(c.line) + (misses ? " with misses" : ""));
      CalcRun calc;
      calc.device.QueueText(std::string("t\r") + c.places + "\r" + c.line + "\r");
      calc.Run();
      // The calculator's rows are copied here, before AnswersOf and the practice run draw on the
      // console.
      std::vector<std::string> expected;
      for (int row = 1; row <= 22; ++row) expected.push_back(calc.Row(row));
      const std::string keys = AnswersOf(c.places, c.line, misses);
      const PracticeRun run({std::string("t\r") + c.places + "\r" + c.line + "\r" + keys});
      EXPECT_EQ(run.Rows(1, 22), expected);
      // "Kész! " is six bytes in the code page. It shows that the keys came out exactly right: one
      // answer too few would leave a question on this row, and a surplus key would have closed the
      // end rows.
      EXPECT_EQ(run.Row(23).substr(0, 6), Cp852("Kész! ")) << run.Row(23);
    }
  }
}

// The steps in words follow the pupil: a sentence comes once every cell it
// speaks of is written, the rest at the end, and none while a task is asked for.
TEST(PracticeTest, StepsAreToldAsThePupilGetsThemDone) {
  struct Call {
    std::vector<std::string> texts;
    std::string row2;
  };
  std::vector<Call> calls;
  const practice::StepsShown shown = [&calls](const std::vector<steps::Sentence>& done) {
    Call call{{}, RowText(ConsoleScreen(), 2)};
    for (const steps::Sentence& sentence : done) call.texts.push_back(sentence.text);
    calls.push_back(call);
  };
  const PracticeRun run({"172:19\r91\r", " ", "\r"}, 7, shown);
  EXPECT_EQ(run.exitCode, 0);
  ASSERT_GE(calls.size(), 4U);
  EXPECT_TRUE(calls.front().texts.empty());
  EXPECT_TRUE(calls.back().texts.empty()) << "the next task's prompt empties the list";
  const std::string step = Cp852("Visszaszorzunk: 9-szer 9 az 81, 82-ig 1, marad 8;");
  const auto told = [&step](const Call& call) {
    for (const std::string& text : call.texts) {
      if (text.starts_with(step)) return true;
    }
    return false;
  };
  std::size_t previous = 0;
  bool stepSeen = false;
  for (std::size_t i = 1; i + 1 < calls.size(); ++i) {
    EXPECT_GT(calls[i].texts.size(), previous) << "call " << i;
    previous = calls[i].texts.size();
    if (told(calls[i]) && !stepSeen) {
      stepSeen = true;
      EXPECT_EQ(calls[i].row2, "  1") << "told only once its remainder is right";
    }
  }
  EXPECT_TRUE(stepSeen);
  EXPECT_TRUE(calls[1].texts.front().starts_with(Cp852("Feladat: 172:19.")));
  // Practice stops at the division with remainder, and so do its steps.
  const std::vector<std::string>& last = calls[calls.size() - 2].texts;
  ASSERT_GE(last.size(), 2U);
  EXPECT_EQ(last[last.size() - 2],
            Cp852("Az osztandónak nincs több jegye: egészekre számolva 172:19 = 9, a maradék 1 "
                  "(ellenőrzés: 9 × 19 + 1 = 172)."));
  EXPECT_EQ(last.back(), Cp852("Eredmény: 172:19=9, a maradék 1."));
}

// The steps end where practice stops: without the places chosen at the
// division with remainder, with them where the calculator stops.
TEST(PracticeTest, StepsEndWherePracticeStops) {
  const struct {
    const char* keys;
    std::vector<std::string> ending;
  } cases[] = {
      {"172:19\r91\r",
       {"Az osztandónak nincs több jegye: egészekre számolva 172:19 = 9, a maradék 1 "
        "(ellenőrzés: 9 × 19 + 1 = 172).",
        "Eredmény: 172:19=9, a maradék 1."}},
      {"945:7\r12\r33\r50\r",
       {"Az osztandónak nincs több jegye, és a maradék 0: az osztás maradék nélkül véget ért.",
        "Ellenőrzés: 135 × 7 = 945.", "Eredmény: 945:7=135."}},
      {"1,6:3\r01\r,51\r",
       {"Az osztandónak nincs több jegye: 1,6:3 = 0,5, a maradék 0,1 (ellenőrzés: 0,5 × 3 + 0,1 "
        "= 1,6).",
        "Eredmény: 1,6:3=0,5, a maradék 0,1."}},
      {"t\r2\r172:19\r91\r,010\r55\r",
       {"Megvan a kért 2 tizedesjegy: itt abbahagyjuk, és nem kerekítünk.",
        "Ellenőrzés: 9,05 × 19 + 0,05 = 172.",
        "Eredmény: 172:19=9,05... (2 tizedesjegyig, kerekítés nélkül)."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    std::vector<std::string> told;
    const practice::StepsShown shown = [&told](const std::vector<steps::Sentence>& done) {
      if (done.empty()) return;
      told.clear();
      for (const steps::Sentence& sentence : done) told.push_back(sentence.text);
    };
    const PracticeRun run({c.keys, " ", "\r"}, 7, shown);
    ASSERT_GE(told.size(), c.ending.size());
    std::vector<std::string> ending(told.end() - static_cast<long>(c.ending.size()), told.end());
    std::vector<std::string> expected;
    for (const std::string& sentence : c.ending) expected.push_back(Cp852(sentence));
    EXPECT_EQ(ending, expected);
  }
}

TEST(PracticeTest, RefusedLines) {
  const struct {
    const char* line;
    bool refused;
  } cases[] = {
      {"12a:3", true},
      {"1,2,3:4", true},
      {",5:3", true},
      {"-12:3", true},
      {"1000000000000000000000000:7", true},  // past row 22
      {"t\r15\r1:7", false},                  // 16 rows: fits
      {"172", false},                         // the calculator's prompt again
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const PracticeRun run({std::string(c.line) + "\r"});
    EXPECT_TRUE(run.outOfKeys);
    EXPECT_EQ(Refusal(run), c.refused ? kRefused : "|");
    if (c.refused) {
      EXPECT_EQ(run.Row(4), "Feladat>>");
    }
  }
  // The message stays until the next line is given; a fitting task follows.
  const PracticeRun next({"12a:3\r172:19\r"});
  EXPECT_EQ(next.Row(1), "172:19=");
  // A divisor that is not positive brings the calculator's warning.
  const PracticeRun warned({"172:0\r"});
  EXPECT_EQ(warned.device.Events().at(1), "tone 500");
  EXPECT_EQ(Refusal(warned), "|");
}

// No cell past column 79, row 1 included: the line, its "=" and the
// quotient stand on row 1; the end rows fit their rows.
TEST(PracticeTest, ATaskMustFitTheScreen) {
  const struct {
    std::string line;
    bool fits;
  } cases[] = {
      {std::string(74, '0') + "7:7", true},    // the quotient in column 79
      {std::string(75, '0') + "7:7", false},   // the quotient in column 80
      {std::string(76, '0') + "7:7", false},   // "=" in column 80
      {std::string(77, '0') + "7:7", false},   // the line fills row 1
      {std::string(98, '0') + "7:7", false},   // the line wraps
      {std::string(120, '0') + "7:7", false},  // past row 1's length, the longest lines
      // Its check would not fit row 25.
      {"1,1234567890123456789:1", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line.size());
    const PracticeRun run({c.line + "\r"});
    EXPECT_TRUE(run.outOfKeys);
    if (c.fits) {
      EXPECT_EQ(run.Row(1), c.line + "=");
      EXPECT_EQ(ConsoleScreen().CursorColumn(), 79);
    } else {
      EXPECT_EQ(Refusal(run), kRefused);
      EXPECT_EQ(run.Row(4), "Feladat>>");
    }
  }
}

// At the end screen the cursor stands after row 23's text, so that the ^C
// of a Ctrl-Break (and anything else typed) scrolls nothing away.
TEST(PracticeTest, TheEndScreenKeepsItsRowsOnCtrlBreak) {
  const struct {
    const char* name;
    std::string keys;
  } cases[] = {
      {"done", "172:19\r91\r"},
      {"given up", "172:19\r" + std::string(kEsc)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PracticeRun ended({c.keys});
    const std::string done = ended.Row(23);
    EXPECT_EQ(ConsoleScreen().CursorRow(), 23);
    EXPECT_EQ(ConsoleScreen().CursorColumn(), static_cast<int>(done.size()) + 1);
    const PracticeRun broken({c.keys}, 7, {}, {Key::Break()});
    EXPECT_EQ(broken.exitCode, 255);
    EXPECT_EQ(broken.Rows(1, 2), (std::vector<std::string>{"172:19=9", "  1"}));
    EXPECT_EQ(broken.Row(23), done + "^C");
    EXPECT_EQ(broken.Row(24), Cp852("172:19 = 9 (maradék: 1)."));
  }
}

TEST(PracticeTest, RandomTasksOfEachSize) {
  const struct {
    const char* line;
    const char* shape;
  } cases[] = {{"u", R"(\d{3,4}:\d=)"},
               {"U", R"(\d{3,4}:\d=)"},
               {"u2", R"(\d{4}:\d{2}=)"},
               {"u3", R"(\d{5}:\d{3}=)"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const PracticeRun run({std::string(c.line) + "\r"});
    EXPECT_TRUE(std::regex_match(run.Row(1), std::regex(c.shape))) << run.Row(1);
    // The same seed, the same task.
    EXPECT_EQ(PracticeRun({std::string(c.line) + "\r"}).Row(1), run.Row(1));
  }
  EXPECT_NE(PracticeRun({"u\r"}, 1).Row(1) + PracticeRun({"u2\r"}, 1).Row(1),
            PracticeRun({"u\r"}, 2).Row(1) + PracticeRun({"u2\r"}, 2).Row(1));
  const PracticeRun signed_({":\r/", "u2\r"});
  EXPECT_TRUE(std::regex_match(signed_.Row(1), std::regex(R"(\d{4}/\d{2}=)"))) << signed_.Row(1);
}

TEST(PracticeTest, RandomNumbersCoverTheirRangeAndNoMore) {
  practice::RandomTasks random(3);
  std::vector<int> seen(8, 0);
  for (int i = 0; i < 2000; ++i) {
    const std::int32_t value = random.Between(2, 9);
    // These two checks also protect the index below, which is valid only for values from 2 to 9.
    ASSERT_GE(value, 2);
    ASSERT_LE(value, 9);
    ++seen[static_cast<std::size_t>(value - 2)];
  }
  // 2000 draws over 8 values give about 250 each, with a standard deviation near 15, so 180 leaves
  // wide room for chance but catches a value that is rarely drawn. The fixed seed keeps the result
  // the same in each run.
  for (const int count : seen) EXPECT_GT(count, 180);
}

}  // namespace
}  // namespace longdiv
