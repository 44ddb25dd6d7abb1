// What arrives at the keyboard, however slowly or quickly: nothing of an
// escape sequence lands in the line, and nothing typed is lost.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>

#include "support/pty_terminal.h"
#include "terminal/longdiv_session.h"

namespace longdiv::testing {
namespace {

using Clock = std::chrono::steady_clock;

// Longer than the Esc timeout (50 ms), as over a slow link.
constexpr auto kSlowGap = 90ms;

TEST(TerminalInputTest, SlowEscapeSequencesLeaveNoStrayCharacters) {
  auto terminal = StartLongdiv();
  ASSERT_TRUE(WaitForPrompt(*terminal, kTitleTimeout)) << terminal->Dump();
  ASSERT_TRUE(terminal->Type("12"));
  ASSERT_TRUE(WaitForPrompt(*terminal, kReactTimeout, ':', "12")) << terminal->Dump();

  for (const std::string_view key : {"\x1b[A", "\x1b[1;5C", "\x1bOP", "\x1b[15~", "\x1b[[A"}) {
    for (const char byte : key) {
      ASSERT_TRUE(terminal->Type(std::string_view(&byte, 1)));
      terminal->WaitFor([] { return false; }, kSlowGap);
    }
  }
  ASSERT_TRUE(terminal->Type("3"));

  // The first ESC, on its own for so long, was the Esc key: the line is erased.
  EXPECT_TRUE(WaitForPrompt(*terminal, kReactTimeout, ':', "3")) << terminal->Dump();
}

// Each digit is followed by text that is typed and erased again; a byte lost
// anywhere shows in the line. Not behind the last digit, where the line is
// full, nor where the text would wrap: an erase never goes back up a row.
std::string Burst(std::string& line) {
  constexpr std::string_view kTypedAndErased = "y\x7f\xc5\x91\x7f\x1b[D";
  constexpr int kWrapsAfter = 70;  // the digit in column 79
  std::string burst;
  for (int i = 0; i < 126; ++i) {
    const char digit = static_cast<char>('0' + (i * 7) % 10);
    line += digit;
    burst += digit;
    if (i == kWrapsAfter || i == 125) continue;
    for (int k = 0; k < 9; ++k) burst += kTypedAndErased;
  }
  // Past the 126 characters a line holds.
  burst.append(10000 - burst.size(), 'z');
  return burst;
}

TEST(TerminalInputTest, BurstOfTenThousandBytesIsTakenWhole) {
  auto terminal = StartLongdiv();
  ASSERT_TRUE(WaitForPrompt(*terminal, kTitleTimeout)) << terminal->Dump();
  std::string line;
  const std::string burst = Burst(line);
  ASSERT_EQ(burst.size(), 10000u);

  const auto typed = Clock::now();
  ASSERT_TRUE(terminal->Type(burst, 20s));
  const std::string row3 = std::string(kPromptRow3) + line.substr(0, 72);
  ASSERT_TRUE(terminal->WaitFor(
      [&] {
        return terminal->Row(3) == row3 && terminal->Row(4) == line.substr(72) &&
               terminal->CursorColumn() == 55 && terminal->CursorRow() == 4;
      },
      20s))
      << terminal->Dump();
  // Some 6,700 keys, most of them echoed: well under a second when each
  // costs the same, far more if each cost grew with what came before.
  EXPECT_LT(Clock::now() - typed, 10s);

  // Still editing the same full line.
  ASSERT_TRUE(terminal->Type("\x7f"));
  EXPECT_TRUE(
      terminal->WaitFor([&] { return terminal->Row(4) == line.substr(72, 53); }, kReactTimeout))
      << terminal->Dump();
}

}  // namespace
}  // namespace longdiv::testing
