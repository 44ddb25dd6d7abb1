// The locale's character set: how code page 852 glyphs are shown in it and
// what its input bytes stand for. UTF-8 for UTF-8 and for the C/POSIX
// locale's ASCII; any other set through iconv.
#pragma once

#include "vt/glyph_table.h"
#include "vt/key_decoder.h"

namespace longdiv {

// A codeset as nl_langinfo(CODESET) names it.
GlyphTable GlyphTableForCodeset(const char* codeset);
InputCharset InputCharsetForCodeset(const char* codeset);

// The same for the current LC_CTYPE locale.
GlyphTable GlyphTableForLocale();
// A key decoder for what the locale's keyboard sends.
KeyDecoder DecoderForLocale();

// True for the codesets read as UTF-8: UTF-8 itself and plain ASCII (the C
// and POSIX locales), whose terminal is most likely UTF-8 after all.
bool ReadsAsUtf8(const char* codeset);

}  // namespace longdiv
