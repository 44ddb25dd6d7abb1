#include "posix/locale_charset.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/other_charsets.h"
#include "vt/key_decoder.h"

namespace longdiv {
namespace {

// Each glyph of every set must reach the terminal as text, never as control;
// in a character of several bytes a C1 byte is part of it.
TEST(GlyphTableTest, NoGlyphCarriesAControlByte) {
  for (const char* codeset : {"ISO-8859-2", "CP1250", "KOI8-R", "ISO-2022-JP", "NO-SUCH-SET",
                              "GB18030", "BIG5", "EUC-JP"}) {
    const GlyphTable table = GlyphTableForCodeset(codeset);
    for (int b = 0; b < 256; ++b) {
      const std::string_view g = table[static_cast<unsigned char>(b)];
      ASSERT_FALSE(g.empty()) << codeset << " " << b;
      for (const char ch : g) {
        const auto u = static_cast<unsigned char>(ch);
        // ESC and DEL are refused in a glyph of any length. A byte from 0x80 to 0x9F is refused
        // only when it stands alone: the 0x81 that begins ő in GB18030 passes because that glyph
        // has four bytes.
        EXPECT_TRUE(u >= 0x20 && u != 0x7F && (g.size() > 1 || u < 0x80 || u >= 0xA0))
            << codeset << " " << b;
      }
    }
  }
}

TEST(GlyphTableTest, Latin2HasHungarianLettersAndLacksBoxes) {
  // The index is a code page 852 code and the value the Latin-2 byte: 0x8B gives 0xF5. A character
  // the set lacks comes out as "?".
  const GlyphTable table = GlyphTableForCodeset("ISO-8859-2");
  EXPECT_EQ(table[0x8B], "\xF5");  // ő
  EXPECT_EQ(table[0xFB], "\xFB");  // ű
  EXPECT_EQ(table[0xA0], "\xE1");  // á
  EXPECT_EQ(table['7'], "7");
  EXPECT_EQ(table[0xC4], "?");  // ─
  EXPECT_EQ(table[0x01], "?");  // ☺
}

TEST(GlyphTableTest, Utf8AndPlainAsciiGiveUtf8) {
  for (const char* codeset : {"UTF-8", "utf8", "ANSI_X3.4-1968"}) {
    const GlyphTable table = GlyphTableForCodeset(codeset);
    EXPECT_EQ(table[0x8B], "\xC5\x91") << codeset;      // ő
    EXPECT_EQ(table[0xC4], "\xE2\x94\x80") << codeset;  // ─
    EXPECT_EQ(table[0x00], " ") << codeset;
  }
}

// A worksheet's title dash: the set's own, or a hyphen where it has none or
// only a byte a terminal could take for a control.
TEST(DashTest, TheSetsOwnOrAHyphen) {
  const struct {
    const char* codeset;
    std::string dash;
  } cases[] = {
      {"UTF-8", "\xE2\x80\x93"}, {"ANSI_X3.4-1968", "\xE2\x80\x93"},
      {"ISO-8859-2", "-"},       {"CP1250", "-"},  // 0x96 alone is C1
      {"GB18030", "\xA8\x43"},   {"NO-SUCH-SET", "-"},
  };
  for (const auto& c : cases) EXPECT_EQ(DashForCodeset(c.codeset), c.dash) << c.codeset;
}

TEST(InputCharsetTest, SingleByteSetGivesCodePoints) {
  const InputCharset latin2 = InputCharsetForCodeset("ISO-8859-2");
  EXPECT_FALSE(latin2.utf8);
  // high starts at byte 0x80, so 0xF5 sits at index 0x75; an entry of 0 means the byte is no
  // character.
  EXPECT_EQ(latin2.high[0xF5 - 0x80], U'ő');
  EXPECT_EQ(latin2.high[0xE1 - 0x80], U'á');
  EXPECT_EQ(latin2.high[0x85 - 0x80], 0u);  // C1: no character
  EXPECT_TRUE(InputCharsetForCodeset("UTF-8").utf8);
  EXPECT_TRUE(InputCharsetForCodeset("ANSI_X3.4-1968").utf8);
}

// GB18030 has every glyph, Big5 not the Hungarian letters.
TEST(GlyphTableTest, MultibyteSetsShowTheirCharacters) {
  const GlyphTable gb18030 = GlyphTableForCodeset("GB18030");
  EXPECT_EQ(gb18030[0x8B], "\x81\x30\x93\x32");  // ő
  EXPECT_EQ(gb18030[0x7F], "\x81\x36\xE7\x37");  // ⌂
  EXPECT_EQ(gb18030[0xC9], "\xA8\x58");          // ╔
  EXPECT_EQ(GlyphTableForCodeset("BIG5")[0x8B], "?");
}

TEST(InputCharsetTest, MultibyteSetsAreToldApart) {
  for (const char* codeset : {"GB18030", "BIG5", "EUC-JP", "SHIFT_JIS"}) {
    EXPECT_TRUE(IsMultibyte(codeset)) << codeset;
  }
  // UTF-8 counts as not multibyte here although its characters can take several bytes, and so does
  // an unknown name.
  for (const char* codeset : {"UTF-8", "ANSI_X3.4-1968", "ISO-8859-2", "CP1250", "NO-SUCH-SET"}) {
    EXPECT_FALSE(IsMultibyte(codeset)) << codeset;
  }
}

class Recorder final : public KeySink {
 public:
  void Put(Key key) override { keys.push_back(key); }
  std::vector<Key> keys;
};

std::span<const unsigned char> Bytes(std::string_view text) {
  return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

// The keys of bytes that come in the given pieces, each a moment later.
std::vector<Key> Decoded(KeyDecoder decoder, std::string_view bytes, std::size_t piece) {
  Recorder keys;
  std::uint64_t now = 0;
  for (std::size_t at = 0; at < bytes.size(); at += piece) {
    decoder.Feed(Bytes(bytes.substr(at, piece)), now++, keys);
  }
  // The last piece came at now - 1, so this moment lies past its time limit and a character still
  // unfinished is given up.
  decoder.Tick(now + KeyDecoder::kSplitCharacterMs, keys);
  return keys.keys;
}

struct MultibyteCase {
  const char* codeset;
  const char* utf8;
};

// Every character comes whole, however its bytes are split: the keys are
// those of the same text typed in UTF-8, a character code page 852 lacks
// (許) being dropped, never typed as its bytes' ASCII halves.
TEST(MultibyteInputTest, CharactersComeWholeInAnyPieces) {
  // Some of these characters have bytes that are ASCII on their own: ő in GB18030 is 81 30 93 32,
  // where 30 and 32 are the digits 0 and 2, and 許 in Big5 ends in 5C, the backslash.
  const MultibyteCase cases[] = {
      {"GB18030", "1⌂:5"}, {"GB18030", "1ő:5"}, {"GB18030", "╔1:7"},   {"GB18030", "é:3"},
      {"BIG5", "172許19"}, {"BIG5", "7\\2"},    {"EUC-JP", "172許19"}, {"SHIFT_JIS", "1表:5"},
  };
  for (const MultibyteCase& c : cases) {
    IconvCharset charset(c.codeset);
    const std::string bytes = testing::Converted(c.codeset, "UTF-8", c.utf8).value_or("");
    ASSERT_FALSE(bytes.empty()) << c.utf8 << " in " << c.codeset;
    const std::vector<Key> expected = Decoded(KeyDecoder(), c.utf8, 64);
    for (std::size_t piece = 1; piece <= bytes.size(); ++piece) {
      EXPECT_EQ(Decoded(KeyDecoder(charset), bytes, piece), expected)
          << c.utf8 << " in " << c.codeset << ", pieces of " << piece;
    }
  }
}

struct BrokenCase {
  const char* what;
  const char* codeset;
  std::string_view bytes;
  std::vector<Key> keys;
};

TEST(MultibyteInputTest, WhatMakesNoCharacterIsDroppedWhole) {
  const Key enter = Key::Char(ascii::kCr);
  // A string such as "\xC0" "2" is split because a hex escape would take the 2 as another digit.
  // What is dropped depends on the bytes that follow: 81 30 X Y goes as a whole, while after a
  // lead alone an Enter, Ctrl-C, blank or Esc keeps its own meaning.
  const BrokenCase cases[] = {
      {"a pair the set lacks",
       "BIG5",
       "7\xA3\xC0"
       "2",
       {Key::Char('7'), Key::Char('2')}},
      {"four bytes that make no character", "GB18030", "\x81\x30XY5", {Key::Char('5')}},
      {"a lead and Enter", "BIG5", "7\xA3\r", {Key::Char('7'), enter}},
      {"a lead and Ctrl-C", "BIG5", "\xA3\x03", {Key::Break()}},
      {"a lead and a blank", "GB18030", "\x81 5", {Key::Char(' '), Key::Char('5')}},
      {"a lead and Esc", "GB18030", "\x81\x1b[A", {Key::Extended(scan::kUp)}},
      {"a byte that begins nothing",
       "GB18030",
       "\xFF"
       "5",
       {Key::Char('5')}},
      {"a lead alone, at the end", "BIG5", "7\xA3", {Key::Char('7')}},
  };
  for (const BrokenCase& c : cases) {
    IconvCharset charset(c.codeset);
    EXPECT_EQ(Decoded(KeyDecoder(charset), c.bytes, c.bytes.size()), c.keys) << c.what;
  }
}

// A character begun and not finished holds up a wait only so long.
TEST(MultibyteInputTest, AnUnfinishedCharacterTimesOut) {
  IconvCharset charset("GB18030");
  KeyDecoder decoder(charset);
  Recorder keys;
  decoder.Feed(Bytes("\x81\x30"), 100, keys);
  EXPECT_TRUE(decoder.KeyStarted());
  EXPECT_EQ(decoder.Deadline(), 100 + KeyDecoder::kSplitCharacterMs);
  // A Tick exactly at the deadline already drops the two bytes, so the 5 that follows is read as a
  // key and the new four bytes as ő, code 0x8B.
  decoder.Tick(100 + KeyDecoder::kSplitCharacterMs, keys);
  EXPECT_FALSE(decoder.KeyStarted());
  decoder.Feed(Bytes("5\x81\x30\x93\x32"), 700, keys);
  EXPECT_EQ(keys.keys, (std::vector<Key>{Key::Char('5'), Key::Char(0x8B)}));
}

}  // namespace
}  // namespace longdiv
