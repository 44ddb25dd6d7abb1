#include "vt/vt_renderer.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace longdiv {
namespace {

// PC colour order (blue before red) to ANSI order (red before blue).
constexpr std::array<int, 8> kAnsiOrder = {0, 4, 2, 6, 1, 5, 3, 7};

int ColourCode(std::uint8_t colour, int normalBase, int brightBase, int defaultCode) {
  if (colour == kDefaultColour) return defaultCode;
  const auto c = static_cast<std::size_t>(colour & 0x0F);
  return (c < 8 ? normalBase : brightBase) + kAnsiOrder[c & 7];
}

constexpr Cell kBlank{' ', kDefaultColour, kDefaultColour};
constexpr std::string_view kEsc = "\x1b[";
// Plain characters are a cheaper move than CUF only over a few bytes.
constexpr std::size_t kMaxOverwrite = 8;
// Erasing a row's tail pays off over this many changed cells.
constexpr int kMinErase = 4;

}  // namespace

VtRenderer::VtRenderer(const GlyphTable& glyphs) : glyphs_(glyphs) {
  for (std::size_t b = 0; b < blank_.size(); ++b) {
    blank_[b] = glyphs[static_cast<unsigned char>(b)] == " ";
  }
}

void VtRenderer::SetSize(int columns, int rows) {
  columns = std::max(columns, 1);
  rows = std::max(rows, 1);
  if (columns == columns_ && rows == rows_) return;
  columns_ = columns;
  rows_ = rows;
  valid_ = false;
}

int VtRenderer::VisibleColumns() const { return std::min(columns_, Screen::kColumns); }
int VtRenderer::VisibleRows() const { return std::min(rows_, Screen::kRows); }

// A cell as it looks: a blank shows no foreground. The PC's normal light
// grey is the terminal's own foreground, readable on light themes too.
Cell VtRenderer::Shown(const Cell& cell) const {
  if (blank_[cell.ch]) return {' ', kDefaultColour, cell.background};
  if (cell.foreground == colour::kLightGrey) return {cell.ch, kDefaultColour, cell.background};
  return cell;
}

bool VtRenderer::PenFits(const Cell& shown) const {
  return shown.background == penBackground_ &&
         (shown.ch == ' ' || shown.foreground == penForeground_);
}

std::string_view VtRenderer::Render(const Screen& screen) {
  buffer_.Clear();
  const std::uint32_t bells = std::min(screen.Bells() - bells_, kMaxBells);
  for (std::uint32_t i = 0; i < bells; ++i) Append("\a");
  bells_ = screen.Bells();
  const int shift = valid_ ? ScrollToMirror(screen.Scrolls() - scrolls_) : 0;
  scrolls_ = screen.Scrolls();
  FindChanges(screen, shift);
  // A screen cleared anyway needs no scroll first.
  if (!valid_ || WorthClearing(screen, shift)) {
    ClearAll();
    ChangeAll();
  } else if (shift > 0) {
    MirrorScroll(shift);
  }
  DrawChanges(screen);
  MoveTo(std::min(screen.CursorColumn(), columns_), std::min(screen.CursorRow(), rows_));
  last_ = screen;
  has_last_ = true;
  return buffer_.View();
}

// While valid_ the terminal shows the last screen rendered (moved up by the
// rows just scrolled), so only the cells that differ from it need a look:
// that keeps an echoed key from costing a look at every cell.
void VtRenderer::FindChanges(const Screen& screen, int shift) {
  if (!valid_ || !has_last_) return ChangeAll();
  for (int row = 1; row <= VisibleRows(); ++row) {
    Span& span = changes_[static_cast<std::size_t>(row)];
    span = {1, VisibleColumns()};
    const int before = row + shift;
    if (before > Screen::kRows) continue;
    const Cell* now = &screen.At(1, row);
    const Cell* then = &last_.At(1, before);
    if (std::memcmp(now, then, sizeof(Cell) * Screen::kColumns) == 0) {
      span = {};
      continue;
    }
    while (span.first <= span.last && now[span.first - 1] == then[span.first - 1]) ++span.first;
    while (span.last >= span.first && now[span.last - 1] == then[span.last - 1]) --span.last;
  }
}

