// The program at a real terminal: what a person sees of the prompt, the
// warning and a division.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "support/pty_terminal.h"
#include "terminal/longdiv_session.h"

namespace longdiv::testing {
namespace {

using Clock = std::chrono::steady_clock;

TEST(TerminalMainCycleTest, PromptFollowsTheTitleAndDropsKeysTypedDuringIt) {
  auto terminal = StartLongdiv();
  ASSERT_TRUE(terminal->WaitFor([&] { return ScreenHasText(*terminal); }, kTitleTimeout))
      << terminal->Dump();
  // Would divide, or at least echo, if it reached the prompt.
  ASSERT_TRUE(terminal->Type("9:3\r"));

  ASSERT_TRUE(WaitForPrompt(*terminal, kTitleTimeout)) << terminal->Dump();
  for (int row = 4; row <= 25; ++row) EXPECT_EQ(terminal->Row(row), "") << "row " << row;
  ExpectColour(*terminal, 1, 1, kPromptRow1, std::nullopt);
  EXPECT_TRUE(terminal->CursorVisible());
  EXPECT_FALSE(terminal->WaitFor([&] { return !ShowsPrompt(*terminal); }, 300ms))
      << terminal->Dump();
}

TEST(TerminalMainCycleTest, DivisorThatIsNoNumberBringsTheRedWarningThenThePrompt) {
  auto terminal = StartLongdiv();
  ASSERT_TRUE(WaitForPrompt(*terminal, kTitleTimeout)) << terminal->Dump();
  // Taken first: the program cannot start its pause before the Enter.
  const auto typed = Clock::now();
  ASSERT_TRUE(terminal->Type("abc\r"));

  ASSERT_TRUE(terminal->WaitForText(25, 10, kWarning, kReactTimeout)) << terminal->Dump();
  ExpectColour(*terminal, 25, 10, kWarning, 9);
  EXPECT_EQ(terminal->Row(1), kPromptRow1);
  EXPECT_EQ(terminal->Row(3), "Osztás>>abc");

  ASSERT_TRUE(terminal->WaitFor([&] { return terminal->Text(25, 10, 1) != "A"; }, 4s))
      << terminal->Dump();
  EXPECT_GE(Clock::now() - typed, 1450ms);
  ASSERT_TRUE(WaitForPrompt(*terminal, kReactTimeout)) << terminal->Dump();
  EXPECT_EQ(terminal->Row(10), "");
  // The warning leaves light grey in force: the terminal's own foreground,
  // never SGR 37, which a light theme shows grey on white.
  ExpectColour(*terminal, 1, 1, kPromptRow1, std::nullopt);
}

TEST(TerminalMainCycleTest, DivisionIsWorkedOutAndAKeyBringsThePromptBack) {
  auto terminal = StartLongdiv();
  ASSERT_TRUE(WaitForPrompt(*terminal, kTitleTimeout)) << terminal->Dump();
  ASSERT_TRUE(terminal->Type("172:19\r"));

  ASSERT_TRUE(terminal->WaitForText(21, 24, kClosing, kReactTimeout)) << terminal->Dump();
  EXPECT_EQ(terminal->Row(1), "172:19=9,052631578947368");
  EXPECT_EQ(terminal->Row(2), "  10");
  EXPECT_EQ(terminal->Text(27, 17, 1), "8");
  EXPECT_EQ(terminal->Row(23), std::string(33, ' ') + "Kész vagyok!");
  EXPECT_EQ(terminal->Row(24), std::string(20, ' ') + std::string(kClosing));

  ASSERT_TRUE(terminal->Type("x"));
  ASSERT_TRUE(WaitForPrompt(*terminal, kReactTimeout)) << terminal->Dump();
  for (int row = 4; row <= 25; ++row) EXPECT_EQ(terminal->Row(row), "") << "row " << row;
}

// Ctrl-C during the warning waits for its pause; the prompt's clearing
// comes before its first text, where the break takes effect.
TEST(TerminalMainCycleTest, CtrlBreakDuringTheWarningEndsOnAClearedScreen) {
  auto terminal = StartLongdiv();
  ASSERT_TRUE(WaitForPrompt(*terminal, kTitleTimeout)) << terminal->Dump();
  ASSERT_TRUE(terminal->Type("172:0\r"));
  ASSERT_TRUE(terminal->WaitForText(25, 10, kWarning, kReactTimeout)) << terminal->Dump();
  ASSERT_TRUE(terminal->Type("\x03"));

  EXPECT_EQ(terminal->WaitForExit(kReactTimeout), ProcessEnd::Exited(255)) << terminal->Dump();
  EXPECT_EQ(terminal->Row(1), "^C");
  for (int row = 2; row <= 25; ++row) EXPECT_EQ(terminal->Row(row), "") << "row " << row;
}

// A Ctrl-C typed behind more keys than the queue holds, each line of them
// a warning with its pause: it ends the program at once all the same.
TEST(TerminalMainCycleTest, CtrlBreakBehindTypedAheadLinesEndsAtOnce) {
  auto terminal = StartLongdiv();
  ASSERT_TRUE(WaitForPrompt(*terminal, kTitleTimeout)) << terminal->Dump();
  std::string typed;
  for (int i = 0; i < 300; ++i) typed += "1:0\r";
  ASSERT_TRUE(terminal->Type(typed + "\x03"));

  EXPECT_EQ(terminal->WaitForExit(2s), ProcessEnd::Exited(255)) << terminal->Dump();
  EXPECT_TRUE(SettingsAsFound(*terminal));
}

// What the program shows goes out when it is about to wait: the whole
// division screen, from the Enter to the closing texts, is one write.
TEST(TerminalMainCycleTest, DivisionScreenGoesOutInOneWrite) {
  auto terminal = StartLongdiv();
  ASSERT_TRUE(WaitForPrompt(*terminal, kTitleTimeout)) << terminal->Dump();
  ASSERT_TRUE(terminal->Type("1234567890123:7"));
  ASSERT_TRUE(WaitForPrompt(*terminal, kReactTimeout, ':', "1234567890123:7")) << terminal->Dump();
  const std::optional<long> before = terminal->WritesSoFar();
  ASSERT_TRUE(before.has_value());
  ASSERT_TRUE(terminal->Type("\r"));
  ASSERT_TRUE(terminal->WaitForText(21, 24, kClosing, kReactTimeout)) << terminal->Dump();
  terminal->WaitFor([] { return false; }, 200ms);
  EXPECT_EQ(terminal->WritesSoFar(), *before + 1);
  EXPECT_EQ(terminal->Row(1), "1234567890123:7=176366841446,142857142857142");
  EXPECT_EQ(terminal->Row(25), std::string(24, ' ') + "10");
}

// Keys typed with the Enter are drained before the closing wait, also one
// still arriving: an Esc whose 50 ms have not passed, a character whose last
// byte comes only once the closing text shows.
TEST(TerminalMainCycleTest, KeyStillArrivingWithTheEnterIsDrained) {
  using namespace std::string_view_literals;
  struct Case {
    std::string_view withEnter;
    std::string_view afterClosing;
  };
  for (const Case& c : {Case{"\033"sv, ""sv}, Case{"\xc5"sv, "\x91"sv}}) {
    auto terminal = StartLongdiv();
    ASSERT_TRUE(WaitForPrompt(*terminal, kTitleTimeout)) << terminal->Dump();
    ASSERT_TRUE(terminal->Type("172:19\r" + std::string(c.withEnter)));
    ASSERT_TRUE(terminal->WaitForText(21, 24, kClosing, kReactTimeout)) << terminal->Dump();
    ASSERT_TRUE(terminal->Type(c.afterClosing));
    EXPECT_FALSE(terminal->WaitFor([&] { return ShowsPrompt(*terminal); }, 600ms))
        << terminal->Dump();
    EXPECT_EQ(terminal->Row(1), "172:19=9,052631578947368");
    ASSERT_TRUE(terminal->Type("x"));
    EXPECT_TRUE(WaitForPrompt(*terminal, kReactTimeout)) << terminal->Dump();
  }
}

// Shift-Tab, Alt with a letter or digit and Ctrl-Space are keys without a
// character: nothing of them lands in the line, and each ends the wait for a key.
TEST(TerminalMainCycleTest, KeysWithoutACharacterEndTheClosingWait) {
  using namespace std::string_view_literals;
  auto terminal = StartLongdiv();
  ASSERT_TRUE(WaitForPrompt(*terminal, kTitleTimeout)) << terminal->Dump();
  ASSERT_TRUE(terminal->Type("1\033[Z\033q\033M\0337\0"sv));
  ASSERT_TRUE(WaitForPrompt(*terminal, kReactTimeout, ':', "1")) << terminal->Dump();
  ASSERT_TRUE(terminal->Type("72:19\r"));
  for (const std::string_view key : {"\033[Z"sv, "\033a"sv, "\033K"sv, "\0330"sv, "\0"sv}) {
    ASSERT_TRUE(terminal->WaitForText(21, 24, kClosing, kReactTimeout)) << terminal->Dump();
    EXPECT_EQ(terminal->Row(1), "172:19=9,052631578947368");
    ASSERT_TRUE(terminal->Type(key));
    ASSERT_TRUE(WaitForPrompt(*terminal, kReactTimeout)) << terminal->Dump();
    ASSERT_TRUE(terminal->Type("172:19\r"));
  }
}

// Esc with a control byte in one write is either Alt with that key (Enter
// here), which ends the wait for a key, or Esc and the control key: Esc
// erases the line, Ctrl-D brings its first character back.
TEST(TerminalMainCycleTest, EscWithAControlByteLosesNoKey) {
  using namespace std::string_view_literals;
  auto terminal = StartLongdiv();
  ASSERT_TRUE(WaitForPrompt(*terminal, kTitleTimeout)) << terminal->Dump();
  ASSERT_TRUE(terminal->Type("12:5\r"));
  ASSERT_TRUE(terminal->WaitForText(21, 24, kClosing, kReactTimeout)) << terminal->Dump();
  EXPECT_EQ(terminal->Row(1), "12:5=2,4");
  ASSERT_TRUE(terminal->Type("\033\r"sv));
  ASSERT_TRUE(WaitForPrompt(*terminal, kReactTimeout)) << terminal->Dump();
  ASSERT_TRUE(terminal->Type("12:5\033\x04"sv));
  EXPECT_TRUE(WaitForPrompt(*terminal, kReactTimeout, ':', "1")) << terminal->Dump();
}

}  // namespace
}  // namespace longdiv::testing
