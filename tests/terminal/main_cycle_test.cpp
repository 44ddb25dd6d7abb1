// The program at a real terminal: what a person sees of the prompt, the
// warning and a division, and how the terminal is left when it ends.
#include <gtest/gtest.h>
#include <termios.h>

#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "terminal/pty_terminal.h"

namespace longdiv::testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The title alone stands for 3 s; the rest is room for a loaded machine.
constexpr auto kTitleTimeout = 8s;
constexpr auto kReactTimeout = 3s;

constexpr std::string_view kPromptRow1 = "Addja meg a kiszámítandó osztást! pl. \"172:19\"";
constexpr std::string_view kPromptRow2 = "Kiléphet ha nem ír be semmit!";
constexpr std::string_view kPromptRow3 = "Osztás>>";
constexpr std::string_view kWarning = "A nullával való osztás értelmetlen!";

std::unique_ptr<PtyTerminal> StartLongdiv(PtyOptions options = {}) {
  options.program = LONGDIV_BINARY;
  return std::make_unique<PtyTerminal>(options);
}

bool ShowsPrompt(const PtyTerminal& terminal) {
  return terminal.Row(1) == kPromptRow1 && terminal.Row(2) == kPromptRow2 &&
         terminal.Row(3) == kPromptRow3 && terminal.CursorColumn() == 9 &&
         terminal.CursorRow() == 3;
}

bool WaitForPrompt(PtyTerminal& terminal, PtyTerminal::Duration timeout) {
  return terminal.WaitFor([&] { return ShowsPrompt(terminal); }, timeout);
}

bool ScreenHasText(const PtyTerminal& terminal) {
  for (int row = 1; row <= terminal.Rows(); ++row) {
    if (!terminal.Row(row).empty()) return true;
  }
  return false;
}

// Every glyph of a text at (column, row) in one palette colour; a blank
// shows no colour, so it may have any.
void ExpectColour(const PtyTerminal& terminal, int column, int row, std::string_view text,
                  std::optional<int> index) {
  for (int c = column; c < column + CellCount(text); ++c) {
    if (terminal.Cell(c, row) == " ") continue;
    EXPECT_EQ(terminal.ForegroundIndex(c, row), index) << "column " << c << ", row " << row;
    if (!index) {
      EXPECT_TRUE(terminal.HasDefaultForeground(c, row)) << "column " << c << ", row " << row;
    }
  }
}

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
  // The warning leaves light grey in force.
  ExpectColour(*terminal, 1, 1, kPromptRow1, 7);
}

TEST(TerminalMainCycleTest, DivisionIsWorkedOutAndAKeyBringsThePromptBack) {
  auto terminal = StartLongdiv();
  ASSERT_TRUE(WaitForPrompt(*terminal, kTitleTimeout)) << terminal->Dump();
  ASSERT_TRUE(terminal->Type("172:19\r"));

  constexpr std::string_view kClosing = "A folytatáshoz nyomj meg 1 billentyut!";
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

// Ways out at the prompt. Each must leave the screen as it stands and the
// terminal as it was found, whatever the program changed meanwhile.
struct ExitCase {
  const char* name;
  const char* before;  // a line handled before the one that ends it, if any
  const char* keys;
  ProcessEnd end;
  const char* row3;
};

void PrintTo(const ExitCase& c, std::ostream* out) { *out << c.name; }

class TerminalExitTest : public ::testing::TestWithParam<ExitCase> {};

// Not what a program would set itself: a restore to some fixed "sane" state
// shows up.
void UnusualSettings(termios& settings) {
  settings.c_cc[VERASE] = 0x08;
  settings.c_iflag |= IUTF8;
  settings.c_lflag &= ~static_cast<tcflag_t>(ECHOCTL);
  cfsetspeed(&settings, B9600);
}

TEST_P(TerminalExitTest, LeavesScreenAndTerminalAsFound) {
  const ExitCase& c = GetParam();
  PtyOptions options;
  options.adjustSettings = UnusualSettings;
  auto terminal = StartLongdiv(options);
  ASSERT_TRUE(WaitForPrompt(*terminal, kTitleTimeout)) << terminal->Dump();
  if (*c.before != '\0') {
    ASSERT_TRUE(terminal->Type(c.before));
    ASSERT_TRUE(terminal->WaitFor([&] { return terminal->Row(3) != kPromptRow3; }, kReactTimeout));
    ASSERT_TRUE(WaitForPrompt(*terminal, 4s)) << terminal->Dump();
  }
  ASSERT_TRUE(terminal->Type(c.keys));

  EXPECT_EQ(terminal->WaitForExit(kReactTimeout), c.end) << terminal->Dump();
  EXPECT_EQ(terminal->Row(1), kPromptRow1) << terminal->Dump();
  EXPECT_EQ(terminal->Row(2), kPromptRow2);
  EXPECT_EQ(terminal->Row(3), c.row3);
  EXPECT_EQ(terminal->CursorColumn(), 1);
  EXPECT_EQ(terminal->CursorRow(), 4);
  EXPECT_TRUE(terminal->CursorVisible());
  const std::optional<termios> settings = terminal->Settings();
  ASSERT_TRUE(settings);
  EXPECT_TRUE(SameSettings(*settings, terminal->InitialSettings()))
      << "now:    " << DescribeSettings(*settings)
      << "\nbefore: " << DescribeSettings(terminal->InitialSettings());

  // What the shell writes next: default colour, and wrapping at the edge.
  terminal->FeedScreen("\x1b[20;76Habcdefg");
  EXPECT_EQ(terminal->Text(76, 20, 5), "abcde");
  EXPECT_EQ(terminal->Text(1, 21, 2), "fg");
  ExpectColour(*terminal, 76, 20, "abcde", std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    AtThePrompt, TerminalExitTest,
    ::testing::Values(ExitCase{"EmptyLine", "", "\r", ProcessEnd::Exited(0), "Osztás>>"},
                      ExitCase{"EmptyLineAfterWarning", "abc\r", "\r", ProcessEnd::Exited(0),
                               "Osztás>>"},
                      ExitCase{"CtrlC", "", "\x03", ProcessEnd::Exited(255), "Osztás>>^C"}),
    [](const ::testing::TestParamInfo<ExitCase>& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace longdiv::testing
