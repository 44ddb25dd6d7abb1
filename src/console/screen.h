// The 80x25 text screen model: cells, colours and cursor, with the PC's
// write, wrap, scroll and move rules. Pure: no I/O.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

namespace longdiv {

// PC colour 0..15 (foreground) or 0..7 (background), or the terminal's own.
inline constexpr std::uint8_t kDefaultColour = 0xFF;

// The PC colours the program picks, by name. Light grey is the PC's normal
// text colour, which a terminal shows as its own foreground.
namespace colour {
inline constexpr std::uint8_t kLightGrey = 7;
inline constexpr std::uint8_t kLightRed = 12;
}  // namespace colour

struct Cell {
  unsigned char ch = ' ';
  std::uint8_t foreground = kDefaultColour;
  std::uint8_t background = kDefaultColour;
  friend constexpr bool operator==(const Cell&, const Cell&) = default;
};
// Rows of cells are compared with memcmp.
static_assert(std::has_unique_object_representations_v<Cell>);

class Screen {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;

  // All cells blank in the current colour, cursor at (1,1).
  void Clear();
  // Outside 1..80, 1..25 nothing changes.
  void MoveCursor(int column, int row) {
    if (column < 1 || column > kColumns || row < 1 || row > kRows) return;
    column_ = column;
    row_ = row;
  }
  void SetForeground(std::uint8_t colour);
  // One byte by the PC rules: 7 rings, 8 steps left, 10 goes down, 13 goes
  // to column 1, anything else shows its glyph and moves on.
  void Write(unsigned char byte);
  // The bytes one after another, as Write takes them. The usual case, a few
  // glyphs that stay on the row, is inline: a division writes little else.
  void Write(std::span<const unsigned char> bytes) {
    if (FitsOnRow(bytes) && AllGlyphs(bytes)) return StoreRun(bytes);
    WriteEach(bytes);
  }
  // Bytes that hold none of 7, 8, 10, 13 (digits, say): the same, quicker.
  void WriteGlyphs(std::span<const unsigned char> glyphs) {
    if (FitsOnRow(glyphs)) return StoreRun(glyphs);
    WriteEach(glyphs);
  }

  int CursorColumn() const { return column_; }
  int CursorRow() const { return row_; }
  std::uint8_t Foreground() const { return foreground_; }
  std::uint8_t Background() const { return background_; }
  // Where a cell lies in an array of the screen's cells, row by row: the
  // cells of a row side by side, column 1 first.
  static constexpr std::size_t Index(int column, int row) {
    return static_cast<std::size_t>((row - 1) * kColumns + (column - 1));
  }
  const Cell& At(int column, int row) const { return cells_[Index(column, row)]; }

  // Counters a device reads to catch up: bells rung, rows scrolled.
  std::uint32_t Bells() const { return bells_; }
  std::uint32_t Scrolls() const { return scrolls_; }
  // Every cell of the row left of RowBegin (1..81) and right of RowEnd
  // (0..80) is a space: nothing has been written there since the row was
  // last blanked. Begin > end where nothing has.
  int RowBegin(int row) const { return written_[static_cast<std::size_t>(row)].begin; }
  int RowEnd(int row) const { return written_[static_cast<std::size_t>(row)].end; }

 private:
  // The columns of a row written since it was blanked.
  struct Written {
    std::uint8_t begin = kColumns + 1;
    std::uint8_t end = 0;
    void Add(int first, int last) {
      if (first < begin) begin = static_cast<std::uint8_t>(first);
      if (last > end) end = static_cast<std::uint8_t>(last);
    }
  };

  static constexpr bool IsGlyph(unsigned char byte) {
    return byte != 7 && byte != 8 && byte != 10 && byte != 13;
  }
  static bool AllGlyphs(std::span<const unsigned char> bytes) {
    bool all = true;
    for (const unsigned char b : bytes) all = all && IsGlyph(b);
    return all;
  }
  bool FitsOnRow(std::span<const unsigned char> bytes) const {
    return bytes.size() <= kColumns && static_cast<int>(bytes.size()) < kColumns - column_;
  }
  // Glyphs from the cursor on that fit on the row; the cursor may end up
  // just past the last column, which the caller deals with.
  void StoreRun(std::span<const unsigned char> glyphs) {
    // Locals: a store through unsigned char may alias any member.
    const std::uint8_t foreground = foreground_;
    const std::uint8_t background = background_;
    Cell* cells = &cells_[Index(column_, row_)];
    for (const unsigned char b : glyphs) *cells++ = {b, foreground, background};
    const int first = column_;
    column_ += static_cast<int>(glyphs.size());
    written_[static_cast<std::size_t>(row_)].Add(first, column_ - 1);
  }
  void WriteEach(std::span<const unsigned char> bytes);
  void LineDown();
  Cell Blank() const { return {' ', foreground_, background_}; }

  std::array<Cell, kColumns * kRows> cells_{};
  // Outside each row's written columns every cell equals blanked_: so a
  // clear in the same colours only blanks what was written, and a batch
  // print looks at no more of a row.
  std::array<Written, kRows + 1> written_{};
  Cell blanked_{};
  std::array<Cell, kColumns> blankRow_{};  // blanked_ all along
  int column_ = 1;
  int row_ = 1;
  std::uint8_t foreground_ = kDefaultColour;
  std::uint8_t background_ = kDefaultColour;
  std::uint32_t bells_ = 0;
  std::uint32_t scrolls_ = 0;
};

}  // namespace longdiv
