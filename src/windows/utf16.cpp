/*
 * Converts text between UTF-8 and UTF-16, keeping no state between calls. FromUtf8 stops at a
 * character cut off by the end of its input, so a caller can put the untaken bytes before its next
 * piece. ToUtf8 carries nothing over: a high surrogate ending its input is replaced at once.
 */
#include "windows/utf16.h"

#include "vt/glyph_table.h"

namespace longdiv::utf16 {
namespace {

constexpr wchar_t kReplacement = 0xFFFD;

// How many bytes the character led by `lead` takes; 0 for a byte that
// leads none.
std::size_t LengthOf(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 could lead only overlong forms, 0xF5 and up only values past U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

Converted FromUtf8(std::string_view utf8, std::span<wchar_t> out) {
  Converted done;
  while (done.taken < utf8.size() && done.written < out.size()) {
    const auto lead = static_cast<unsigned char>(utf8[done.taken]);
    const std::size_t length = LengthOf(lead);
    if (length == 0) {
      out[done.written++] = kReplacement;
      ++done.taken;
      continue;
    }
    // Judged by the lead alone; at most three bytes stay untaken here.
    if (done.taken + length > utf8.size()) break;  // the rest comes later
    // Keeps the lead's payload bits: 0xC3 gives 3, and 0xA9 after it makes 0xE9.
    char32_t cp = length == 1 ? lead : lead & (0x7Fu >> length);
    bool valid = true;
    for (std::size_t k = 1; k < length && valid; ++k) {
      const auto next = static_cast<unsigned char>(utf8[done.taken + k]);
      valid = (next & 0xC0) == 0x80;
      cp = (cp << 6) | (next & 0x3Fu);
    }
    // Overlong forms, surrogates and what lies past U+10FFFF are no characters.
    valid = valid && !(length == 3 && cp < 0x800) && !(length == 4 && cp < 0x10000) &&
            !(cp >= 0xD800 && cp < 0xE000) && cp <= 0x10FFFF;
    if (!valid) {
      out[done.written++] = kReplacement;
      // Only the lead is taken, so the byte after it is tried as a lead itself: C3 28 gives
      // U+FFFD, then "(".
      ++done.taken;
      continue;
    }
    if (cp >= 0x10000) {
      if (done.written + 2 > out.size()) break;
      cp -= 0x10000;
      // U+1F600 leaves 0xF600 here, which splits into D83D and DE00.
      out[done.written++] = static_cast<wchar_t>(0xD800 + (cp >> 10));
      out[done.written++] = static_cast<wchar_t>(0xDC00 + (cp & 0x3FF));
    } else {
      out[done.written++] = static_cast<wchar_t>(cp);
    }
    done.taken += length;
  }
  return done;
}

std::size_t ToUtf8(std::span<const wchar_t> units, std::span<unsigned char> out) {
  std::size_t size = 0;
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t cp = static_cast<char32_t>(units[i]);
    if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
        units[i + 1] < 0xE000) {
      // The ++i consumes the low half, so the loop doesn't meet it again as a lone one.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (static_cast<char32_t>(units[++i]) - 0xDC00);
    } else if (cp >= 0xD800 && cp < 0xE000) {
      cp = kReplacement;
    }
    size += EncodeUtf8(cp, reinterpret_cast<char*>(out.data() + size));
  }
  return size;
}

}  // namespace longdiv::utf16
