/*
 * Feeds keys to LineEditor and compares the line it holds with what its echo bytes leave on a
 * screen. EditorOnScreen writes a prompt, calls Begin and copies each echoed byte to its own
 * Screen; the last two tests queue keys on a ScriptedDevice and call ReadLine instead. Text erased
 * from the line, or entered as the line before, stays held for Ctrl-D and Ctrl-F, so a test that
 * enters several lines in one editor calls Begin between them.
 */
#include "console/line_editor.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/key.h"
#include "console/screen.h"
#include "support/calc_screens.h"
#include "support/cp852.h"
#include "support/screen_text.h"
#include "support/scripted_device.h"

namespace longdiv {
namespace {

using ::longdiv::testing::Cp852;

// Backspace and Ctrl-S both erase one character, Esc and Ctrl-A the whole line. Ctrl-D brings back
// the next held character, Ctrl-F all the rest of them.
constexpr unsigned char kBackspace = 8;
constexpr unsigned char kCtrlA = 1;
constexpr unsigned char kCtrlD = 4;
constexpr unsigned char kCtrlF = 6;
constexpr unsigned char kCtrlS = 19;
constexpr unsigned char kEscape = 27;

std::vector<Key> Typed(std::string_view bytes) {
  std::vector<Key> keys;
  // char may be signed, so the cast keeps a byte such as 0xFF at 255 instead of a negative value.
  // Control bytes go in as they are: "\r" in the text becomes the Enter key.
  for (char c : bytes) keys.push_back(Key::Char(static_cast<unsigned char>(c)));
  return keys;
}

std::vector<Key> Join(std::initializer_list<std::vector<Key>> parts) {
  std::vector<Key> keys;
  for (const auto& part : parts) keys.insert(keys.end(), part.begin(), part.end());
  return keys;
}

std::vector<Key> Press(unsigned char c) { return {Key::Char(c)}; }

// The editor behind the prompt: input starts in column 9 of row 3, and every
// echo byte goes to the screen by the write rules, as ReadLine does.
struct EditorOnScreen {
  static constexpr int kStartColumn = 9;
  static constexpr int kRow = 3;

  LineEditor editor;
  Screen screen;
  // Converted to code page 852, where á is one byte; as UTF-8 it would take two, and input would
  // start in column 10.
  std::string prompt = Cp852("Osztás>>");

  EditorOnScreen() {
    screen.Clear();
    screen.MoveCursor(1, kRow);
    for (char c : prompt) screen.Write(static_cast<unsigned char>(c));
    editor.Begin();
  }

  // Returns the done flag of the last key alone, so an Enter counts only as the final key of the
  // list; an empty list gives false.
  bool Feed(const std::vector<Key>& keys) {
    bool done = false;
    for (const Key& key : keys) {
      const LineEditor::Echo echo = editor.Feed(key);
      for (int i = 0; i < echo.count; ++i) screen.Write(echo.bytes[static_cast<std::size_t>(i)]);
      done = echo.done;
    }
    return done;
  }

  std::string Line() const { return std::string(editor.Line().View()); }

