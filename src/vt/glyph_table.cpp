/*
 * Builds the table that gives, for each code page 852 byte, the bytes a terminal is sent to show
 * it. Utf8 encodes the code points of the code page; Converted starts from that table and passes
 * each entry through the platform's converter. Both put "?" where a glyph would act as a control,
 * and Converted also where the converter gives nothing.
 */
#include "vt/glyph_table.h"

#include <algorithm>

#include "text/code_page.h"

namespace longdiv {
namespace {

constexpr std::string_view kUnknown = "?";

// In a character of several bytes (GB18030, Big5) a byte from 0x80 up is
// part of it, not a C1 control; C0 and DEL are controls anywhere.
bool SafeBytes(std::string_view bytes) {
  for (const char ch : bytes) {
    const auto byte = static_cast<unsigned char>(ch);
    // A lone 0x85 is refused as a C1 control, but passes as part of a longer character.
    if (bytes.size() == 1 ? IsControl(byte) : byte < 0x20 || byte == 0x7F) return false;
  }
  // An empty result means that the character set lacks the glyph.
  return !bytes.empty();
}

}  // namespace

// U+00E9 takes the two-byte branch and becomes C3 A9; U+2500 takes three, E2 94 80.
std::size_t EncodeUtf8(char32_t cp, char* out) {
  if (cp < 0x80) {
    out[0] = static_cast<char>(cp);
    return 1;
  }
  if (cp < 0x800) {
    out[0] = static_cast<char>(0xC0 | (cp >> 6));
    out[1] = static_cast<char>(0x80 | (cp & 0x3F));
    return 2;
  }
  if (cp < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (cp >> 12));
    out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (cp & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | (cp >> 18));
  out[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (cp & 0x3F));
  return 4;
}

void GlyphTable::Set(unsigned char byte, std::string_view text) {
  Glyph& g = glyphs_[byte];
  // Copies at most kMaxGlyphBytes, and the size below is cut to match. The table owns its bytes,
  // so callers may pass views of local arrays.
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
    // Entries already replaced by "?" skip the converter, and so does a real question mark, which
    // compares equal and stays as it is.
    if (utf8[byte] != kUnknown) {
      const std::string_view converted(out.data(), converter.Convert(utf8[byte], out));
      if (SafeBytes(converted)) glyph = converted;
    }
    table.Set(byte, glyph);
  }
  return table;
}

}  // namespace longdiv
