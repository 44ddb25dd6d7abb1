#include "vt/vt_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <vector>

#include "vt/glyph_table.h"

namespace longdiv {
namespace {

// Just enough of a VT terminal to replay the renderer's output: autowrap off,
// UTF-8, the sequences the renderer claims to use, and a note of anything it
// should never do (leave the screen, scroll unasked, send the unknown).
class FakeTerminal {
 public:
  struct Cell {
    std::string glyph = " ";
    int fg = 39;
    int bg = 49;
  };

  FakeTerminal(int columns, int rows) { Resize(columns, rows); }

  void Resize(int columns, int rows) {
    columns_ = columns;
    rows_ = rows;
    cells_.assign(static_cast<std::size_t>(columns * rows), Cell{"#", 39, 49});  // old junk
    if (!regionSet_) bottom_ = rows;
    cursorColumn = std::min(cursorColumn, columns);
    cursorRow = std::min(cursorRow, rows);
  }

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
    return static_cast<std::size_t>((row - 1) * columns_ + column - 1);
  }
  void Fault(const std::string& what) { faults.push_back(what); }
  void Blank(int column, int row) { cells_[Index(column, row)] = {" ", 39, bg_}; }

  void Move(int column, int row) {
    if (column < 1 || column > columns_ || row < 1 || row > rows_) {
      Fault("cursor outside at " + std::to_string(column) + "," + std::to_string(row));
    }
    cursorColumn = std::clamp(column, 1, columns_);
    cursorRow = std::clamp(row, 1, rows_);
  }

  void LineFeed() {
    if (cursorRow != bottom_) return Move(cursorColumn, cursorRow + 1);
    if (!regionSet_) Fault("scroll without a region");
    for (int r = top_; r < bottom_; ++r) {
      for (int c = 1; c <= columns_; ++c) cells_[Index(c, r)] = cells_[Index(c, r + 1)];
    }
    for (int c = 1; c <= columns_; ++c) Blank(c, bottom_);
  }

  std::size_t Step(std::string_view b, std::size_t i) {
    const auto c = static_cast<unsigned char>(b[i]);
    if (c == '\x1b') return Escape(b, i + 1);
    if (c == '\r') cursorColumn = 1;
    if (c == '\n') LineFeed();
    if (c == '\b' && cursorColumn > 1) --cursorColumn;
    if (c == '\a') ++bells;
    if (c < 0x20 && c != '\r' && c != '\n' && c != '\b' && c != '\a') Fault("control byte");
    if (c < 0x20) return i + 1;
    std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    cells_[Index(cursorColumn, cursorRow)] = {std::string(b.substr(i, n)), fg_, bg_};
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
    p.push_back(num.empty() ? 0 : std::stoi(num));
    if (i >= b.size()) {
      Fault("cut sequence");
      return i;
    }
    Csi(b[i], p, priv);
    return i + 1;
  }

