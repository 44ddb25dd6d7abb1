// The locale's character set: how code page 852 glyphs are shown in it and
// what its input bytes stand for. UTF-8 for UTF-8 and for the C/POSIX
// locale's ASCII; any other set through iconv.
#pragma once

#include <iconv.h>

#include <array>
#include <cstdint>
#include <string>

#include "text/glyph_table.h"
#include "vt/key_decoder.h"

namespace longdiv {

// A codeset as nl_langinfo(CODESET) names it.
GlyphTable GlyphTableForCodeset(const char* codeset);
InputCharset InputCharsetForCodeset(const char* codeset);
// "–" in the codeset, or "-" where it has none that a terminal shows safely.
std::string DashForCodeset(const char* codeset);

// True for a set other than UTF-8 whose characters may take more than one
// byte (GB18030, Big5, EUC-JP): the bytes of one byte alone do not say.
bool IsMultibyte(const char* codeset);

// The characters of such a set through iconv, each read afresh: what is
// held between reads is the decoder's.
class IconvCharset final : public MultibyteCharset {
 public:
  explicit IconvCharset(const char* codeset);
  ~IconvCharset();
  IconvCharset(const IconvCharset&) = delete;
  IconvCharset& operator=(const IconvCharset&) = delete;

  Verdict Read(std::span<const unsigned char> bytes, char32_t& codePoint) override;
  bool MayTrail(unsigned char byte) override;

 private:
  iconv_t cd_;
  // Asked of the set the first time a byte needs it: -1 not yet.
  std::array<std::int8_t, 256> mayTrail_;
};

// The same for the current LC_CTYPE locale.
GlyphTable GlyphTableForLocale();
// A key decoder for what the locale's keyboard sends.
KeyDecoder DecoderForLocale();

// True for the codesets read as UTF-8: UTF-8 itself and plain ASCII (the C
// and POSIX locales), whose terminal is most likely UTF-8 after all.
bool ReadsAsUtf8(const char* codeset);

}  // namespace longdiv
