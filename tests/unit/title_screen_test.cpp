/*
 * Runs the title screen on a scripted device and reads the result from the console's screen model
 * as raw code page bytes. The fixture tests show the title alone and check its text, box, colours,
 * cursor and pause. The later tests run the whole program and hand it keys while the title pauses,
 * to see which of them still matter when the first prompt comes.
 */
#include "calc/title_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "console/key.h"
#include "support/calc_run.h"
#include "support/calc_screens.h"
#include "support/screen_text.h"
#include "support/scripted_device.h"

namespace longdiv {
namespace {

using testing::CalcRun;
using testing::PromptRows;
using testing::ScreenShows;

// Box characters of code page 852, spelled as bytes so that a wrong table
// behind the UTF-8 literals cannot hide here.
const std::string kTopLeft = "\xC9", kHorizontal = "\xCD", kTopRight = "\xBB";
const std::string kVertical = "\xBA", kBottomLeft = "\xC8", kBottomRight = "\xBC";

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Corner, 76 bars, corner: 78 cells, so a comparison with a full row needs two more blanks on the
// right.
std::string Edge(const std::string& left, const std::string& right) {
  std::string row = left;
  for (int i = 0; i < 76; ++i) row += kHorizontal;
  return row + right;
}

// Keeps the row at 78 cells by filling whatever the text leaves: the date is 19 characters after
// 27 blanks, so 30 blanks follow. Indent and text together must not exceed 76, or the count goes
// negative and turns huge in the cast inside Blanks.
std::string BoxRow(int before, const std::string& text) {
  return kVertical + Blanks(before) + text + Blanks(76 - before - static_cast<int>(text.size())) +
         kVertical;
}

// The whole row, all 80 cells.
std::string FullRow(const Screen& screen, int row) { return testing::FullRowText(screen, row); }

class TitleScreenTest : public ::testing::Test {
 protected:
  // The device must be attached before the title is shown, since the tests read the pause from its
  // event list.
  void SetUp() override {
    AttachConsole(device);
    ShowTitle();
  }
  const Screen& screen() const { return ConsoleScreen(); }

  ScriptedDevice device;
};

TEST_F(TitleScreenTest, TenRowsCellByCell) {
  const std::vector<std::string> fixedRows = {
      Edge(kTopLeft, kTopRight),
      BoxRow(31, "Ardenvostil"),
      BoxRow(32, "VESTROLAN"),
      BoxRow(0, ""),
      BoxRow(27, "2000. augusztus 31."),
      BoxRow(0, ""),
      "",  // the two addresses, checked below
      "",
      Edge(kBottomLeft, kBottomRight),
      "  A PROGRAM HASZNALATABOL EREDO ESETLEGES KAROK\x90RT FELELOS\x90GET NEM VALLALOK!",
  };
  for (int row = 1; row <= 10; ++row) {
    const std::string& expected = fixedRows[static_cast<std::size_t>(row - 1)];
    // An empty entry means the row is not compared here; a blank box row is not empty, as it still
    // has its two edges.
    if (expected.empty()) continue;
    EXPECT_EQ(FullRow(screen(), row), expected + Blanks(80 - static_cast<int>(expected.size())))
        << "row " << row;
  }
  EXPECT_EQ(FullRow(screen(), 10).find_last_not_of(' '), 75u);  // "!" in column 76
  for (int row = 11; row <= Screen::kRows; ++row) {
    EXPECT_EQ(FullRow(screen(), row), Blanks(80)) << "row " << row;
  }
}

TEST_F(TitleScreenTest, AddressesStandInsideTheBoxFromColumn31) {
  for (int row = 7; row <= 8; ++row) {
    const std::string text = FullRow(screen(), row);
    EXPECT_EQ(text.substr(0, 1), kVertical) << "row " << row;
    EXPECT_EQ(text.substr(1, 29), Blanks(29)) << "row " << row;
    // Index 30 is column 31: the string counts from 0, the screen from 1.
    EXPECT_NE(text[30], ' ') << "row " << row;
    EXPECT_EQ(text.substr(77, 1), kVertical) << "row " << row;
    EXPECT_EQ(text.substr(78), Blanks(2)) << "row " << row;
    EXPECT_EQ(text.substr(30, 47).find(kVertical[0]), std::string::npos) << "row " << row;
  }
  EXPECT_NE(FullRow(screen(), 7), FullRow(screen(), 8));
}

TEST_F(TitleScreenTest, NoColourSetNoWrapAndThreeSecondsPause) {
  for (int row = 1; row <= 10; ++row) {
    for (int column = 1; column <= Screen::kColumns; ++column) {
      ASSERT_EQ(screen().At(column, row).foreground, kDefaultColour) << column << "," << row;
    }
  }
  EXPECT_EQ(screen().Scrolls(), 0u);
  EXPECT_EQ(CursorColumn(), 1);
  EXPECT_EQ(CursorRow(), 11);
  EXPECT_EQ(device.Events(), std::vector<std::string>{"pause 3000"});
  EXPECT_EQ(device.ClockMs(), 3000u);
}

TEST(TitleKeysTest, EnterTypedDuringTheTitleDoesNotEndTheProgram) {
  CalcRun run;
  run.device.QueueTextDuringPause("\r");
  run.Run();
  // Running out of keys means the program was still asking for input, so the early Enter was not
  // taken as an answer.
  EXPECT_TRUE(run.outOfKeys);
  EXPECT_TRUE(ScreenShows(run.screen(), PromptRows(':')));
}

TEST(TitleKeysTest, KeysTypedDuringTheTitleNeverReachTheFirstPrompt) {
  CalcRun run;
  run.device.QueueKeysDuringPause({Key::Char('1'), Key::Char('7'), Key::Extended(scan::kUp)});
  run.device.QueueText("2:19\r");
  run.Run();
  // Had the early 1 and 7 got through, the line would read 172:19, with a quotient of 9,05...
  // instead.
  EXPECT_EQ(run.Row(1), "2:19=0,105263157894736");
}

TEST(TitleKeysTest, CtrlBreakDuringTheTitleEndsTheProgram) {
  CalcRun run;
  run.device.QueueKeysDuringPause({Key::Char('1'), Key::Break()});
  run.device.QueueText("172:19\r");
  run.Run();
  EXPECT_EQ(run.exitCode, 255);
  EXPECT_EQ(run.Row(11), "^C");
  EXPECT_EQ(run.device.Events(), (std::vector<std::string>{"pause 3000", "exit 255"}));
}

}  // namespace
}  // namespace longdiv
