// The screen model keeps, per row, the columns written since the last clear
// and writes runs of glyphs in bulk. A plain cell-by-cell model of the same
// rules, driven with the same random operations, must agree with it cell for
// cell, and no cell outside a row's written columns may differ from blank.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "console/screen.h"

namespace longdiv {
namespace {

// Holds the whole 80 by 25 grid in one row-major array and changes it a byte at a time, so it
// needs no record of which columns were written. Columns and rows count from 1, and the cursor
// fields are public so that the test can compare them directly.
class ReferenceScreen {
 public:
  void Clear() {
    // Blanks take the current foreground, so a clear after SetForeground(12) leaves spaces in
    // colour 12.
    cells_.fill({' ', foreground_, kDefaultColour});
    column_ = row_ = 1;
  }
  void Move(int column, int row) {
    // A move with either coordinate out of range is dropped whole: (80, 26) changes neither field.
    if (column >= 1 && column <= 80 && row >= 1 && row <= 25) column_ = column, row_ = row;
  }
  void SetForeground(std::uint8_t colour) { foreground_ = colour & 0x0F; }
  void Write(unsigned char byte) {
    if (byte == 7) return;
    if (byte == 8) {
      if (column_ > 1) --column_;
      return;
    }
    if (byte == 10) return Down();
    if (byte == 13) {
      column_ = 1;
      return;
    }
    cells_[Index(column_, row_)] = {byte, foreground_, kDefaultColour};
    // The wrap comes with the glyph that fills column 80, not with the next one, so a glyph at
    // (80, 25) scrolls at once.
    if (++column_ > 80) {
      column_ = 1;
      Down();
    }
  }
  const Cell& At(int column, int row) const { return cells_[Index(column, row)]; }
  int column_ = 1;
  int row_ = 1;

 private:
  static std::size_t Index(int column, int row) {
    // (1, 1) gives 0 and (80, 25) gives 24 * 80 + 79 = 1999, the last cell.
    return static_cast<std::size_t>((row - 1) * 80 + column - 1);
  }
  // Leaves column_ alone: a line feed keeps its column, while a wrap has already set column 1.
  void Down() {
    if (row_ < 25) {
      ++row_;
      return;
    }
    // Going forwards, each cell is read before it is overwritten; cell 80, the first of row 2,
    // lands in cell 0.
    for (std::size_t i = 0; i + 80 < cells_.size(); ++i) cells_[i] = cells_[i + 80];
    for (std::size_t i = cells_.size() - 80; i < cells_.size(); ++i) {
      cells_[i] = {' ', foreground_, kDefaultColour};
    }
  }
  std::array<Cell, 2000> cells_{};
  std::uint8_t foreground_ = kDefaultColour;
};

unsigned char RandomByte(std::mt19937& rng) {
  // Mostly glyphs, now and then a control byte of the write rules.
  constexpr unsigned char kControls[] = {7, 8, 10, 13};
  if (rng() % 8 == 0) return kControls[rng() % 4];
  // Yields 32 to 126, which cannot collide with the control bytes.
  return static_cast<unsigned char>(' ' + rng() % 95);
}

TEST(ScreenReference, AgreesCellForCellUnderRandomOperations) {
  // The fixed seed repeats the same operations on every run, so the round and op in a failure
  // message lead back to it.
  std::mt19937 rng(852);
  for (int round = 0; round < 200; ++round) {
    Screen screen;
    ReferenceScreen reference;
    screen.Clear();
    reference.Clear();
    for (int op = 0; op < 300; ++op) {
      switch (rng() % 10) {
        case 0:
          screen.Clear();
          reference.Clear();
          break;
        case 1: {
          const auto colour = static_cast<std::uint8_t>(rng() % 16);
          screen.SetForeground(colour);
          reference.SetForeground(colour);
          break;
        }
        case 2:
        case 3: {
          // Columns 0 to 82 and rows 0 to 27 reach past both edges, which mixes refused moves in
          // with valid ones.
          const int column = static_cast<int>(rng() % 83);
          const int row = static_cast<int>(rng() % 28);
          screen.MoveCursor(column, row);
          reference.Move(column, row);
          break;
        }
        default: {
          // 0 to 89 bytes: empty writes occur, and so do runs longer than a row.
          std::vector<unsigned char> bytes(rng() % 90);
          for (auto& b : bytes) b = RandomByte(rng);
          // The screen gets the bytes either as one span or singly, the reference always singly,
          // so both ways of writing must end in the same state.
          if (rng() % 2 == 0) {
            screen.Write(std::span<const unsigned char>(bytes));
          } else {
            for (const unsigned char b : bytes) screen.Write(b);
          }
          for (const unsigned char b : bytes) reference.Write(b);
        }
      }
      ASSERT_EQ(screen.CursorColumn(), reference.column_) << "round " << round << " op " << op;
      ASSERT_EQ(screen.CursorRow(), reference.row_) << "round " << round << " op " << op;
    }
    for (int row = 1; row <= Screen::kRows; ++row) {
      for (int column = 1; column <= Screen::kColumns; ++column) {
        ASSERT_EQ(screen.At(column, row), reference.At(column, row))
            << "round " << round << " cell " << column << "," << row;
        // Colours were compared just above; here only the glyph must be a space.
        if (column < screen.RowBegin(row) || column > screen.RowEnd(row)) {
          ASSERT_EQ(screen.At(column, row).ch, ' ') << "round " << round << " cell " << column
                                                    << "," << row << " outside the written run";
        }
      }
    }
  }
}

}  // namespace
}  // namespace longdiv
