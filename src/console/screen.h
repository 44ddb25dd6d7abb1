// The 80x25 text screen model: cells, colours and cursor, with the PC's
// write, wrap, scroll and move rules. Pure: no I/O.
#pragma once

#include <array>
#include <cstdint>

namespace longdiv {

// PC colour 0..15 (foreground) or 0..7 (background), or the terminal's own.
inline constexpr std::uint8_t kDefaultColour = 0xFF;

struct Cell {
  unsigned char ch = ' ';
  std::uint8_t foreground = kDefaultColour;
  std::uint8_t background = kDefaultColour;
  friend constexpr bool operator==(const Cell&, const Cell&) = default;
};

class Screen {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;

  // All cells blank in the current colour, cursor at (1,1).
  void Clear();
  // Outside 1..80, 1..25 nothing changes.
  void MoveCursor(int column, int row);
  void SetForeground(std::uint8_t colour);
  // One byte by the PC rules: 7 rings, 8 steps left, 10 goes down, 13 goes
  // to column 1, anything else shows its glyph and moves on.
  void Write(unsigned char byte);

  int CursorColumn() const { return column_; }
  int CursorRow() const { return row_; }
  std::uint8_t Foreground() const { return foreground_; }
  std::uint8_t Background() const { return background_; }
  const Cell& At(int column, int row) const { return cells_[Index(column, row)]; }

  // Counters a device reads to catch up: bells rung, rows scrolled.
  std::uint32_t Bells() const { return bells_; }
  std::uint32_t Scrolls() const { return scrolls_; }

 private:
  static std::size_t Index(int column, int row) {
    return static_cast<std::size_t>((row - 1) * kColumns + (column - 1));
  }
  void LineDown();
  Cell Blank() const { return {' ', foreground_, background_}; }

  std::array<Cell, kColumns * kRows> cells_{};
  int column_ = 1;
  int row_ = 1;
  std::uint8_t foreground_ = kDefaultColour;
  std::uint8_t background_ = kDefaultColour;
  std::uint32_t bells_ = 0;
  std::uint32_t scrolls_ = 0;
};

}  // namespace longdiv
