/*
 * Pins down the screen's rules one at a time through its public calls. Each case starts from a
 * fresh Screen, places the cursor, writes bytes and then reads back cells, row texts, the cursor
 * or the scroll and bell counts. Positions count from 1, with (1,1) at the top left and (80,25) at
 * the bottom right. Most edge cases turn on what happens when the cursor leaves column 80 or row
 * 25.
 */
#include "console/screen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "support/screen_text.h"

namespace longdiv {
namespace {

using testing::RowText;

// Sends the bytes singly, so these tests go through the one-byte Write and not the one that takes
// a span.
void WriteAll(Screen& screen, std::string_view bytes) {
  for (char c : bytes) screen.Write(static_cast<unsigned char>(c));
}

void ExpectCursor(const Screen& screen, int column, int row) {
  EXPECT_EQ(screen.CursorColumn(), column);
  EXPECT_EQ(screen.CursorRow(), row);
}

TEST(ScreenTest, ClearBlanksEveryCellInTheCurrentColourAndHomesTheCursor) {
  Screen screen;
  WriteAll(screen, "junk");
  screen.MoveCursor(40, 20);
  screen.SetForeground(12);
  screen.Clear();
  ExpectCursor(screen, 1, 1);
  // The colour was set to 12 after "junk" was written, so the blanks must take the colour current
  // at the clear, not that of the old text.
  const Cell blank{' ', 12, screen.Background()};
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int column = 1; column <= Screen::kColumns; ++column) {
      ASSERT_EQ(screen.At(column, row), blank) << column << "," << row;
    }
  }
}

TEST(ScreenTest, EveryByteButTheFourControlsShowsItsGlyph) {
  for (int b = 0; b < 256; ++b) {
    if (b == 7 || b == 8 || b == 10 || b == 13) continue;
    Screen screen;
    screen.SetForeground(7);
    // Column 10 is far from the edge, so a glyph moves the cursor to 11 with no wrap to confuse
    // the result.
    screen.MoveCursor(10, 5);
    screen.Write(static_cast<unsigned char>(b));
    EXPECT_EQ(screen.At(10, 5), (Cell{static_cast<unsigned char>(b), 7, screen.Background()}))
        << "byte " << b;
    ExpectCursor(screen, 11, 5);
  }
}

TEST(ScreenTest, ControlBytesMoveTheCursorOrRingAndWriteNoCell) {
  const struct {
    unsigned char byte;
    int column, row;  // the cursor afterwards, starting from (10,5)
    std::uint32_t bells;
  } cases[] = {
      {7, 10, 5, 1},   // a beep, the cursor stays
      {8, 9, 5, 0},    // one column left
      {10, 10, 6, 0},  // one row down, same column
      {13, 1, 5, 0},   // column 1
  };
  for (const auto& c : cases) {
    Screen screen;
    WriteAll(screen, "abcdefghijklmnopqrstuvwxyz");
    screen.MoveCursor(10, 5);
    // A copy taken before the control byte; comparing every row with it shows that no glyph
    // appeared or vanished anywhere.
    const Screen before = screen;
    screen.Write(c.byte);
    ExpectCursor(screen, c.column, c.row);
    EXPECT_EQ(screen.Bells(), c.bells) << "byte " << int{c.byte};
    for (int row = 1; row <= Screen::kRows; ++row) {
      EXPECT_EQ(RowText(screen, row), RowText(before, row)) << "byte " << int{c.byte};
    }
  }
}

TEST(ScreenTest, BackspaceStopsAtColumnOne) {
  Screen screen;
  screen.MoveCursor(1, 4);
  // Already at the left edge, so the cursor neither goes to column 0 nor back to the end of row 3.
  screen.Write(8);
  ExpectCursor(screen, 1, 4);
}