  std::string Row(int row) const { return testing::RowText(screen, row); }
};

struct EditCase {
  const char* what;
  std::vector<Key> keys;
  std::string line;
};

// On one row the screen shows exactly the line: erased characters are blanked
// and ignored keys echo nothing.
TEST(LineEditorTest, KeySequencesGiveTheLineAndItsEcho) {
  // Erased characters stay held past the end of the line, and typing replaces them one for one. In
  // "ctrl-d past typed-over" two backspaces cut abcd to ab and hold cd; X takes the place of c, so
  // Ctrl-D brings back d and gives abXd. With nothing held, Ctrl-D and Ctrl-F change nothing.
  const EditCase cases[] = {
      {"plain", Typed("172:19"), "172:19"},
      {"backspace", Join({Typed("abc"), Press(kBackspace)}), "ab"},
      {"ctrl-s", Join({Typed("abc"), Press(kCtrlS), Press(kCtrlS)}), "a"},
      {"backspace on empty", Join({Press(kBackspace), Typed("a")}), "a"},
      {"esc", Join({Typed("abc"), Press(kEscape)}), ""},
      {"ctrl-a then typing", Join({Typed("abc"), Press(kCtrlA), Typed("xy")}), "xy"},
      {"ctrl-d one back",
       Join({Typed("abcd"), Press(kBackspace), Press(kBackspace), Press(kCtrlD)}), "abc"},
      {"ctrl-f all back",
       Join({Typed("abcd"), Press(kBackspace), Press(kBackspace), Press(kCtrlF)}), "abcd"},
      {"ctrl-f after esc", Join({Typed("abc"), Press(kEscape), Press(kCtrlF)}), "abc"},
      {"ctrl-d past typed-over",
       Join({Typed("abcd"), Press(kBackspace), Press(kBackspace), Typed("X"), Press(kCtrlD)}),
       "abXd"},
      {"ctrl-d beyond what is held",
       Join({Typed("abc"), Press(kBackspace), Press(kCtrlD), Press(kCtrlD), Press(kCtrlF)}), "abc"},
      {"nothing held", Join({Typed("ab"), Press(kCtrlD), Press(kCtrlF)}), "ab"},
      {"tab, ctrl-z, ctrl-c, line feed, ctrl-b", Typed("a\tb\x1a\x03\n\x02"), "ab"},
      {"keys without a character",
       Join({Typed("a"), {Key::Extended(scan::kLeft), Key::Extended(scan::kF1)}, Typed("b")}),
       "ab"},
      {"second codes, even printable ones",
       Join(
           {Typed("a"), {{Key::Kind::SecondCode, 'H'}, {Key::Kind::SecondCode, '\\'}}, Typed("b")}),
       "ab"},
      {"high bytes and 127", Typed("\x7f\xa0\xff"), "\x7f\xa0\xff"},
  };
  for (const EditCase& c : cases) {
    EditorOnScreen e;
    EXPECT_FALSE(e.Feed(c.keys)) << c.what;
    EXPECT_EQ(e.Line(), c.line) << c.what;
    EXPECT_EQ(e.Row(3), e.prompt + c.line) << c.what;
    EXPECT_EQ(e.screen.CursorColumn(),
              EditorOnScreen::kStartColumn + static_cast<int>(c.line.size()))
        << c.what;
    EXPECT_EQ(e.screen.CursorRow(), 3) << c.what;
    EXPECT_EQ(e.Row(4), "") << c.what;
  }
}

TEST(LineEditorTest, EchoBytes) {
  LineEditor editor;
  editor.Begin();
  EXPECT_EQ(editor.Feed(Key::Char('a')).count, 1);
  editor.Feed(Key::Char('b'));

  // Stepping back does not clear a cell, so an erase is three bytes: back, a blank over the
  // character, and back again to stand where it was.
  const LineEditor::Echo erase = editor.Feed(Key::Char(kBackspace));
  ASSERT_EQ(erase.count, 3);
  EXPECT_EQ(erase.bytes[0], 8);
  EXPECT_EQ(erase.bytes[1], ' ');
  EXPECT_EQ(erase.bytes[2], 8);

  EXPECT_EQ(editor.Feed(Key::Char('\t')).count, 0);
  EXPECT_EQ(editor.Feed(Key::Extended(scan::kUp)).count, 0);

  const LineEditor::Echo enter = editor.Feed(Key::Char('\r'));
  ASSERT_EQ(enter.count, 2);
  EXPECT_EQ(enter.bytes[0], 13);
  EXPECT_EQ(enter.bytes[1], 10);
  EXPECT_TRUE(enter.done);
  EXPECT_EQ(editor.Line().View(), "a");
}

TEST(LineEditorTest, HoldsAtMost126Characters) {
  EditorOnScreen e;
  e.Feed(Typed(std::string(130, 'x')));
  EXPECT_EQ(e.Line(), std::string(126, 'x'));
  // 72 characters fill row 3 from column 9, the other 54 go on row 4.
  EXPECT_EQ(e.Row(3), e.prompt + std::string(72, 'x'));
  EXPECT_EQ(e.Row(4), std::string(54, 'x'));
  EXPECT_EQ(e.screen.CursorColumn(), 55);
  EXPECT_EQ(e.screen.CursorRow(), 4);

  // Room for exactly one again after a backspace.
  e.Feed(Join({Press(kBackspace), Typed("yz")}));
  // The backspace leaves 125, y takes the 126th place and z is dropped.
  EXPECT_EQ(e.Line(), std::string(125, 'x') + "y");
  EXPECT_EQ(e.Row(4), std::string(53, 'x') + "y");

  // Ctrl-F cannot push past the limit either.
  e.Feed(Join({Press(kEscape), Press(kCtrlF)}));
  EXPECT_EQ(e.Line(), std::string(125, 'x') + "y");
}

TEST(LineEditorTest, BackspaceNeverGoesBackToAnEarlierRow) {
  EditorOnScreen e;
  e.Feed(Typed(std::string(73, 'x')));  // the 73rd stands in column 1 of row 4
  // The first backspace clears column 1 of row 4 and leaves the cursor there. The other two still
  // shorten the line, 73 - 3 = 70, but the cursor cannot leave the row, so row 3 goes on showing
  // all 72.
  e.Feed(Join({Press(kBackspace), Press(kBackspace), Press(kBackspace)}));
  EXPECT_EQ(e.Line(), std::string(70, 'x'));
  EXPECT_EQ(e.Row(3), e.prompt + std::string(72, 'x'));
  EXPECT_EQ(e.Row(4), "");
  EXPECT_EQ(e.screen.CursorColumn(), 1);
  EXPECT_EQ(e.screen.CursorRow(), 4);

  e.Feed(Press(kEscape));
  EXPECT_EQ(e.Line(), "");
  EXPECT_EQ(e.Row(3), e.prompt + std::string(72, 'x'));
  EXPECT_EQ(e.screen.CursorRow(), 4);
}

TEST(LineEditorTest, TheNextLineCanBringBackThePreviousLinesRest) {
  // Begin empties the line but keeps the one before as held text. Typing 5 takes the place of the
  // 1 in 172:19, so Ctrl-F adds 72:19 after it; seven typed characters run past the six held, and
  // Ctrl-F finds nothing to add.
  const EditCase cases[] = {
      {"ctrl-f on an empty line", Press(kCtrlF), "172:19"},
      {"ctrl-d twice", Join({Press(kCtrlD), Press(kCtrlD)}), "17"},
      {"typed over, then the rest", Join({Typed("5"), Press(kCtrlF)}), "572:19"},
      {"erased and brought back", Join({Press(kCtrlF), Press(kEscape), Press(kCtrlF)}), "172:19"},
      {"longer than the rest", Join({Typed("1234567"), Press(kCtrlF)}), "1234567"},
  };
  for (const EditCase& c : cases) {
    EditorOnScreen e;
    ASSERT_TRUE(e.Feed(Typed("172:19\r")));
    e.editor.Begin();
    e.Feed(c.keys);
    EXPECT_EQ(e.Line(), c.line) << c.what;
  }
}

// Enter makes the entered line all that is held: nothing of an older, longer
// line, nor of what was erased before the Enter, comes back.
TEST(LineEditorTest, OnlyTheLastLineEnteredComesBack) {
  struct HistoryCase {
    const char* what;
    std::vector<std::vector<Key>> lines;  // entered one after the other
    std::vector<Key> keys;
    std::string line;
  };
  // After 12345 and then abc, typing x and Ctrl-F gives xbc; 45 must not follow, though the older
  // line was longer. In "erased before the enter" cd could be brought back until the Enter cut
  // what is held to ab.
  const HistoryCase cases[] = {
      {"shorter after longer", {Typed("123\r"), Typed("ab\r")}, Press(kCtrlF), "ab"},
      {"ctrl-d stops at its end",
       {Typed("123\r"), Typed("ab\r")},
       Join({Press(kCtrlD), Press(kCtrlD), Press(kCtrlD)}),
       "ab"},
      {"typed over, then the rest",
       {Typed("12345\r"), Typed("abc\r")},
       Join({Typed("x"), Press(kCtrlF)}),
       "xbc"},
      {"erased before the enter",
       {Join({Typed("abcd"), Press(kBackspace), Press(kBackspace), Typed("\r")})},
       Press(kCtrlF),
       "ab"},
      {"an empty line holds nothing", {Typed("123\r"), Typed("\r")}, Press(kCtrlF), ""},
  };
  for (const HistoryCase& c : cases) {
    EditorOnScreen e;
    for (const std::vector<Key>& line : c.lines) {
      ASSERT_TRUE(e.Feed(line)) << c.what;
      e.editor.Begin();
    }
    e.Feed(c.keys);
    EXPECT_EQ(e.Line(), c.line) << c.what;
  }
}

// The console keeps one editor for the whole run. A first line of 126
// characters overwrites whatever earlier lines left in it.
TEST(LineEditorTest, ReadLineBringsBackThePreviousLinesRest) {
  // Repeating the alphabet makes a character tell its place: the third and fourth are c and d, so
  // 12 and two Ctrl-D must give 12cd.
  std::string full;
  for (int i = 0; i < 126; ++i) full.push_back(static_cast<char>('a' + i % 26));
  ScriptedDevice device;
  AttachConsole(device);
  ClearScreen();
  device.QueueText(full + "\r");
  device.QueueKeys(Join({Typed("12"), Press(kCtrlD), Press(kCtrlD), Typed("\r")}));
  device.QueueText(full + "\r");
  device.QueueKeys(Join({Typed("x"), Press(kCtrlF), Typed("\r")}));

  EXPECT_EQ(ReadLine().View(), full);
  EXPECT_EQ(ReadLine().View(), "12cd");
  EXPECT_EQ(testing::RowOf(ConsoleScreen(), 3), "12cd");

  EXPECT_EQ(ReadLine().View(), full);
  EXPECT_EQ(ReadLine().View(), "x" + full.substr(1));
  // The third line takes rows 4 and 5, the fourth rows 6 and 7: x and 79 characters fill row 6,
  // the other 46 go on row 7, and the Enter moves to row 8.
  EXPECT_EQ(testing::RowOf(ConsoleScreen(), 6), "x" + full.substr(1, 79));
  EXPECT_EQ(CursorRow(), 8);
}

// Through the console: the line on screen, the cursor below it afterwards,
// and the second code that a key without a character leaves behind ignored.
TEST(LineEditorTest, ReadLineEchoesAndEndsOnTheNextRow) {
  ScriptedDevice device;
  AttachConsole(device);
  ClearScreen();
  device.QueueKeys({Key::Extended(scan::kRight)});
  device.QueueKeys(Join({Typed("12"), {Key::Extended(scan::kDelete)}, Typed("3\r")}));

  // Takes only the 0 that opens the Right key; its second code is still to come when ReadLine
  // starts.
  EXPECT_EQ(ReadKeyChar(), 0);
  EXPECT_EQ(ReadLine().View(), "123");  // the Right's 77 ("M") never shows
  EXPECT_EQ(ConsoleScreen().At(1, 1).ch, '1');
  EXPECT_EQ(ConsoleScreen().At(4, 1).ch, ' ');
  EXPECT_EQ(CursorColumn(), 1);
  EXPECT_EQ(CursorRow(), 2);
}

}  // namespace
}  // namespace longdiv
