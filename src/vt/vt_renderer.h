// Turns the screen model into the fewest VT bytes that bring a terminal up to
// date with it. Pure: remembers what the terminal shows (cells, cursor, SGR)
// and hands back bytes to write; no I/O, no heap.
//
// Sequences emitted: CUP (ESC[r;cH), CUU/CUD/CUF/CUB (ESC[nA..D), CR, LF, BS,
// SGR (ESC[...m), ED (ESC[J), EL (ESC[K), DECSTBM (ESC[1;25r, ESC[r), BEL,
// and for leaving ESC[?25h and ESC[?7h. It relies on autowrap and output
// processing being off (LF only moves down).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/screen.h"
#include "text/bounded_buffer.h"
#include "text/glyph_table.h"

namespace longdiv {

class VtRenderer {
 public:
  // Ample for a full redraw: per cell at most a move, an SGR and a glyph.
  static constexpr std::size_t kCapacity = 64 * 1024;
  // What a device sends on taking the terminal: only with autowrap off
  // does a frame leave the bottom-right cell alone.
  static constexpr std::string_view kAutowrapOff = "\x1b[?7l";
  // Leave's bytes without its cursor move: colours reset, the cursor shown,
  // autowrap on. Fixed, so that a fatal signal's handler can send them.
  static constexpr std::string_view kFixedLeave = "\x1b[0m\x1b[?25h\x1b[?7h";

  // The table must outlive the renderer.
  explicit VtRenderer(const GlyphTable& glyphs);

  // The terminal's size; a change brings a full redraw with the next frame.
  void SetSize(int columns, int rows);
  // The terminal's content is unknown (after a stop, say): the next frame
  // redraws whole.
  void Invalidate() { valid_ = false; }

  // The bytes that bring the terminal from what it shows to the screen.
  std::string_view Render(const Screen& screen);
  // Colours reset, the cursor shown at the console cursor, autowrap back on.
  std::string_view Leave();

 private:
  static constexpr int kCells = Screen::kColumns * Screen::kRows;
  // Per row 1..25 the columns that may differ from what the terminal shows;
  // first > last where none do.
  struct Span {
    int first = 1;
    int last = 0;
  };
  using Changes = std::array<Span, Screen::kRows + 1>;
  // At most this many BELs per frame, however many bells piled up.
  static constexpr std::uint32_t kMaxBells = 8;

  // A short byte sequence, built to compare the costs of cursor moves.
  using Moves = BoundedBuffer<24>;

  int VisibleColumns() const;
  int VisibleRows() const;
  Cell Shown(const Cell& cell) const;
  bool PenFits(const Cell& shown) const;

  void Append(std::string_view text) { buffer_.Append(text); }
  void AppendNumber(int n) { buffer_.AppendNumber(n); }
  void ClearAll();
  void FindChanges(const Screen& screen, int shift);
  void ChangeAll();
  bool WorthClearing(const Screen& screen, int shift) const;
  int ScrollToMirror(std::uint32_t rows) const;
  void MirrorScroll(int rows);
  void DrawChanges(const Screen& screen);
  bool EraseTail(const Screen& screen, int column, int row);
  void PutCell(int column, int row, const Cell& shown);
  void SetPen(const Cell& shown);
  void MoveTo(int column, int row);
  void AddVertical(Moves& m, int to) const;
  void AddHorizontal(Moves& m, int from, int to, int row) const;

  const GlyphTable& glyphs_;
  std::array<bool, 256> blank_{};  // the glyph shows as a space
  Screen last_;
  bool has_last_ = false;

  // What the terminal shows, pen (SGR) included; meaningful only while valid_.
  std::array<Cell, kCells> shown_{};
  bool valid_ = false;
  int columns_ = Screen::kColumns;
  int rows_ = Screen::kRows;
  int cursorColumn_ = 1;
  int cursorRow_ = 1;
  bool cursorKnown_ = false;
  std::uint8_t penForeground_ = kDefaultColour;
  std::uint8_t penBackground_ = kDefaultColour;
  std::uint32_t bells_ = 0;
  std::uint32_t scrolls_ = 0;

  Changes changes_{};

  // The capacity covers the worst frame; it is never written past regardless.
  BoundedBuffer<kCapacity> buffer_;
};

}  // namespace longdiv