void VtRenderer::ChangeAll() {
  for (int row = 1; row <= VisibleRows(); ++row) {
    changes_[static_cast<std::size_t>(row)] = {1, VisibleColumns()};
  }
}

std::string_view VtRenderer::Leave() {
  // The colour reset, then the cursor's move, then the rest.
  constexpr std::size_t kPenReset = 4;
  buffer_.Clear();
  Append(kFixedLeave.substr(0, kPenReset));
  penForeground_ = kDefaultColour;
  penBackground_ = kDefaultColour;
  if (has_last_) {
    MoveTo(std::min(last_.CursorColumn(), columns_), std::min(last_.CursorRow(), rows_));
  }
  Append(kFixedLeave.substr(kPenReset));
  return buffer_.View();
}

void VtRenderer::ClearAll() {
  // The erase takes the pen's background: reset it, unless known to be so.
  if (!valid_ || penForeground_ != kDefaultColour || penBackground_ != kDefaultColour) {
    Append("\x1b[0m");
  }
  Append("\x1b[H\x1b[J");
  shown_.fill(kBlank);
  valid_ = true;
  cursorColumn_ = 1;
  cursorRow_ = 1;
  cursorKnown_ = true;
  penForeground_ = kDefaultColour;
  penBackground_ = kDefaultColour;
}

// When most of what shows must go (a cleared screen), erasing it all and
// drawing what is left is cheaper than blanking cell by cell.
// shift: the rows the terminal would be scrolled by first.
bool VtRenderer::WorthClearing(const Screen& screen, int shift) const {
  constexpr int kMargin = 16;
  int changed = 0;
  for (int row = 1; row <= VisibleRows(); ++row) {
    const Span span = changes_[static_cast<std::size_t>(row)];
    const int before = row + shift;
    for (int column = span.first; column <= span.last; ++column) {
      const Cell then = before <= Screen::kRows ? shown_[Screen::Index(column, before)] : kBlank;
      if (Shown(screen.At(column, row)) != then) ++changed;
    }
  }
  if (changed <= kMargin) return false;
  int drawn = 0;
  for (int row = 1; row <= VisibleRows(); ++row) {
    for (int column = 1; column <= VisibleColumns(); ++column) {
      if (Shown(screen.At(column, row)) != kBlank) ++drawn;
    }
  }
  return changed > drawn + kMargin;
}

// The rows the model scrolled by that the terminal can scroll as well; 0
// where it takes a redraw.
int VtRenderer::ScrollToMirror(std::uint32_t rows) const {
  if (rows >= static_cast<std::uint32_t>(Screen::kRows)) return 0;
  if (columns_ < Screen::kColumns || rows_ < Screen::kRows) return 0;
  return static_cast<int>(rows);
}

// The model scrolled: scroll the terminal's first 25 rows the same way, so
// only the new bottom rows need drawing.
void VtRenderer::MirrorScroll(int rows) {
  // New rows take the pen's background on some terminals.
  if (penBackground_ != kDefaultColour) {
    Append("\x1b[49m");
    penBackground_ = kDefaultColour;
  }
  Append("\x1b[1;25r\x1b[25H");
  for (int i = 0; i < rows; ++i) Append("\n");
  Append("\x1b[r");
  cursorKnown_ = false;  // DECSTBM homes the cursor, on most terminals
  const auto shift = static_cast<std::ptrdiff_t>(rows) * Screen::kColumns;
  std::copy(shown_.begin() + shift, shown_.end(), shown_.begin());
  std::fill(shown_.end() - shift, shown_.end(), kBlank);
}

void VtRenderer::DrawChanges(const Screen& screen) {
  for (int row = 1; row <= VisibleRows(); ++row) {
    const Span span = changes_[static_cast<std::size_t>(row)];
    for (int column = span.first; column <= span.last; ++column) {
      const Cell want = Shown(screen.At(column, row));
      if (want == shown_[Screen::Index(column, row)]) continue;
      if (want == kBlank && EraseTail(screen, column, row)) break;
      PutCell(column, row, want);
    }
  }
}

