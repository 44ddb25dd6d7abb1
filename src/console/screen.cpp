#include "console/screen.h"

#include <algorithm>

namespace longdiv {

void Screen::Clear() {
  cells_.fill(Blank());
  column_ = 1;
  row_ = 1;
}

void Screen::MoveCursor(int column, int row) {
  if (column < 1 || column > kColumns || row < 1 || row > kRows) return;
  column_ = column;
  row_ = row;
}

void Screen::SetForeground(std::uint8_t colour) { foreground_ = colour & 0x0F; }

void Screen::LineDown() {
  if (row_ < kRows) {
    ++row_;
    return;
  }
  std::copy(cells_.begin() + kColumns, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kColumns, cells_.end(), Blank());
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
      cells_[Index(column_, row_)] = {byte, foreground_, background_};
      if (column_ < kColumns) {
        ++column_;
      } else {
        column_ = 1;
        LineDown();
      }
  }
}

}  // namespace longdiv
