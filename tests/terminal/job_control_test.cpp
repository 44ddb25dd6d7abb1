// A stop from outside (SIGTSTP) hands the terminal back as found; SIGCONT
// takes it over again and draws the whole screen anew.
#include <gtest/gtest.h>
#include <termios.h>

#include <csignal>
#include <optional>

#include "support/pty_terminal.h"
#include "terminal/longdiv_session.h"

namespace longdiv::testing {
namespace {

bool IsRaw(const termios& settings) {
  return (settings.c_lflag & (ICANON | ECHO | ISIG)) == 0 && (settings.c_oflag & OPOST) == 0;
}

TEST(TerminalJobControlTest, StopRestoresTheTerminalAndContinueRedrawsWhole) {
  auto terminal = StartLongdiv();
  ASSERT_TRUE(WaitForPrompt(*terminal, kTitleTimeout)) << terminal->Dump();
  ASSERT_TRUE(terminal->Type("12"));
  ASSERT_TRUE(WaitForPrompt(*terminal, kReactTimeout, ':', "12")) << terminal->Dump();

  ASSERT_TRUE(terminal->Signal(SIGTSTP));
  ASSERT_TRUE(terminal->WaitForStop(kReactTimeout));
  EXPECT_TRUE(SettingsAsFound(*terminal));
  EXPECT_TRUE(terminal->CursorVisible());
  // The shell has the terminal meanwhile and writes over the screen.
  terminal->FeedScreen("\x1b[H\x1b[2J\x1b[31m[1]+ Stopped  longdiv\r\n$ fg\r\n");

  ASSERT_TRUE(terminal->Signal(SIGCONT));
  ASSERT_TRUE(terminal->WaitForContinue(kReactTimeout));
  ASSERT_TRUE(WaitForPrompt(*terminal, kReactTimeout, ':', "12")) << terminal->Dump();
  for (int row = 4; row <= 25; ++row) EXPECT_EQ(terminal->Row(row), "") << terminal->Dump();
  ExpectColour(*terminal, 1, 1, kPromptRow1, std::nullopt);
  const std::optional<termios> settings = terminal->Settings();
  ASSERT_TRUE(settings);
  EXPECT_TRUE(IsRaw(*settings)) << DescribeSettings(*settings);

  // The line goes on where it was.
  ASSERT_TRUE(terminal->Type("3:4\r"));
  ASSERT_TRUE(terminal->WaitForText(21, 24, kClosing, kReactTimeout)) << terminal->Dump();
  EXPECT_EQ(terminal->Row(1), "123:4=30,75");
}

}  // namespace
}  // namespace longdiv::testing