  void Csi(char final, const std::vector<int>& p, bool priv) {
    const int n = std::max(p[0], 1);
    if (priv) return;  // ?7h, ?25h: modes the fake need not keep
    switch (final) {
      case 'H':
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
        if (p[0] != 2) Fault("partial ED");
        for (int r = 1; r <= rows_; ++r) {
          for (int c = 1; c <= columns_; ++c) Blank(c, r);
        }
        return;
      case 'K':
        for (int c = cursorColumn; c <= columns_; ++c) Blank(c, cursorRow);
        return;
      case 'r':
        regionSet_ = p[0] != 0;
        top_ = regionSet_ ? p[0] : 1;
        bottom_ = regionSet_ ? std::min(p[1], rows_) : rows_;
        return Move(1, 1);
      case 'm':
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
  bool regionSet_ = false;
  std::vector<Cell> cells_;
};

int Sgr(std::uint8_t c, int base, int brightBase, int none) {
  constexpr int kOrder[] = {0, 4, 2, 6, 1, 5, 3, 7};
  return c == kDefaultColour ? none : (c < 8 ? base : brightBase) + kOrder[c & 7];
}

const GlyphTable& Utf8() {
  static const GlyphTable table = GlyphTable::Utf8();
  return table;
}

// A screen, its renderer and the terminal that replays what it sends.
struct Rig {
  Rig(int c, int r) : columns(c), rows(r), term(c, r) { out.SetSize(c, r); }

  void Resize(int c, int r) {
    columns = c;
    rows = r;
    term.Resize(c, r);
    out.SetSize(c, r);
  }
  void Write(std::string_view text) {
    for (const char c : text) screen.Write(static_cast<unsigned char>(c));
  }
  std::string Render() {
    const std::string bytes(out.Render(screen));
    term.Feed(bytes);
    return bytes;
  }
  // The terminal shows the part of the screen that fits, cursor included.
  void ExpectShown() const {
    EXPECT_EQ(term.faults, std::vector<std::string>{});
    EXPECT_EQ(FirstWrongCell(), "");
    EXPECT_EQ(term.cursorColumn, std::min(screen.CursorColumn(), columns));
    EXPECT_EQ(term.cursorRow, std::min(screen.CursorRow(), rows));
  }
  std::string FirstWrongCell() const {
    for (int r = 1; r <= std::min(rows, 25); ++r) {
      for (int c = 1; c <= std::min(columns, 80); ++c) {
        const Cell& want = screen.At(c, r);
        const FakeTerminal::Cell& got = term.At(c, r);
        if (got.glyph != Utf8()[want.ch] || got.bg != Sgr(want.background, 40, 100, 49) ||
            (got.glyph != " " && got.fg != Sgr(want.foreground, 30, 90, 39))) {
          return std::to_string(c) + "," + std::to_string(r) + ": " + got.glyph;
        }
      }
    }
    return "";
  }

  int columns = 80;
  int rows = 25;
  Screen screen;
  VtRenderer out{Utf8()};
  FakeTerminal term;
};

class RendererTest : public ::testing::Test {
 protected:
  void Write(std::string_view text) { rig.Write(text); }
  std::string Render() { return rig.Render(); }

  Rig rig{80, 25};
  Screen& screen = rig.screen;
};

TEST_F(RendererTest, FirstFrameClearsAndDrawsOnlyText) {
  screen.MoveCursor(3, 2);
  Write("172:19=");
  const std::string bytes = Render();
  EXPECT_TRUE(bytes.starts_with("\x1b[0m\x1b[H\x1b[2J")) << bytes;
  EXPECT_TRUE(bytes.ends_with("172:19=")) << bytes;
  EXPECT_LE(bytes.size(), 11u + 3u + 7u);  // a move of at most 3 bytes
  rig.ExpectShown();
}

TEST_F(RendererTest, EchoAtTheCursorCostsTheGlyphOnly) {
  Write("Osztand");
  Render();
  Write("o");
  EXPECT_EQ(Render(), "o");
  screen.Write(0xA0);  // á, two bytes in UTF-8
  EXPECT_EQ(Render(), "\xC3\xA1");
  Write("\b \b");  // the line editor's erase
  EXPECT_EQ(Render(), "\b \b");
  EXPECT_EQ(Render(), "");
  rig.ExpectShown();
}

TEST(RendererColourTest, PcColoursMapToSgr) {
  struct Case {
    std::uint8_t colour;
    const char* sgr;
  };
  for (const Case& c : {Case{7, "\x1b[37m"}, Case{12, "\x1b[91m"}, Case{1, "\x1b[34m"},
                        Case{4, "\x1b[31m"}, Case{0, "\x1b[30m"}, Case{14, "\x1b[93m"}}) {
    Screen s;
    s.SetForeground(c.colour);
    s.Write('x');
    VtRenderer fresh(Utf8());
    const std::string bytes(fresh.Render(s));
    EXPECT_EQ(bytes, std::string("\x1b[0m\x1b[H\x1b[2J") + c.sgr + "x") << int{c.colour};
  }
}

TEST_F(RendererTest, ScrollIsMirroredNotRedrawn) {
  for (int r = 1; r <= 25; ++r) {
    screen.MoveCursor(1, r);
    Write(std::string(60, static_cast<char>('A' + r % 26)));
  }
  Render();
  Write("\r\n");
  const std::string bytes = Render();
  EXPECT_LT(bytes.size(), 40u);
  rig.ExpectShown();
}

TEST_F(RendererTest, LeavingShowsCursorAtConsoleCursorAndRestoresModes) {
  Write("x");
  screen.SetForeground(12);
  screen.MoveCursor(5, 7);
  Render();
  const std::string bytes(rig.out.Leave());
  rig.term.Feed(bytes);
  EXPECT_TRUE(bytes.starts_with("\x1b[0m"));
  EXPECT_TRUE(bytes.ends_with("\x1b[?25h\x1b[?7h"));
  EXPECT_EQ(rig.term.faults, std::vector<std::string>{});
  EXPECT_EQ(rig.term.cursorColumn, 5);
  EXPECT_EQ(rig.term.cursorRow, 7);
}

// Random screen work on terminals of several sizes, grown midway: the
// terminal always shows the model, as far as it fits.
TEST(RendererMirrorTest, TerminalAlwaysShowsTheModel) {
  struct Size {
    int columns, rows;
  };
  std::mt19937 random(852);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  for (const Size size : {Size{80, 25}, Size{132, 43}, Size{40, 10}, Size{80, 24}, Size{79, 25}}) {
    Rig rig(size.columns, size.rows);
    std::uint32_t bells = 0;
    for (int step = 0; step < 300; ++step) {
      if (step == 150) rig.Resize(100, 30);  // large enough now: a whole redraw
      switch (pick(8)) {
        case 0:
          rig.screen.MoveCursor(1 + pick(81), 1 + pick(26));
          break;
        case 1:
          rig.screen.SetForeground(static_cast<std::uint8_t>(pick(16)));
          break;
        case 2:
          if (pick(10) == 0) rig.screen.Clear();
          break;
        case 3:
          rig.Write(std::string(static_cast<std::size_t>(pick(30)), '\n'));
          break;
        default:
          for (int i = pick(90); i > 0; --i) {
            rig.screen.Write(static_cast<unsigned char>(pick(256)));
          }
      }
      const std::uint32_t before = rig.screen.Bells() - bells;
      bells = rig.screen.Bells();
      const int rung = rig.term.bells;
      rig.Render();
      EXPECT_EQ(static_cast<std::uint32_t>(rig.term.bells - rung), std::min(before, 8u));
      SCOPED_TRACE(std::to_string(size.columns) + "x" + std::to_string(size.rows) + " step " +
                   std::to_string(step));
      rig.ExpectShown();
      if (HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace longdiv
