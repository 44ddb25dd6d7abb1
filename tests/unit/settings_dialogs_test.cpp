/*
 * Drives whole calculator runs from queued keys and checks the two settings dialogs, for decimal
 * places and for the division sign. A line starting with "t" or "T" opens the first, a line
 * holding just the current sign opens the second. Each test queues its keys, calls Run once and
 * then reads the screen, the device events and the globals DecimalPlaces, DivisionSign and
 * DivisionState. Those globals outlive a run, so they have to be read before the next run changes
 * them. The lifetime tests at the end show which setting lasts beyond a division.
 */
#include "calc/settings_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/division_state.h"
#include "console/key.h"
#include "support/calc_run.h"
#include "support/calc_screens.h"

namespace longdiv {
namespace {

using testing::CalcRun;
using testing::PlacesDialogRows;
using testing::PromptRows;
using testing::ScreenShows;
using testing::SignDialogRows;

// Leaves out the first event, which belongs to the title, so that an empty result means no warning
// sounded. With no events at all the offset is 0, as stepping past the end would be undefined.
std::vector<std::string> EventsAfterTitle(const CalcRun& run) {
  const auto& events = run.device.Events();
  return {events.begin() + (events.empty() ? 0 : 1), events.end()};
}

void ExpectCursor(const CalcRun& run, int column, int row, const std::string& what) {
  EXPECT_EQ(run.screen().CursorColumn(), column) << what;
  EXPECT_EQ(run.screen().CursorRow(), row) << what;
}

// Back at the prompt with "0" in the line, and no warning on the way.
void ExpectBackAtThePrompt(const CalcRun& run, char sign, const std::string& what) {
  EXPECT_TRUE(run.outOfKeys) << what;
  EXPECT_TRUE(ScreenShows(run.screen(), PromptRows(sign))) << what;
  EXPECT_EQ(DivisionState.InputLine.View(), "0") << what;
  EXPECT_TRUE(EventsAfterTitle(run).empty()) << what;
}

TEST(DecimalPlacesDialogTest, AcceptsWholeNumbersFrom1To15) {
  // Leading blanks, a plus sign, leading zeros and hexadecimal after "$" are all accepted: "$F" is
  // 15 and "  $0001" is 1.
  const struct {
    const char* answer;
    int places;
  } cases[] = {{"1", 1},   {"15", 15}, {" 7", 7},  {"+7", 7},
               {"007", 7}, {"$F", 15}, {"$a", 10}, {"  $0001", 1}};
  for (const auto& c : cases) {
    CalcRun run;
    run.device.QueueText("t\r");
    run.device.QueueText(std::string(c.answer) + "\r");
    run.Run();
    EXPECT_EQ(DecimalPlaces, c.places) << '"' << c.answer << '"';
    ExpectBackAtThePrompt(run, ':', c.answer);
  }
}

TEST(DecimalPlacesDialogTest, RejectsEverythingElseAndAsksAgain) {
  // A blank may lead but not trail, and neither comma nor point is taken. The large numbers would
  // pass if cut to 16 bits before the range check: 65541 - 65536 = 5 and -65531 + 65536 = 5.
  const char* const answers[] = {
      "0",      "16",  "-3", "",      "   ",   "abc",    "5x",
      "1,5",    "1.5", "7 ", "32767", "32768", "-32768", "99999999999",
      "65541",   // 5 in 16 bits
      "65551",   // 15 in 16 bits
      "-65531",  // 5 in 16 bits
      "$10005",  // 5 in 16 bits
  };
  for (const char* answer : answers) {
    CalcRun run;
    run.device.QueueText("t\r");
    run.device.QueueText(std::string(answer) + "\r");
    run.Run();
    EXPECT_TRUE(run.outOfKeys) << '"' << answer << '"';
    // The dialog is still open and still shows 15, the value each run starts with, since no case
    // here sets it.
    EXPECT_TRUE(ScreenShows(run.screen(), PlacesDialogRows(15))) << '"' << answer << '"';
    ExpectCursor(run, 8, 3, answer);
    EXPECT_EQ(DecimalPlaces, 15) << '"' << answer << '"';
  }
}

TEST(DecimalPlacesDialogTest, KeepsAskingUntilAnAnswerFits) {
  CalcRun run;
  // The 5 after "T" does not answer the dialog it opens. The next four lines are refused, the
  // empty one among them, and 12 is taken.
  for (const char* batch : {"T5\r", "0\r", "\r", "16\r", "abc\r", "12\r"}) {
    run.device.QueueText(batch);
  }
  run.Run();
  EXPECT_EQ(DecimalPlaces, 12);
  ExpectBackAtThePrompt(run, ':', "after four rejections");
}

TEST(DivisionSignDialogTest, AcceptsTheThreeSigns) {
  for (const char sign : {':', '/', '\\'}) {
    CalcRun run;
    run.device.QueueText(":\r");
    // The sign is a single key without Enter, unlike the number of places, which is a line.
    run.device.QueueText(std::string(1, sign));
    run.Run();
    EXPECT_EQ(DivisionSign, sign);
    ExpectBackAtThePrompt(run, sign, std::string(1, sign));
  }
}

TEST(DivisionSignDialogTest, RejectsEveryOtherKeyAndAsksAgain) {
  // Enter, Escape and Backspace are refused like any other key, so none of them leaves the dialog.
  const Key answers[] = {
      Key::Char('a'),           Key::Char('A'), Key::Char('t'),  Key::Char('5'), Key::Char(' '),
      Key::Char('|'),           Key::Char(';'), Key::Char('\r'), Key::Char(27),  Key::Char(8),
      Key::Char(0xFF),
      Key::Extended(scan::kUp),  // 0, then "H"
  };
  for (const Key& answer : answers) {
    const std::string what = "key " + std::to_string(answer.code);
    CalcRun run;
    run.device.QueueText(":\r");
    run.device.QueueKeys({answer});
    run.Run();
    EXPECT_TRUE(run.outOfKeys) << what;
    EXPECT_TRUE(ScreenShows(run.screen(), SignDialogRows(':'))) << what;
    ExpectCursor(run, 3, 4, what);
    EXPECT_EQ(DivisionSign, ':') << what;
  }
}

// Shift-F9 arrives as 0 and then its scan code 92, the code of "\".
TEST(DivisionSignDialogTest, TakesAScanCodeInTheNextPass) {
  CalcRun run;
  run.device.QueueText(":\r");
  run.device.QueueKeys({Key::Extended(92)});
  run.Run();
  EXPECT_EQ(DivisionSign, '\\');
  EXPECT_TRUE(ScreenShows(run.screen(), PromptRows('\\')));
}

TEST(SettingsLifetimeTest, ChosenPlacesSurviveRefusedLinesAndWarnings) {
  CalcRun run;
  // After 5 is chosen come a line without a divisor, a division by zero and a lone 0; the last "t"
  // opens the dialog to show that 5 is still set.
  for (const char* batch : {"t\r", "5\r", "172\r", "172:0\r", "0\r", "t\r"}) {
    run.device.QueueText(batch);
  }
  run.Run();
  EXPECT_TRUE(ScreenShows(run.screen(), PlacesDialogRows(5)));
  EXPECT_EQ(DecimalPlaces, 5);
}

TEST(SettingsLifetimeTest, ChosenPlacesHoldForTheNextDivisionOnly) {
  CalcRun first;
  // The refused 172:0 does not use up the setting, so 1:3 is still cut after three places.
  for (const char* batch : {"t\r", "3\r", "172:0\r", "1:3\r"}) first.device.QueueText(batch);
  first.Run();
  EXPECT_EQ(first.Row(1), "1:3=0,333");

  CalcRun second;
  // "k" leaves the finished division; the dialog opened after it shows 15 again.
  for (const char* batch : {"t\r", "3\r", "1:3\r", "k", "t\r"}) second.device.QueueText(batch);
  second.Run();
  EXPECT_TRUE(ScreenShows(second.screen(), PlacesDialogRows(15)));
  EXPECT_EQ(DecimalPlaces, 15);
}

TEST(SettingsLifetimeTest, ChosenSignHoldsForTheRun) {
  CalcRun divided;
  // The new sign is both the one the line is split at and the one shown in the result.
  for (const char* batch : {":\r", "/", "172/19\r"}) divided.device.QueueText(batch);
  divided.Run();
  EXPECT_EQ(divided.Row(1), "172/19=9,052631578947368");

  CalcRun run;
  for (const char* batch : {":\r", "/", "172/19\r", "k"}) run.device.QueueText(batch);
  run.Run();
  EXPECT_TRUE(ScreenShows(run.screen(), PromptRows('/')));

  // The old sign opens nothing now; ":5" is an ordinary line and brings the warning.
  CalcRun later;
  for (const char* batch : {":\r", "/", "172/19\r", "k", ":5\r", "/\r"}) {
    later.device.QueueText(batch);
  }
  later.Run();
  EXPECT_TRUE(ScreenShows(later.screen(), SignDialogRows('/')));
  // Exactly one warning, from ":5"; the lone "/" after it opens the dialog silently.
  EXPECT_EQ(EventsAfterTitle(later),
            (std::vector<std::string>{"tone 500", "pause 500", "tone off", "pause 1000"}));
}

}  // namespace
}  // namespace longdiv