TEST(ScreenTest, WritingInColumn80WrapsToTheNextRow) {
  Screen screen;
  screen.MoveCursor(79, 3);
  // x lands in column 79 and y in column 80, which wraps; z then takes (1,4) and leaves the cursor
  // at column 2.
  WriteAll(screen, "xyz");
  EXPECT_EQ(screen.At(79, 3).ch, 'x');
  EXPECT_EQ(screen.At(80, 3).ch, 'y');
  EXPECT_EQ(screen.At(1, 4).ch, 'z');
  ExpectCursor(screen, 2, 4);
  EXPECT_EQ(screen.Scrolls(), 0u);
}

TEST(ScreenTest, CharacterAtTheLastCellScrollsAtOnce) {
  Screen screen;
  // Gives each row its own label, so that a scroll by one row shows as "row2" at the top.
  for (int row = 1; row <= Screen::kRows; ++row) {
    screen.MoveCursor(1, row);
    WriteAll(screen, "row" + std::to_string(row));
  }
  screen.SetForeground(12);
  screen.MoveCursor(80, 25);
  screen.Write('!');

  EXPECT_EQ(screen.Scrolls(), 1u);
  ExpectCursor(screen, 1, 25);
  EXPECT_EQ(RowText(screen, 1), "row2");
  EXPECT_EQ(RowText(screen, 23), "row24");
  // "row25" fills columns 1 to 5, 74 spaces fill 6 to 79, and the "!" keeps column 80 while its
  // row moves up.
  EXPECT_EQ(RowText(screen, 24), "row25" + std::string(74, ' ') + "!");
  // The row that scrolls in takes the foreground current at that moment, 12, although the labels
  // were written in the earlier colour.
  for (int column = 1; column <= Screen::kColumns; ++column) {
    ASSERT_EQ(screen.At(column, 25), (Cell{' ', 12, screen.Background()})) << column;
  }
}

TEST(ScreenTest, LineFeedOnTheLastRowScrollsAndKeepsTheColumn) {
  Screen screen;
  screen.MoveCursor(1, 25);
  WriteAll(screen, "bottom");
  screen.Write(10);
  EXPECT_EQ(screen.Scrolls(), 1u);
  // "bottom" fills columns 1 to 6, so the cursor stood at 7 and stays there.
  ExpectCursor(screen, 7, 25);
  EXPECT_EQ(RowText(screen, 24), "bottom");
  EXPECT_EQ(RowText(screen, 25), "");
}

TEST(ScreenTest, WritingAtTheEndOfRow24DoesNotScroll) {
  Screen screen;
  screen.MoveCursor(80, 24);
  // The wrap goes on to row 25, which exists, so nothing has to scroll.
  screen.Write('x');
  EXPECT_EQ(screen.Scrolls(), 0u);
  ExpectCursor(screen, 1, 25);
  EXPECT_EQ(screen.At(80, 24).ch, 'x');
}

TEST(ScreenTest, MovesOutsideTheScreenAreIgnored) {
  const struct {
    // Pairs such as (80,26) have one valid coordinate; it must not be applied on its own.
    int column, row;
  } outside[] = {{0, 1},   {1, 0},     {0, 0},   {81, 1}, {1, 26},
                 {81, 26}, {255, 255}, {80, 26}, {81, 25}};
  for (const auto& m : outside) {
    Screen screen;
    screen.MoveCursor(30, 12);
    screen.MoveCursor(m.column, m.row);
    ExpectCursor(screen, 30, 12);
  }
  // The two extreme corners are still inside, so the limits themselves are accepted.
  Screen screen;
  screen.MoveCursor(80, 25);
  ExpectCursor(screen, 80, 25);
  screen.MoveCursor(1, 1);
  ExpectCursor(screen, 1, 1);
}

TEST(ScreenTest, ForegroundChangesOnlyWhatIsWrittenAfterwards) {
  Screen screen;
  screen.Write('a');
  screen.SetForeground(12);
  screen.Write('b');
  EXPECT_EQ(screen.At(1, 1).foreground, kDefaultColour);
  EXPECT_EQ(screen.At(2, 1).foreground, 12);
  EXPECT_EQ(screen.At(2, 1).background, screen.At(1, 1).background);
}

}  // namespace
}  // namespace longdiv
