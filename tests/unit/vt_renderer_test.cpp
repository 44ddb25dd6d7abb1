/*
 * Drives a Screen, renders it to escape sequences and replays these on a fake terminal, which must
 * end up showing the same cells and cursor. Rig ties the three together: every Render feeds its
 * bytes to the terminal at once, because each frame builds on what the terminal already shows.
 * Some tests also pin the exact bytes or their number, so that a needlessly large redraw fails
 * even when the picture is right.
 */
#include "vt/vt_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <vector>

#include "support/fake_terminal.h"
#include "text/glyph_table.h"

namespace longdiv {
namespace {

using testing::FakeTerminal;

int Sgr(std::uint8_t c, int base, int brightBase, int none) {
  // PC colours keep blue in bit 0 and red in bit 2, SGR the other way round, so the table swaps
  // these bits. Colour 12 is bright: 12 & 7 = 4 gives 1, and 90 + 1 = 91, bright red.
  constexpr int kOrder[] = {0, 4, 2, 6, 1, 5, 3, 7};
  return c == kDefaultColour ? none : (c < 8 ? base : brightBase) + kOrder[c & 7];
}

// The PC's normal light grey is shown in the terminal's own foreground.
int ForegroundSgr(std::uint8_t c) { return c == 7 ? 39 : Sgr(c, 30, 90, 39); }

const GlyphTable& Utf8() {
  static const GlyphTable table = GlyphTable::Utf8();
  return table;
}

// A screen, its renderer and the terminal that replays what it sends.
struct Rig {
  Rig(int c, int r) : columns(c), rows(r), term(c, r) { out.SetSize(c, r); }

  // The terminal and the renderer must be given the same size, or the replay no longer matches
  // what was sent.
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
  // Returns the first differing cell as "column,row: glyph", or an empty string when all match.
  // Only the part common to the terminal and the 80 by 25 screen is compared. The foreground of a
  // blank is ignored since it cannot be seen, but its background counts.
  std::string FirstWrongCell() const {
    for (int r = 1; r <= std::min(rows, 25); ++r) {
      for (int c = 1; c <= std::min(columns, 80); ++c) {
        const Cell& want = screen.At(c, r);
        const FakeTerminal::Cell& got = term.At(c, r);
        if (got.glyph != Utf8()[want.ch] || got.bg != Sgr(want.background, 40, 100, 49) ||
            (got.glyph != " " && got.fg != ForegroundSgr(want.foreground))) {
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
  // Refers into rig, so it has to be declared after it.
  Screen& screen = rig.screen;
};

TEST_F(RendererTest, FirstFrameClearsAndDrawsOnlyText) {
  screen.MoveCursor(3, 2);
  Write("172:19=");
  const std::string bytes = Render();
  EXPECT_TRUE(bytes.starts_with("\x1b[0m\x1b[H\x1b[J")) << bytes;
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
  // Nothing changed since the last frame, so not even a cursor move is sent.
  EXPECT_EQ(Render(), "");
  rig.ExpectShown();
}

TEST(RendererColourTest, PcColoursMapToSgr) {
  struct Case {
    std::uint8_t colour;
    const char* sgr;
  };
  // 7 is the terminal's default foreground, which a fresh frame already has.
  for (const Case& c :
       {Case{7, ""}, Case{12, "\x1b[91m"}, Case{1, "\x1b[34m"}, Case{4, "\x1b[31m"},
        Case{0, "\x1b[30m"}, Case{14, "\x1b[93m"}, Case{15, "\x1b[97m"}, Case{8, "\x1b[90m"}}) {
    Screen s;
    s.SetForeground(c.colour);
    s.Write('x');
    VtRenderer fresh(Utf8());
    const std::string bytes(fresh.Render(s));
    EXPECT_EQ(bytes, std::string("\x1b[0m\x1b[H\x1b[J") + c.sgr + "x") << int{c.colour};
  }
}

// After the red warning, light grey text goes back to the terminal's own
// colour, never SGR 37 (light grey on a light theme's white).
TEST(RendererColourTest, NormalColourAfterRedIsTheTerminalsForeground) {
  Screen s;
  s.SetForeground(12);
  s.Write('!');
  s.SetForeground(7);
  s.Write('x');
  VtRenderer fresh(Utf8());
  EXPECT_EQ(std::string(fresh.Render(s)), "\x1b[0m\x1b[H\x1b[J\x1b[91m!\x1b[39mx");
}

TEST_F(RendererTest, ScrollIsMirroredNotRedrawn) {
  // Rows 1 to 25 get the letters B to Z, each different from its neighbours, so a scroll changes
  // every row. Redrawing the 24 rows that remain would take 24 * 60 = 1440 glyphs; the limit of 40
  // bytes below can only be met by scrolling the terminal itself.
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
  // These make the cursor visible and turn automatic wrapping back on.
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
  // The fixed seed repeats the same steps in every run. The engine's numbers are set by the
  // standard while those of its distributions are not, hence the plain modulo in pick.
  std::mt19937 random(852);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  // An exact fit, a larger terminal, a much smaller one, and one short by a single row or a single
  // column.
  for (const Size size : {Size{80, 25}, Size{132, 43}, Size{40, 10}, Size{80, 24}, Size{79, 25}}) {
    Rig rig(size.columns, size.rows);
    std::uint32_t bells = 0;
    for (int step = 0; step < 300; ++step) {
      if (step == 150) rig.Resize(100, 30);  // large enough now: a whole redraw
      switch (pick(8)) {
        case 0:
          // Columns run to 81 and rows to 26, one past the screen on each axis.
          rig.screen.MoveCursor(1 + pick(81), 1 + pick(26));
          break;
        case 1:
          rig.screen.SetForeground(static_cast<std::uint8_t>(pick(16)));
          break;
        case 2:
          if (pick(10) == 0) rig.screen.Clear();
          break;
        case 3:
          // Up to 29 line feeds, more than the 25 rows, so everything can scroll away between two
          // frames.
          rig.Write(std::string(static_cast<std::size_t>(pick(30)), '\n'));
          break;
        // Half of all steps land here and write up to 89 bytes of any value, control codes
        // included.
        default:
          for (int i = pick(90); i > 0; --i) {
            rig.screen.Write(static_cast<unsigned char>(pick(256)));
          }
      }
      const std::uint32_t before = rig.screen.Bells() - bells;
      bells = rig.screen.Bells();
      const int rung = rig.term.bells;
      rig.Render();
      // A frame passes on the bells rung since the frame before, but at most 8 of them.
      EXPECT_EQ(static_cast<std::uint32_t>(rig.term.bells - rung), std::min(before, 8u));
      SCOPED_TRACE(std::to_string(size.columns) + "x" + std::to_string(size.rows) + " step " +
                   std::to_string(step));
      rig.ExpectShown();
      // Later frames build on this one, so going on would only repeat the same mismatch.
      if (HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace longdiv
