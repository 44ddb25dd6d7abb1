// Code page 852 glyphs in the locale's character set, for output, and the
// code points of a single-byte locale's upper half, for input. Built once at
// start-up; no heap.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace longdiv {

class GlyphTable {
 public:
  static constexpr std::size_t kMaxGlyphBytes = 8;

  // The glyphs in the character set named as nl_langinfo(CODESET) names it.
  // UTF-8 for UTF-8 and for the C/POSIX locale's ASCII; others through iconv,
  // with "?" for a glyph the set lacks or that would need a control byte.
  static GlyphTable ForCodeset(const char* codeset);
  // The same for the current LC_CTYPE locale.
  static GlyphTable ForLocale();

  // The bytes that show the glyph of a code page 852 byte.
  std::string_view operator[](unsigned char byte) const {
    const Glyph& g = glyphs_[byte];
    return {g.bytes.data(), g.size};
  }
  // The same glyph's storage, kMaxGlyphBytes long whatever its size: copying
  // all of it and moving on by the size is cheaper than a copy of varying
  // length. What lies past the size is of no meaning.
  const char* Padded(unsigned char byte) const { return glyphs_[byte].bytes.data(); }

 private:
  struct Glyph {
    std::array<char, kMaxGlyphBytes> bytes{};
    std::uint8_t size = 0;
  };
  void Set(unsigned char byte, std::string_view text);

  std::array<Glyph, 256> glyphs_{};
};

// What an input byte stands for.
struct InputCharset {
  bool utf8 = true;
  // Unless utf8: the code point of each byte 0x80..0xFF, 0 where none.
  std::array<char32_t, 128> high{};

  static InputCharset ForCodeset(const char* codeset);
  static InputCharset ForLocale();
};

// True for the codesets read as UTF-8: UTF-8 itself and plain ASCII (the C
// and POSIX locales), whose terminal is most likely UTF-8 after all.
bool ReadsAsUtf8(const char* codeset);

}  // namespace longdiv
