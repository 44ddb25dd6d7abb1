// Just enough of a VT terminal, in memory, to replay what the renderer
// writes and check it against the screen model.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace longdiv::testing {

// Just enough of a VT terminal to replay the renderer's output: autowrap off,
// UTF-8, the sequences the renderer claims to use, and a note of anything it
// should never do (leave the screen, scroll unasked, send the unknown).
class FakeTerminal {
 public:
  // One screen position: the whole UTF-8 sequence of its character and its colours as SGR codes,
  // where 39 and 49 mean the defaults.
  struct Cell {
    std::string glyph = " ";
    int fg = 39;
    int bg = 49;
  };

  FakeTerminal(int columns, int rows) { Resize(columns, rows); }

  // Every cell is overwritten, so whatever the renderer does not repaint afterwards stays visible
  // as "#". The cursor is only pulled back inside the new size.
  void Resize(int columns, int rows) {
    columns_ = columns;
    rows_ = rows;
    cells_.assign(static_cast<std::size_t>(columns * rows), Cell{"#", 39, 49});  // old junk
    if (!regionSet_) bottom_ = rows;
    cursorColumn = std::min(cursorColumn, columns);
    cursorRow = std::min(cursorRow, rows);
  }

  // Colours, cursor and region last from call to call, but a half-read sequence does not: each
  // call must end on a whole character or escape sequence.
  void Feed(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) i = Step(bytes, i);
  }

  const Cell& At(int column, int row) const { return cells_[Index(column, row)]; }
  int cursorColumn = 1;
  int cursorRow = 1;
  int bells = 0;
  std::vector<std::string> faults;

 private:
  std::size_t Index(int column, int row) const {
    // Columns and rows count from 1: with 80 columns, column 3 of row 2 is cell (2 - 1) * 80 + 3 -
    // 1 = 82.
    return static_cast<std::size_t>((row - 1) * columns_ + column - 1);
  }
  void Fault(const std::string& what) { faults.push_back(what); }
  // Erased cells take the current background but the default foreground, as on terminals that
  // erase with the background colour.
  void Blank(int column, int row) { cells_[Index(column, row)] = {" ", 39, bg_}; }

  // A position outside is noted as a fault and then clamped, so that later writes still index a
  // real cell.
  void Move(int column, int row) {
    if (column < 1 || column > columns_ || row < 1 || row > rows_) {
      Fault("cursor outside at " + std::to_string(column) + "," + std::to_string(row));
    }
    cursorColumn = std::clamp(column, 1, columns_);
    cursorRow = std::clamp(row, 1, rows_);
  }

  // Above the bottom margin only the cursor moves. On it the rows shift and the cursor stays: with
  // region 2 to 4, row 3 goes to 2, row 4 to 3, and row 4 is blanked. The copy must run from the
  // top down, or one row would be repeated over the others.
  void LineFeed() {
    if (cursorRow != bottom_) return Move(cursorColumn, cursorRow + 1);
    if (!regionSet_) Fault("scroll without a region");
    for (int r = top_; r < bottom_; ++r) {
      for (int c = 1; c <= columns_; ++c) cells_[Index(c, r)] = cells_[Index(c, r + 1)];
    }
    for (int c = 1; c <= columns_; ++c) Blank(c, bottom_);
  }

  // Handles one character or sequence starting at i and returns the index just after it.
  std::size_t Step(std::string_view b, std::size_t i) {
    const auto c = static_cast<unsigned char>(b[i]);
    if (c == '\x1b') return Escape(b, i + 1);
    if (c == '\r') cursorColumn = 1;
    if (c == '\n') LineFeed();
    if (c == '\b' && cursorColumn > 1) --cursorColumn;
    if (c == '\a') ++bells;
    if (c < 0x20 && c != '\r' && c != '\n' && c != '\b' && c != '\a') Fault("control byte");
    if (c < 0x20) return i + 1;
    // The lead byte gives the length: 0xC5 starts two bytes, 0xE2 three. Each character fills one
    // column.
    std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    cells_[Index(cursorColumn, cursorRow)] = {std::string(b.substr(i, n)), fg_, bg_};
    // At the last column the cursor stays put, so the next character overwrites that cell; this is
    // autowrap off.
    if (cursorColumn < columns_) ++cursorColumn;
    return i + n;
  }

  std::size_t Escape(std::string_view b, std::size_t i) {
    if (i >= b.size() || b[i] != '[') {
      Fault("unknown escape");
      return i;
    }
    ++i;
    const bool priv = i < b.size() && b[i] == '?';
    if (priv) ++i;
    std::vector<int> p;
    std::string num;
    for (; i < b.size() && (std::isdigit(static_cast<unsigned char>(b[i])) || b[i] == ';'); ++i) {
      if (b[i] == ';') {
        p.push_back(num.empty() ? 0 : std::stoi(num));
        num.clear();
      } else {
        num += b[i];
      }
    }
    // The last number has no semicolon after it, so it is added here. This also keeps p from being
    // empty: "5;10" gives 5 and 10, no digits at all give a single 0.
    p.push_back(num.empty() ? 0 : std::stoi(num));
    if (i >= b.size()) {
      Fault("cut sequence");
      return i;
    }
    Csi(b[i], p, priv);
    return i + 1;
  }

  void Csi(char final, const std::vector<int>& p, bool priv) {
    // A missing or zero count means 1 for the cursor moves; J, r and m need the real zero and read
    // p directly.
    const int n = std::max(p[0], 1);
    if (priv) return;  // ?7h, ?25h: modes the fake need not keep
    switch (final) {
      case 'H':
        // The sequence names the row first: "5;10H" moves to column 10 of row 5.
        return Move(p.size() > 1 ? std::max(p[1], 1) : 1, n);
      case 'A':
        return Move(cursorColumn, cursorRow - n);
      case 'B':
        return Move(cursorColumn, cursorRow + n);
      case 'C':
        return Move(cursorColumn + n, cursorRow);
      case 'D':
        return Move(cursorColumn - n, cursorRow);
      case 'J':
        // All of it, or from the cursor on.
        if (p[0] != 2 && p[0] != 0) Fault("ED " + std::to_string(p[0]));
        for (int r = p[0] == 2 ? 1 : cursorRow; r <= rows_; ++r) {
          const int from = p[0] == 0 && r == cursorRow ? cursorColumn : 1;
          for (int c = from; c <= columns_; ++c) Blank(c, r);
        }
        return;
      case 'K':
        for (int c = cursorColumn; c <= columns_; ++c) Blank(c, cursorRow);
        return;
      case 'r':
        // Without numbers the region is dropped and the margins return to the whole screen. Either
        // way the cursor goes home.
        regionSet_ = p[0] != 0;
        top_ = regionSet_ ? p[0] : 1;
        bottom_ = regionSet_ ? std::min(p[1], rows_) : rows_;
        return Move(1, 1);
      case 'm':
        // Codes apply from left to right: "0;31;44" resets, then sets foreground 31 and background
        // 44. Codes outside these ranges change nothing.
        for (const int code : p) {
          if (code == 0) {
            fg_ = 39;
            bg_ = 49;
          }
          if ((code >= 30 && code <= 39) || (code >= 90 && code <= 97)) fg_ = code;
          if ((code >= 40 && code <= 49) || (code >= 100 && code <= 107)) bg_ = code;
        }
        return;
      default:
        Fault(std::string("unknown CSI ") + final);
    }
  }

  int columns_ = 0;
  int rows_ = 0;
  int fg_ = 39;
  int bg_ = 49;
  int top_ = 1;
  int bottom_ = 1;
  // Has to be false before the constructor's body calls Resize, which then sets bottom_ to the
  // last row.
  bool regionSet_ = false;
  std::vector<Cell> cells_;
};

}  // namespace longdiv::testing
