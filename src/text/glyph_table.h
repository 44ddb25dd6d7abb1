// Code page 852 glyphs as the bytes a terminal shows them by: UTF-8, or any
// other character set through a converter that the platform supplies. Built
// once at start-up; no heap.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace longdiv {

// Turns one glyph's UTF-8 into another character set.
class GlyphConverter {
 public:
  // The bytes written to out, 0 where the set lacks the glyph.
  virtual std::size_t Convert(std::string_view utf8, std::span<char> out) = 0;

 protected:
  ~GlyphConverter() = default;
};

class GlyphTable {
 public:
  static constexpr std::size_t kMaxGlyphBytes = 8;

  // Every glyph as UTF-8, "?" for those a terminal would act on as controls.
  static GlyphTable Utf8();
  // Every glyph as the converter gives it; "?" where it gives nothing or
  // would need a control byte, which could start a sequence on the
  // terminal: C0 or DEL, or a C1 byte on its own (in a character of a
  // multi-byte set those bytes are part of it).
  static GlyphTable Converted(GlyphConverter& converter);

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

// Code page 852 text as the glyphs of table, appended to out: a
// std::string, or anything with Append(std::string_view) (a BoundedBuffer).
// Glyphs only, so that no byte of the text reaches a terminal as a control.
template <typename Out>
void AppendGlyphs(Out& out, const GlyphTable& table, std::string_view text) {
  for (const char c : text) {
    const std::string_view glyph = table[static_cast<unsigned char>(c)];
    if constexpr (requires { out.append(glyph); }) {
      out.append(glyph);
    } else {
      out.Append(glyph);
    }
  }
}

// What an input byte stands for.
struct InputCharset {
  bool utf8 = true;
  // Unless utf8: the code point of each byte 0x80..0xFF, 0 where none.
  std::array<char32_t, 128> high{};
};

// C0, DEL and C1: a terminal would act on these instead of showing them.
constexpr bool IsControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp < 0xA0); }

}  // namespace longdiv
