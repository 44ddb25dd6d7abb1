// Starting longdiv in a pseudo-terminal and knowing its screens: what the
// terminal tests share.
#pragma once

#include <gtest/gtest.h>
#include <termios.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "support/pty_terminal.h"

namespace longdiv::testing {

using namespace std::chrono_literals;

// The title alone stands for 3 s; the rest is room for a loaded machine.
inline constexpr auto kTitleTimeout = 8s;
inline constexpr auto kReactTimeout = 3s;

inline constexpr std::string_view kPromptRow1 = "Addja meg a kiszámítandó osztást! pl. \"172:19\"";
inline constexpr std::string_view kPromptRow2 = "Kiléphet ha nem ír be semmit!";
inline constexpr std::string_view kPromptRow3 = "Osztás>>";
inline constexpr std::string_view kWarning = "A nullával való osztás értelmetlen!";
inline constexpr std::string_view kClosing = "A folytatáshoz nyomj meg 1 billentyut!";

// The prompt's first row, its example written with the sign.
inline std::string PromptRow1(char sign) {
  std::string row(kPromptRow1);
  row[row.size() - 4] = sign;
  return row;
}

inline std::unique_ptr<PtyTerminal> StartLongdiv(PtyOptions options = {}) {
  options.program = LONGDIV_BINARY;
  return std::make_unique<PtyTerminal>(options);
}

// The prompt with `typed` in its line and the cursor behind it (a line that
// fits on row 3).
inline bool ShowsPrompt(const PtyTerminal& terminal, char sign = ':', std::string_view typed = "") {
  return terminal.Row(1) == PromptRow1(sign) && terminal.Row(2) == kPromptRow2 &&
         terminal.Row(3) == std::string(kPromptRow3) + std::string(typed) &&
         terminal.CursorColumn() == 9 + CellCount(typed) && terminal.CursorRow() == 3;
}

inline bool WaitForPrompt(PtyTerminal& terminal, PtyTerminal::Duration timeout, char sign = ':',
                          std::string_view typed = "") {
  return terminal.WaitFor([&] { return ShowsPrompt(terminal, sign, typed); }, timeout);
}

inline bool ScreenHasText(const PtyTerminal& terminal) {
  for (int row = 1; row <= terminal.Rows(); ++row) {
    if (!terminal.Row(row).empty()) return true;
  }
  return false;
}

// Every glyph of a text at (column, row) in one palette colour; a blank
// shows no colour, so it may have any.
inline void ExpectColour(const PtyTerminal& terminal, int column, int row, std::string_view text,
                         std::optional<int> index) {
  for (int c = column; c < column + CellCount(text); ++c) {
    if (terminal.Cell(c, row) == " ") continue;
    EXPECT_EQ(terminal.ForegroundIndex(c, row), index) << "column " << c << ", row " << row;
    if (!index) {
      EXPECT_TRUE(terminal.HasDefaultForeground(c, row)) << "column " << c << ", row " << row;
    }
  }
}

// The terminal's settings are those it had before the program started.
inline ::testing::AssertionResult SettingsAsFound(const PtyTerminal& terminal) {
  const std::optional<termios> settings = terminal.Settings();
  if (!settings) return ::testing::AssertionFailure() << "the settings cannot be read";
  if (SameSettings(*settings, terminal.InitialSettings())) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "now:    " << DescribeSettings(*settings)
         << "\nbefore: " << DescribeSettings(terminal.InitialSettings());
}

}  // namespace longdiv::testing
