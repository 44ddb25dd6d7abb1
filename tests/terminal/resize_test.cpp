// A storm of size changes, down to 1x1 and up to 300x100: the program lives
// through it, and once the terminal is 80x25 again it shows its screen whole.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "support/pty_terminal.h"
#include "terminal/longdiv_session.h"

namespace longdiv::testing {
namespace {

// Every cell of the 80x25 screen, the colour of each glyph, and the cursor.
struct Snapshot {
  std::vector<std::string> cells;
  std::vector<std::optional<int>> colours;
  int cursorColumn = 0;
  int cursorRow = 0;
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

Snapshot Take(const PtyTerminal& terminal) {
  Snapshot shot;
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      shot.cells.push_back(terminal.Cell(column, row));
      // A blank shows no colour, so it may have any.
      shot.colours.push_back(shot.cells.back() == " " ? std::nullopt
                                                      : terminal.ForegroundIndex(column, row));
    }
  }
  shot.cursorColumn = terminal.CursorColumn();
  shot.cursorRow = terminal.CursorRow();
  return shot;
}

std::string Difference(const Snapshot& want, const Snapshot& got) {
  std::string out;
  for (std::size_t i = 0; i < want.cells.size(); ++i) {
    if (want.cells[i] == got.cells[i] && want.colours[i] == got.colours[i]) continue;
    out += "(" + std::to_string(i % 80 + 1) + "," + std::to_string(i / 80 + 1) + ") '" +
           want.cells[i] + "'/" + std::to_string(want.colours[i].value_or(-1)) + " shows '" +
           got.cells[i] + "'/" + std::to_string(got.colours[i].value_or(-1)) + "\n";
  }
  if (want.cursorColumn != got.cursorColumn || want.cursorRow != got.cursorRow) {
    out += "cursor " + std::to_string(got.cursorColumn) + "," + std::to_string(got.cursorRow) +
           " instead of " + std::to_string(want.cursorColumn) + "," +
           std::to_string(want.cursorRow) + "\n";
  }
  return out;
}

void Storm(PtyTerminal& terminal) {
  std::mt19937 random(20000831);
  std::uniform_int_distribution<int> columns(1, 300);
  std::uniform_int_distribution<int> rows(1, 100);
  std::uniform_int_distribution<int> pump(0, 3);
  constexpr std::array<std::pair<int, int>, 6> kEdges = {
      {{1, 1}, {300, 100}, {1, 100}, {300, 1}, {79, 24}, {80, 25}}};
  for (int i = 0; i < 400; ++i) {
    const auto [c, r] = i < 2 * static_cast<int>(kEdges.size())
                            ? kEdges[static_cast<std::size_t>(i) % kEdges.size()]
                            : std::pair{columns(random), rows(random)};
    terminal.Resize(c, r);
    // Now and then let the program's output through, as a terminal would.
    if (pump(random) == 0) terminal.WaitFor([] { return false; }, 1ms);
  }
  terminal.Resize(2, 2);
  terminal.Resize(80, 25);
}

TEST(TerminalResizeTest, StormOfSizesEndsWithTheScreenWhole) {
  auto terminal = StartLongdiv();
  ASSERT_TRUE(WaitForPrompt(*terminal, kTitleTimeout)) << terminal->Dump();
  ASSERT_TRUE(terminal->Type("abc\r"));
  ASSERT_TRUE(terminal->WaitForText(25, 10, kWarning, kReactTimeout)) << terminal->Dump();
  ASSERT_TRUE(WaitForPrompt(*terminal, 4s)) << terminal->Dump();
  ASSERT_TRUE(terminal->Type("172:19\r"));
  ASSERT_TRUE(terminal->WaitForText(21, 24, kClosing, kReactTimeout)) << terminal->Dump();
  const Snapshot division = Take(*terminal);

  Storm(*terminal);

  EXPECT_TRUE(terminal->WaitFor([&] { return Take(*terminal) == division; }, kReactTimeout))
      << Difference(division, Take(*terminal)) << terminal->Dump();
  ASSERT_FALSE(terminal->WaitForExit(0ms)) << "ended in the storm";

  // And on it goes: the key ends the closing wait, the prompt takes a line.
  ASSERT_TRUE(terminal->Type("x"));
  ASSERT_TRUE(WaitForPrompt(*terminal, kReactTimeout)) << terminal->Dump();
  Storm(*terminal);
  ASSERT_TRUE(terminal->Type("5:2"));
  EXPECT_TRUE(WaitForPrompt(*terminal, kReactTimeout, ':', "5:2")) << terminal->Dump();
  for (int row = 4; row <= 25; ++row) EXPECT_EQ(terminal->Row(row), "") << terminal->Dump();
}

}  // namespace
}  // namespace longdiv::testing
