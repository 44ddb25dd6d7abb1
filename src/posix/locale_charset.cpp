#include "posix/locale_charset.h"

#include <langinfo.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <string_view>

namespace longdiv {
namespace {

// Upper case, without the '-' and '_' that codeset names spell differently.
bool SameCodeset(const char* name, std::string_view canonical) {
  // Counts the characters of canonical matched so far. "utf-8" against "UTF8" skips the dash and
  // ends at 4, a match; "UTF-80" fails at its last character, as i is 4 already. canonical itself
  // must be upper case without '-' or '_'.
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

  // iconv_open reports failure as -1 cast to the handle type, not as null.
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // The whole input converted reversibly, with the shift state back to the
  // initial one at the end; otherwise 0.
  std::size_t Convert(const char* in, std::size_t size, char* out, std::size_t capacity) {
    constexpr auto kError = static_cast<std::size_t>(-1);
    // An earlier conversion may have stopped midway, so the shift state is reset first.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* inPtr = const_cast<char*>(in);
    char* outPtr = out;
    std::size_t inLeft = size;
    std::size_t outLeft = capacity;
    // iconv returns how many characters it converted irreversibly, so a nonzero result means a
    // substitute or, as -1, an error.
    if (iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) != 0 || inLeft != 0) return 0;
    // A set with shift states may need an escape sequence to get back to the initial one; its
    // bytes count in the size returned.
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

const auto kNoConversion = reinterpret_cast<iconv_t>(-1);

}  // namespace

IconvCharset::IconvCharset(const char* codeset) : cd_(iconv_open("UTF-32LE", codeset)) {
  mayTrail_.fill(-1);
}

IconvCharset::~IconvCharset() {
  if (cd_ != kNoConversion) iconv_close(cd_);
}

MultibyteCharset::Verdict IconvCharset::Read(std::span<const unsigned char> bytes,
                                             char32_t& codePoint) {
  if (cd_ == kNoConversion) return Verdict::kInvalid;
  iconv(cd_, nullptr, nullptr, nullptr, nullptr);
  // iconv takes its input through a non-const pointer but does not write it.
  char* in = reinterpret_cast<char*>(const_cast<unsigned char*>(bytes.data()));
  std::size_t inLeft = bytes.size();
  std::array<unsigned char, 8> out{};
  char* outPtr = reinterpret_cast<char*>(out.data());
  std::size_t outLeft = out.size();
  const std::size_t result = iconv(cd_, &in, &inLeft, &outPtr, &outLeft);
  const std::size_t written = out.size() - outLeft;
  if (result == static_cast<std::size_t>(-1)) {
    // EINVAL means the input stops inside a character. If a whole character came out before that,
    // the bytes are invalid rather than incomplete.
    return errno == EINVAL && written == 0 ? Verdict::kIncomplete : Verdict::kInvalid;
  }
  if (written != 4) return Verdict::kInvalid;  // no character, or more than one
  // Low byte first: E9 00 00 00 gives U+00E9. codePoint is set on this path only.
  codePoint = char32_t{out[0]} | (char32_t{out[1]} << 8) | (char32_t{out[2]} << 16) |
              (char32_t{out[3]} << 24);
  return Verdict::kCharacter;
}

// A trail where some lead byte takes it into a character, whole or begun.
bool IconvCharset::MayTrail(unsigned char byte) {
  std::int8_t& known = mayTrail_[byte];
  if (known < 0) {
    known = 0;
    for (int lead = 0x80; lead <= 0xFF && known == 0; ++lead) {
      const std::array<unsigned char, 2> pair = {static_cast<unsigned char>(lead), byte};
      char32_t ignored = 0;
      known = Read(pair, ignored) == Verdict::kInvalid ? 0 : 1;
    }
  }
  return known == 1;
}

bool IsMultibyte(const char* codeset) {
  if (ReadsAsUtf8(codeset)) return false;
  IconvCharset charset(codeset);
  // A lead byte on its own leaves iconv wanting more, so one such byte settles it. A set iconv
  // cannot open gives kInvalid for each byte, and so false.
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    const auto lead = static_cast<unsigned char>(byte);
    char32_t ignored = 0;
    if (charset.Read(std::span(&lead, 1), ignored) == MultibyteCharset::Verdict::kIncomplete) {
      return true;
    }
  }
  return false;
}

bool ReadsAsUtf8(const char* codeset) {
  if (codeset == nullptr || *codeset == '\0') return true;
  // The C locale's codeset is ANSI_X3.4-1968 in glibc, which loses its '_' and '-' in the
  // comparison.
  return SameCodeset(codeset, "UTF8") || SameCodeset(codeset, "ANSIX3.41968") ||
         SameCodeset(codeset, "ASCII") || SameCodeset(codeset, "USASCII");
}

GlyphTable GlyphTableForCodeset(const char* codeset) {
  if (ReadsAsUtf8(codeset)) return GlyphTable::Utf8();
  IconvGlyphs converter(codeset);
  return GlyphTable::Converted(converter);
}

std::string DashForCodeset(const char* codeset) {
  constexpr std::string_view kDash = "\u2013";
  if (ReadsAsUtf8(codeset)) return std::string(kDash);
  Iconv iconv(codeset, "UTF-8");
  std::array<char, GlyphTable::kMaxGlyphBytes> bytes{};
  const std::size_t size =
      iconv.ok() ? iconv.Convert(kDash.data(), kDash.size(), bytes.data(), bytes.size()) : 0;
  // A byte alone in 0x80..0x9F could start a sequence on the terminal, as
  // the glyph table knows.
  const auto first = static_cast<unsigned char>(bytes[0]);
  if (size == 0 || (size == 1 && first >= 0x80 && first < 0xA0)) return "-";
  return std::string(bytes.data(), size);
}

InputCharset InputCharsetForCodeset(const char* codeset) {
  InputCharset charset;
  if (ReadsAsUtf8(codeset)) return charset;
  charset.utf8 = false;
  IconvCharset converter(codeset);
  for (std::size_t i = 0; i < charset.high.size(); ++i) {
    const auto byte = static_cast<unsigned char>(0x80 + i);
    char32_t cp = 0;
    // A lead byte of a multi-byte set is no character on its own.
    if (converter.Read(std::span(&byte, 1), cp) != MultibyteCharset::Verdict::kCharacter) continue;
    // Controls, like bytes that gave no character, leave their entry at its initial value.
    if (!IsControl(cp)) charset.high[i] = cp;
  }
  return charset;
}

GlyphTable GlyphTableForLocale() { return GlyphTableForCodeset(nl_langinfo(CODESET)); }

KeyDecoder DecoderForLocale() {
  const char* codeset = nl_langinfo(CODESET);
  if (IsMultibyte(codeset)) {
    // The locale is set once, at the start: one reader serves every decoder.
    static IconvCharset charset(codeset);
    return KeyDecoder(charset);
  }
  const InputCharset charset = InputCharsetForCodeset(codeset);
  return charset.utf8 ? KeyDecoder() : KeyDecoder(charset.high);
}

}  // namespace longdiv
