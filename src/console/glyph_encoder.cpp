#include "console/glyph_encoder.h"

#include <iconv.h>
#include <langinfo.h>

#include <algorithm>
#include <cctype>
#include <cerrno>

#include "console/code_page.h"

namespace longdiv {
namespace {

constexpr std::string_view kUnknown = "?";

// Upper case, without the '-' and '_' that codeset names spell differently.
bool SameCodeset(const char* name, std::string_view canonical) {
  std::size_t i = 0;
  for (const char* p = name; *p != '\0'; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    if (c == '-' || c == '_') continue;
    if (i == canonical.size() || std::toupper(c) != canonical[i]) return false;
    ++i;
  }
  return i == canonical.size();
}

// C0, DEL and C1: a terminal would act on these instead of showing them.
constexpr bool IsControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp < 0xA0); }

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
  out[0] = static_cast<char>(0xE0 | (cp >> 12));
  out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
  out[2] = static_cast<char>(0x80 | (cp & 0x3F));
  return 3;
}

// In a non-UTF-8 set every byte stands alone: any control byte, C1 included,
// could start a sequence on the terminal.
bool SafeBytes(std::string_view bytes) {
  for (const char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    if (IsControl(b)) return false;
  }
  return !bytes.empty();
}

class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // The whole input converted reversibly, with the shift state back to the
  // initial one at the end; otherwise 0.
  std::size_t Convert(const char* in, std::size_t size, char* out, std::size_t capacity) {
    constexpr auto kError = static_cast<std::size_t>(-1);
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* inPtr = const_cast<char*>(in);
    char* outPtr = out;
    std::size_t inLeft = size;
    std::size_t outLeft = capacity;
    if (iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) != 0 || inLeft != 0) return 0;
    if (iconv(cd_, nullptr, nullptr, &outPtr, &outLeft) == kError) return 0;
    return capacity - outLeft;
  }

 private:
  iconv_t cd_;
};

}  // namespace

bool ReadsAsUtf8(const char* codeset) {
  if (codeset == nullptr || *codeset == '\0') return true;
  return SameCodeset(codeset, "UTF8") || SameCodeset(codeset, "ANSIX3.41968") ||
         SameCodeset(codeset, "ASCII") || SameCodeset(codeset, "USASCII");
}

void GlyphTable::Set(unsigned char byte, std::string_view text) {
  Glyph& g = glyphs_[byte];
  text.copy(g.bytes.data(), g.bytes.size());
  g.size = static_cast<std::uint8_t>(std::min(text.size(), g.bytes.size()));
}

GlyphTable GlyphTable::ForCodeset(const char* codeset) {
  GlyphTable table;
  const bool utf8 = ReadsAsUtf8(codeset);
  // Unused for UTF-8, where the glyphs are encoded here.
  Converter converter(utf8 ? "UTF-8" : codeset, "UTF-8");
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    const char32_t cp = codepage::kGlyphs[byte];
    std::array<char, 4> in{};
    const std::string_view asUtf8(in.data(), EncodeUtf8(cp, in.data()));
    std::array<char, kMaxGlyphBytes> out{};
    std::string_view glyph = kUnknown;
    if (IsControl(cp)) {
      glyph = kUnknown;
    } else if (utf8) {
      glyph = asUtf8;
    } else if (converter.ok()) {
      const std::string_view converted(
          out.data(), converter.Convert(asUtf8.data(), asUtf8.size(), out.data(), out.size()));
      if (SafeBytes(converted)) glyph = converted;
    } else if (cp < 0x80) {
      glyph = asUtf8;  // an unknown set: ASCII at least
    }
    table.Set(byte, glyph);
  }
  return table;
}

GlyphTable GlyphTable::ForLocale() { return ForCodeset(nl_langinfo(CODESET)); }

InputCharset InputCharset::ForCodeset(const char* codeset) {
  InputCharset charset;
  if (ReadsAsUtf8(codeset)) return charset;
  charset.utf8 = false;
  Converter converter("UTF-32LE", codeset);
  if (!converter.ok()) return charset;
  for (std::size_t i = 0; i < charset.high.size(); ++i) {
    const char in = static_cast<char>(0x80 + i);
    std::array<unsigned char, 8> out{};
    // A lead byte of a multi-byte set converts to nothing on its own.
    if (converter.Convert(&in, 1, reinterpret_cast<char*>(out.data()), out.size()) != 4) continue;
    const char32_t cp = char32_t{out[0]} | (char32_t{out[1]} << 8) | (char32_t{out[2]} << 16) |
                        (char32_t{out[3]} << 24);
    if (!IsControl(cp)) charset.high[i] = cp;
  }
  return charset;
}

InputCharset InputCharset::ForLocale() { return ForCodeset(nl_langinfo(CODESET)); }

}  // namespace longdiv
