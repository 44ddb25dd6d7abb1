/*
 * Fills the 256-entry table in one of two ways: Utf8 encodes the code point of each code page
 * byte, while Converted builds on that table, passing its glyphs through the converter and falling
 * back to "?".
 */
#include "text/glyph_table.h"

#include <algorithm>

#include "text/code_page.h"
#include "text/utf8.h"

namespace longdiv {
namespace {

constexpr std::string_view kUnknown = "?";

// In a character of several bytes (GB18030, Big5) a byte from 0x80 up is
// part of it, not a C1 control; C0 and DEL are controls anywhere.
bool SafeBytes(std::string_view bytes) {
  for (const char ch : bytes) {
    const auto byte = static_cast<unsigned char>(ch);
    // 0x81 alone is refused as a C1 control, but passes as one byte of a two-byte character.
    if (bytes.size() == 1 ? IsControl(byte) : byte < 0x20 || byte == 0x7F) return false;
  }
  return !bytes.empty();
}

}  // namespace

void GlyphTable::Set(unsigned char byte, std::string_view text) {
  Glyph& g = glyphs_[byte];
  // Copy and size both stop at kMaxGlyphBytes, so a longer text is cut, not refused.
  text.copy(g.bytes.data(), g.bytes.size());
  g.size = static_cast<std::uint8_t>(std::min(text.size(), g.bytes.size()));
}

GlyphTable GlyphTable::Utf8() {
  GlyphTable table;
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    const char32_t cp = codepage::kGlyphs[byte];
    std::array<char, 4> utf8{};
    table.Set(byte, IsControl(cp) ? kUnknown
                                  : std::string_view(utf8.data(), EncodeUtf8(cp, utf8.data())));
  }
  return table;
}

GlyphTable GlyphTable::Converted(GlyphConverter& converter) {
  const GlyphTable utf8 = Utf8();
  GlyphTable table;
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    std::array<char, kMaxGlyphBytes> out{};
    std::string_view glyph = kUnknown;
    // A "?" here is a control or the question mark itself; either way it skips the converter.
    if (utf8[byte] != kUnknown) {
      const std::string_view converted(out.data(), converter.Convert(utf8[byte], out));
      if (SafeBytes(converted)) glyph = converted;
    }
    table.Set(byte, glyph);
  }
  return table;
}

}  // namespace longdiv
