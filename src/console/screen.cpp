/*
 * Turns console bytes into changes of the cell grid. Write takes one byte; WriteEach cuts longer
 * input into stretches for StoreRun and leaves what lies between them to Write. Both paths keep
 * written_ in step with the cells, and Clear relies on that to blank only the columns in use.
 */
#include "console/screen.h"

#include <algorithm>

namespace longdiv {

void Screen::Clear() {
  const Cell blank = Blank();
  if (blank == blanked_) {
    for (int row = 1; row <= kRows; ++row) {
      const Written w = written_[static_cast<std::size_t>(row)];
      if (w.begin > w.end) continue;
      // With columns 5 to 7 written, 7 - 5 + 1 = 3 blanks go over them.
      std::copy_n(blankRow_.begin(), w.end - w.begin + 1, cells_.begin() + Index(w.begin, row));
    }
  } else {
    cells_.fill(blank);
    blanked_ = blank;
    blankRow_.fill(blank);
  }
  written_.fill({});
  column_ = 1;
  row_ = 1;
}

void Screen::SetForeground(std::uint8_t colour) { foreground_ = colour & 0x0F; }

void Screen::LineDown() {
  if (row_ < kRows) {
    ++row_;
    return;
  }
  std::copy(cells_.begin() + kColumns, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kColumns, cells_.end(), Blank());
  // Rows count from 1, so slot 0 is skipped and row 2's range moves to slot 1 with its cells.
  std::copy(written_.begin() + 2, written_.end(), written_.begin() + 1);
  written_[kRows] = {};
  // A new row in other colours than the cleared ones counts as written.
  if (Blank() != blanked_) written_[kRows] = {1, kColumns};
  ++scrolls_;
}

void Screen::Write(unsigned char byte) {
  switch (byte) {
    case 7:
      ++bells_;
      return;
    case 8:
      if (column_ > 1) --column_;
      return;
    case 10:
      LineDown();
      return;
    case 13:
      column_ = 1;
      return;
    default:
      StoreRun(std::span(&byte, 1));
      if (column_ > kColumns) {
        column_ = 1;
        LineDown();
      }
  }
}

// In runs of glyphs that stay left of the last column; the rest by the
// single-byte rules.
void Screen::WriteEach(std::span<const unsigned char> bytes) {
  while (!bytes.empty()) {
    // Column 80 is left to Write, which wraps: at column 78 room is 2, so 78 and 79 are filled
    // here.
    const auto room = static_cast<std::size_t>(kColumns - column_);
    std::size_t run = 0;
    while (run < room && run < bytes.size() && IsGlyph(bytes[run])) ++run;
    if (run > 0) StoreRun(bytes.first(run));
    if (run == bytes.size()) return;
    Write(bytes[run]);
    bytes = bytes.subspan(run + 1);
  }
}

}  // namespace longdiv