// Erases the row from the column on with EL, if all of it is to be blank and
// enough of it is not yet.
bool VtRenderer::EraseTail(const Screen& screen, int column, int row) {
  int changed = 0;
  for (int c = column; c <= VisibleColumns(); ++c) {
    if (Shown(screen.At(c, row)) != kBlank) return false;
    if (shown_[Screen::Index(c, row)] != kBlank) ++changed;
  }
  if (changed < kMinErase) return false;
  MoveTo(column, row);
  SetPen(kBlank);
  Append("\x1b[K");
  std::fill(shown_.begin() + static_cast<std::ptrdiff_t>(Screen::Index(column, row)),
            shown_.begin() + static_cast<std::ptrdiff_t>(Screen::Index(VisibleColumns(), row)) + 1,
            kBlank);
  return true;
}

void VtRenderer::PutCell(int column, int row, const Cell& shown) {
  MoveTo(column, row);
  SetPen(shown);
  Append(glyphs_[shown.ch]);
  shown_[Screen::Index(column, row)] = shown;
  // With autowrap off the cursor sticks at the last column, but not every
  // terminal agrees where exactly: ask for an absolute move next time.
  if (column >= columns_) {
    cursorKnown_ = false;
  } else {
    cursorColumn_ = column + 1;
  }
}

void VtRenderer::SetPen(const Cell& shown) {
  const bool foreground = shown.ch != ' ' && shown.foreground != penForeground_;
  const bool background = shown.background != penBackground_;
  if (!foreground && !background) return;
  Append(kEsc);
  if (foreground) {
    AppendNumber(ColourCode(shown.foreground, 30, 90, 39));
    penForeground_ = shown.foreground;
  }
  if (foreground && background) Append(";");
  if (background) {
    AppendNumber(ColourCode(shown.background, 40, 100, 49));
    penBackground_ = shown.background;
  }
  Append("m");
}

// The cheapest of an absolute move and the relative ones from where the
// cursor is, with or without a CR first.
void VtRenderer::MoveTo(int column, int row) {
  if (cursorKnown_ && column == cursorColumn_ && row == cursorRow_) return;
  Moves best;
  best.Append(kEsc);
  if (row != 1) best.AppendNumber(row);  // an empty parameter is 1
  if (column != 1) {
    best.Append(";");
    best.AppendNumber(column);
  }
  best.Append("H");
  if (cursorKnown_) {
    Moves straight;
    AddVertical(straight, row);
    AddHorizontal(straight, cursorColumn_, column, row);
    Moves fromStart;
    AddVertical(fromStart, row);
    fromStart.Append("\r");
    AddHorizontal(fromStart, 1, column, row);
    for (const Moves* m : {&straight, &fromStart}) {
      if (!m->Overflowed() && m->Size() < best.Size()) best = *m;
    }
  }
  Append(best.View());
  cursorColumn_ = column;
  cursorRow_ = row;
  cursorKnown_ = true;
}

void VtRenderer::AddVertical(Moves& m, int to) const {
  const int down = to - cursorRow_;
  if (down > 0 && down <= 4) {
    // Output processing is off, so LF moves down only; never at the bottom.
    for (int i = 0; i < down; ++i) m.Append("\n");
  } else if (down != 0) {
    m.Append(kEsc);
    if (down > 1 || down < -1) m.AppendNumber(down > 0 ? down : -down);
    m.Append(down > 0 ? "B" : "A");
  }
}

void VtRenderer::AddHorizontal(Moves& m, int from, int to, int row) const {
  if (to < from) {
    if (from - to <= 3) {
      for (int i = to; i < from; ++i) m.Append("\b");
    } else {
      m.Append(kEsc);
      m.AppendNumber(from - to);
      m.Append("D");
    }
    return;
  }
  if (to == from) return;
  // Rewriting the cells in between costs their bytes, if they show in the pen.
  std::size_t overwrite = 0;
  for (int c = from; c < to && overwrite <= kMaxOverwrite; ++c) {
    const Cell& cell = shown_[Screen::Index(c, row)];
    overwrite = PenFits(cell) ? overwrite + glyphs_[cell.ch].size() : kMaxOverwrite + 1;
  }
  const std::size_t forward = (to - from == 1) ? 3 : (to - from < 10 ? 4 : 5);
  if (overwrite < forward) {
    for (int c = from; c < to; ++c) m.Append(glyphs_[shown_[Screen::Index(c, row)].ch]);
    return;
  }
  m.Append(kEsc);
  if (to - from > 1) m.AppendNumber(to - from);
  m.Append("C");
}

}  // namespace longdiv
