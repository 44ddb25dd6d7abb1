/*
 * Runs the whole calculator on scripted keys and checks what a typed line, a single key or
 * Ctrl-Break leads to. A test queues keys in batches, calls Run and then reads the screen, the
 * cursor and the device's event log. A run ends with an exit code or, with outOfKeys set, at the
 * read that found no more keys. The batch a key belongs to matters, since it decides when the key
 * counts as typed. Two tests attach a ScriptedDevice themselves and call the warning or the key
 * reader directly.
 */
#include "calc/main_cycle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/division_state.h"
#include "console/console.h"
#include "console/key.h"
#include "support/calc_run.h"
#include "support/calc_screens.h"
#include "support/scripted_device.h"

namespace longdiv {
namespace {

using testing::CalcRun;
using testing::DoneRow;
using testing::PlacesDialogRows;
using testing::PressKeyRow;
using testing::PromptRows;
using testing::ScreenShows;
using testing::SignDialogRows;
using testing::WarningText;

// Compared as a whole list, so the order counts too: the tone must be off before the second pause
// begins.
const std::vector<std::string> kWarningEvents = {"tone 500", "pause 500", "tone off", "pause 1000"};

// The title's pause is the first event of every run.
std::vector<std::string> EventsAfterTitle(const CalcRun& run) {
  const auto& events = run.device.Events();
  EXPECT_FALSE(events.empty());
  EXPECT_EQ(events.front(), "pause 3000");
  // With the title's pause dropped, a quiet run gives an empty list, which is what OutcomeOf tests
  // for.
  return {events.begin() + (events.empty() ? 0 : 1), events.end()};
}

// What a single typed line led to, read from where the run stopped.
std::string OutcomeOf(const std::string& line) {
  CalcRun run;
  run.device.QueueText(line + "\r");
  run.Run();
  const std::vector<std::string> events = EventsAfterTitle(run);
  if (!run.outOfKeys) return "exit " + std::to_string(run.exitCode);
  // The empty event list is part of the condition: a warning shown on the way here would have left
  // its tone in the log.
  if (ScreenShows(run.screen(), PlacesDialogRows(15)) && events.empty()) return "places dialog";
  if (ScreenShows(run.screen(), SignDialogRows(':')) && events.empty()) return "sign dialog";
  // An ignored line and a refused one end at the same prompt, and only the events tell them apart.
  if (ScreenShows(run.screen(), PromptRows(':'))) {
    if (events.empty()) return "prompt again";
    if (events == kWarningEvents) return "warning";
  }
  // rfind at position 0 is a prefix test. The line must stand on row 1 exactly as typed, so
  // "172:+19" needs "172:+19=" there; the quotient is not checked.
  if (run.Row(1).rfind(line + "=", 0) == 0 && run.Row(23) == DoneRow() && events.empty()) {
    return "division";
  }
  return "something else: row 1 \"" + run.Row(1) + "\", " + std::to_string(events.size()) +
         " events";
}

// In these cases a leading t or colon opens a dialog whatever follows it, as "t:5" shows. 65555 -
// 65536 = 19, so that line would pass as a division if the divisor were cut to 16 bits before its
// range is checked.
TEST(MainCycleTest, OutcomeOfATypedLine) {
  const struct {
    const char* line;
    const char* outcome;
  } cases[] = {
      {"", "exit 0"},
      {"t", "places dialog"},
      {"T5", "places dialog"},
      {"t:5", "places dialog"},
      {":", "sign dialog"},
      {":5", "sign dialog"},
      {"0", "prompt again"},
      {"172", "prompt again"},
      {"$13", "prompt again"},
      {"00", "warning"},
      {"abc", "warning"},
      {"-5", "warning"},
      {"32768", "warning"},  // out of the 16-bit range: not a whole number
      {"172/19", "warning"},
      {"172:0", "warning"},
      {"172:-5", "warning"},
      {"172:abc", "warning"},
      {"172:", "warning"},
      {"1:2:3", "warning"},
      {"172:19 ", "warning"},
      {"172:32768", "warning"},
      {"172:65555", "warning"},  // never wrapped to 19
      {"172:19", "division"},
      {"172: 19", "division"},
      {"172:+19", "division"},
      {"172:$13", "division"},
      {"172:32767", "division"},
      {"x:5", "division"},
      {"0:5", "division"},
  };
  for (const auto& c : cases) EXPECT_EQ(OutcomeOf(c.line), c.outcome) << '"' << c.line << '"';
}

TEST(MainCycleTest, PromptWaitsInColumn9OfRow3) {
  CalcRun run;
  run.Run();
  EXPECT_TRUE(run.outOfKeys);
  EXPECT_TRUE(ScreenShows(run.screen(), PromptRows(':')));
  // "Osztás>>" fills 8 cells, so typing starts in the ninth.
  EXPECT_EQ(run.screen().CursorColumn(), 9);
  EXPECT_EQ(run.screen().CursorRow(), 3);
  // No colour is set before the first warning.
  EXPECT_EQ(run.screen().At(1, 1).foreground, kDefaultColour);
}

TEST(MainCycleTest, AcceptedLineIsHandedOverOnRow1) {
  CalcRun run;
  run.device.QueueText("172:19\r");
  run.Run();
  // DivisionState is global and still holds what the run left in it. The sign belongs to neither
  // text.
  EXPECT_EQ(DivisionState.DividendText.View(), "172");
  EXPECT_EQ(DivisionState.DivisorText.View(), "19");
  EXPECT_EQ(run.Row(1), "172:19=9,052631578947368");
  EXPECT_EQ(run.Row(23), DoneRow());
  EXPECT_EQ(run.Row(24), PressKeyRow());
  EXPECT_EQ(run.Row(25), "");
}

TEST(MainCycleTest, WarningStandsInLightRedAndLeavesLightGrey) {
  ScriptedDevice device;
  AttachConsole(device);
  ClearScreen();
  ShowDivisorWarning();

  const Screen& screen = ConsoleScreen();
  const std::string text = WarningText();
  EXPECT_EQ(testing::RowOf(screen, 10), std::string(24, ' ') + text);
  // The text starts in column 25, behind 24 blanks. Column 24, checked below, keeps the default
  // colour, so the red begins exactly with the text.
  for (int i = 0; i < static_cast<int>(text.size()); ++i) {
    EXPECT_EQ(screen.At(25 + i, 10).foreground, 12) << "column " << 25 + i;
  }
  EXPECT_EQ(screen.At(24, 10).foreground, kDefaultColour);
  EXPECT_EQ(screen.Foreground(), 7);
  EXPECT_EQ(screen.Background(), kDefaultColour);
  EXPECT_EQ(device.Events(), kWarningEvents);
}

TEST(MainCycleTest, AfterAWarningThePromptIsLightGrey) {
  CalcRun run;
  run.device.QueueText("172:0\r");
  run.Run();
  EXPECT_EQ(EventsAfterTitle(run), kWarningEvents);
  EXPECT_TRUE(ScreenShows(run.screen(), PromptRows(':')));
  EXPECT_EQ(run.screen().At(1, 1).foreground, 7);
  // The far corner shows that the clearing after the warning filled the cells with the current
  // colour, which the warning left at 7.
  EXPECT_EQ(run.screen().At(80, 25).foreground, 7);
  EXPECT_EQ(run.screen().At(1, 1).background, kDefaultColour);
}

TEST(MainCycleTest, EmptyLineEndsWithExitCode0AndLeavesTheScreen) {
  const struct {
    const char* when;
    std::vector<std::string> batches;
  } cases[] = {
      {"at the first prompt", {"\r"}},
      {"after the places dialog", {"t\r", "5\r", "\r"}},
      {"after the sign dialog", {":\r", "/", "\r"}},
      {"after a division", {"172:19\r", "k", "\r"}},
  };
  for (const auto& c : cases) {
    CalcRun run;
    // Separate batches matter after a division: within the line's own batch the "k" would count as
    // typed during the division and would not end the closing wait.
    for (const std::string& batch : c.batches) run.device.QueueText(batch);
    run.Run();
    EXPECT_EQ(run.exitCode, 0) << c.when;
    EXPECT_FALSE(run.outOfKeys) << c.when;
    EXPECT_EQ(run.device.Events().back(), "exit 0") << c.when;
    // Only the case starting with ":\r" opens the sign dialog, where it picks "/", so only its
    // last prompt shows that sign.
    const char sign = c.batches.front() == ":\r" ? '/' : ':';
    EXPECT_TRUE(ScreenShows(run.screen(), PromptRows(sign))) << c.when;
    EXPECT_EQ(run.screen().CursorRow(), 4) << c.when;
  }
}

// Everything after the line's Enter in its batch was typed during the division.
std::vector<Key> LineAndKeysTypedDuringTheDivision() {
  std::vector<Key> keys;
  for (char c : std::string("172:19\r\r\rx")) {
    keys.push_back(Key::Char(static_cast<unsigned char>(c)));
  }
  keys.push_back(Key::Extended(scan::kUp));
  return keys;
}

TEST(MainCycleTest, KeysTypedDuringTheDivisionDoNotEndTheClosingWait) {
  CalcRun run;
  run.device.QueueKeys(LineAndKeysTypedDuringTheDivision());
  run.Run();
  // Had the leftover Enters survived, the first would have ended the wait and the second would
  // have been an empty line, giving exit code 0 instead of outOfKeys.
  EXPECT_TRUE(run.outOfKeys);
  EXPECT_EQ(run.Row(23), DoneRow());
  EXPECT_EQ(run.Row(24), PressKeyRow());
}

TEST(MainCycleTest, ALaterKeyEndsTheClosingWait) {
  CalcRun run;
  run.device.QueueKeys(LineAndKeysTypedDuringTheDivision());
  run.device.QueueText("k");
  run.device.QueueText("\r");
  run.Run();
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_FALSE(run.outOfKeys);
  EXPECT_TRUE(ScreenShows(run.screen(), PromptRows(':')));
}

// Their scan codes are printable ("H", ";", "\"), yet the next prompt gets nothing.
TEST(MainCycleTest, KeyWithoutACharacterEndsTheClosingWaitAndReachesNothing) {
  for (const unsigned char scanCode : {scan::kUp, scan::kF1, static_cast<unsigned char>(92)}) {
    CalcRun run;
    run.device.QueueText("172:19\r");
    run.device.QueueKeys({Key::Extended(scanCode)});
    // Enter ends the program only on an empty line, so exit code 0 proves that no scan code was
    // typed into the prompt.
    run.device.QueueText("\r");
    run.Run();
    EXPECT_EQ(run.exitCode, 0) << "scan code " << int{scanCode};
    EXPECT_TRUE(ScreenShows(run.screen(), PromptRows(':'))) << "scan code " << int{scanCode};
  }
}

TEST(MainCycleTest, CtrlBreakWritesCaretCAndExits255) {
  // Ctrl-Break overtakes the keys of its own batch: with 1 and 2 beside it nothing is echoed
  // before ^C, while 1 and 2 from an earlier batch already stand behind the prompt. `row` is the
  // row that receives ^C; the cursor must end at the start of the next one.
  const struct {
    const char* where;
    std::vector<std::vector<Key>> batches;
    int row;
    std::string text;
  } cases[] = {
      {"at the prompt", {{Key::Break()}}, 3, testing::Cp852("Osztás>>^C")},
      {"after typing",
       {{Key::Char('1'), Key::Char('2')}, {Key::Break()}},
       3,
       testing::Cp852("Osztás>>12^C")},
      {"typed together with it",
       {{Key::Char('1'), Key::Char('2'), Key::Break()}},
       3,
       testing::Cp852("Osztás>>^C")},
      {"in the places dialog", {{Key::Char('t'), Key::Char('\r')}, {Key::Break()}}, 3, "1..15>>^C"},
      {"in the sign dialog", {{Key::Char(':'), Key::Char('\r')}, {Key::Break()}}, 4, ">>^C"},
  };
  for (const auto& c : cases) {
    CalcRun run;
    for (const auto& batch : c.batches) run.device.QueueKeys(batch);
    run.Run();
    EXPECT_EQ(run.exitCode, 255) << c.where;
    EXPECT_FALSE(run.outOfKeys) << c.where;
    EXPECT_EQ(run.device.Events().back(), "exit 255") << c.where;
    EXPECT_EQ(run.Row(c.row), c.text) << c.where;
    EXPECT_EQ(run.screen().CursorColumn(), 1) << c.where;
    EXPECT_EQ(run.screen().CursorRow(), c.row + 1) << c.where;
  }
}

TEST(MainCycleTest, CtrlBreakInTheClosingWait) {
  CalcRun run;
  run.device.QueueText("172:19\r");
  run.device.QueueKeys({Key::Break()});
  run.Run();
  EXPECT_EQ(run.exitCode, 255);
  EXPECT_EQ(run.Row(24), PressKeyRow() + "^C");
  EXPECT_EQ(run.screen().CursorRow(), 25);
}

// The warning's pauses end as usual; the prompt's clearing comes first, so
// the ^C stands on the fresh screen, not behind the warning.
TEST(MainCycleTest, CtrlBreakDuringTheWarningTakesEffectAtThePromptsFirstText) {
  // This is the number of pauses that pass before the key arrives, the title's included. With 1
  // the title's goes by and the key comes during "pause 500"; with 2 that one goes by as well and
  // the key comes during "pause 1000".
  for (const std::size_t pausesFirst : {1u, 2u}) {  // during the tone, after it
    CalcRun run;
    run.device.QueueText("172:0\r");
    run.device.QueueKeysDuringPause({Key::Break()}, pausesFirst);
    run.Run();
    EXPECT_EQ(run.exitCode, 255) << pausesFirst;
    // The full warning stays in the expected list, since the exit may follow only after its second
    // pause.
    std::vector<std::string> events = kWarningEvents;
    events.emplace_back("exit 255");
    EXPECT_EQ(EventsAfterTitle(run), events) << pausesFirst;
    EXPECT_EQ(run.Row(1), "^C") << pausesFirst;
    for (int row = 2; row <= 25; ++row) EXPECT_EQ(run.Row(row), "") << pausesFirst << " " << row;
    EXPECT_EQ(run.screen().CursorRow(), 2) << pausesFirst;
  }
}

TEST(MainCycleTest, ReadKeyCharGivesZeroThenTheScanCode) {
  ScriptedDevice device;
  AttachConsole(device);
  device.QueueKeys({Key::Extended(scan::kF1), Key::Char('a')});
  device.QueueKeys({Key::Extended(scan::kUp)});

  EXPECT_EQ(ReadKeyChar(), 0);
  EXPECT_TRUE(KeyWaiting());
  EXPECT_EQ(ReadKeyChar(), scan::kF1);
  EXPECT_EQ(ReadKeyChar(), 'a');
  // The Up key is queued but sits in a later batch, which does not count as typed yet; the next
  // ReadKeyChar fetches it.
  EXPECT_FALSE(KeyWaiting());

  EXPECT_EQ(ReadKeyChar(), 0);
  EXPECT_TRUE(KeyWaiting());  // the scan code is pending, though the device has nothing
  EXPECT_EQ(ReadKeyChar(), scan::kUp);
  EXPECT_FALSE(KeyWaiting());
}

}  // namespace
}  // namespace longdiv
