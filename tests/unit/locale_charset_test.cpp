#include "posix/locale_charset.h"

#include <gtest/gtest.h>

#include <string_view>

namespace longdiv {
namespace {

// Each glyph of every set must reach the terminal as text, never as control.
TEST(GlyphTableTest, NoGlyphCarriesAControlByte) {
  for (const char* codeset : {"ISO-8859-2", "CP1250", "KOI8-R", "ISO-2022-JP", "NO-SUCH-SET"}) {
    const GlyphTable table = GlyphTableForCodeset(codeset);
    for (int b = 0; b < 256; ++b) {
      const std::string_view g = table[static_cast<unsigned char>(b)];
      ASSERT_FALSE(g.empty()) << codeset << " " << b;
      for (const char ch : g) {
        const auto u = static_cast<unsigned char>(ch);
        EXPECT_TRUE(u >= 0x20 && u != 0x7F && (u < 0x80 || u >= 0xA0)) << codeset << " " << b;
      }
    }
  }
}

TEST(GlyphTableTest, Latin2HasHungarianLettersAndLacksBoxes) {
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

TEST(InputCharsetTest, SingleByteSetGivesCodePoints) {
  const InputCharset latin2 = InputCharsetForCodeset("ISO-8859-2");
  EXPECT_FALSE(latin2.utf8);
  EXPECT_EQ(latin2.high[0xF5 - 0x80], U'ő');
  EXPECT_EQ(latin2.high[0xE1 - 0x80], U'á');
  EXPECT_EQ(latin2.high[0x85 - 0x80], 0u);  // C1: no character
  EXPECT_TRUE(InputCharsetForCodeset("UTF-8").utf8);
  EXPECT_TRUE(InputCharsetForCodeset("ANSI_X3.4-1968").utf8);
}

}  // namespace
}  // namespace longdiv
