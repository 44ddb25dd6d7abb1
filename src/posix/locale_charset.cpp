#include "posix/locale_charset.h"

#include <iconv.h>
#include <langinfo.h>

#include <array>
#include <cctype>
#include <string_view>

namespace longdiv {
namespace {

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

class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Iconv() {
    if (ok()) iconv_close(cd_);
  }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;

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

class IconvGlyphs final : public GlyphConverter {
 public:
  explicit IconvGlyphs(const char* codeset) : iconv_(codeset, "UTF-8") {}

  std::size_t Convert(std::string_view utf8, std::span<char> out) override {
    if (iconv_.ok()) return iconv_.Convert(utf8.data(), utf8.size(), out.data(), out.size());
    // A set iconv does not know: ASCII at least.
    if (utf8.size() != 1 || static_cast<unsigned char>(utf8[0]) >= 0x80) return 0;
    out[0] = utf8[0];
    return 1;
  }

 private:
  Iconv iconv_;
};

}  // namespace

bool ReadsAsUtf8(const char* codeset) {
  if (codeset == nullptr || *codeset == '\0') return true;
  return SameCodeset(codeset, "UTF8") || SameCodeset(codeset, "ANSIX3.41968") ||
         SameCodeset(codeset, "ASCII") || SameCodeset(codeset, "USASCII");
}

GlyphTable GlyphTableForCodeset(const char* codeset) {
  if (ReadsAsUtf8(codeset)) return GlyphTable::Utf8();
  IconvGlyphs converter(codeset);
  return GlyphTable::Converted(converter);
}

InputCharset InputCharsetForCodeset(const char* codeset) {
  InputCharset charset;
  if (ReadsAsUtf8(codeset)) return charset;
  charset.utf8 = false;
  Iconv converter("UTF-32LE", codeset);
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

GlyphTable GlyphTableForLocale() { return GlyphTableForCodeset(nl_langinfo(CODESET)); }

KeyDecoder DecoderForLocale() {
  const InputCharset charset = InputCharsetForCodeset(nl_langinfo(CODESET));
  return charset.utf8 ? KeyDecoder() : KeyDecoder(charset.high);
}

}  // namespace longdiv
