/*
 * Converts one character at a time: FromUtf8 splits code points from 0x10000 up into surrogate
 * pairs, and ToUtf8 joins pairs again through Decode.
 */
#include "text/utf16.h"

#include "text/utf8.h"

namespace longdiv::utf16 {
namespace {

constexpr wchar_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

}  // namespace

Decoded Decode(std::span<const wchar_t> units) {
  const auto first = static_cast<char32_t>(units[0]);
  if (IsHighSurrogate(first) && units.size() > 1 &&
      IsLowSurrogate(static_cast<char32_t>(units[1]))) {
    // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    return {0x10000 + ((first - 0xD800) << 10) + (static_cast<char32_t>(units[1]) - 0xDC00), 2,
            true};
  }
  // The defaults take one unit, so whatever follows a lone half is still decoded on its own.
  if (IsHighSurrogate(first) || IsLowSurrogate(first)) return {};
  return {first, 1, true};
}

Converted FromUtf8(std::string_view utf8, std::span<wchar_t> out) {
  Converted done;
  while (done.taken < utf8.size() && done.written < out.size()) {
    const Utf8Char c = DecodeUtf8(utf8.substr(done.taken));
    if (c.kind == Utf8Char::Kind::kCutOff) break;  // the rest comes later
    if (c.kind == Utf8Char::Kind::kBroken) {
      out[done.written++] = kReplacement;
      // Only one byte is skipped: E2 41 gives U+FFFD and then "A".
      ++done.taken;
      continue;
    }
    if (c.codePoint >= 0x10000) {
      // A pair goes in whole or not at all: with one slot left, its bytes stay untaken.
      if (done.written + 2 > out.size()) break;
      const char32_t above = c.codePoint - 0x10000;
      out[done.written++] = static_cast<wchar_t>(0xD800 + (above >> 10));
      out[done.written++] = static_cast<wchar_t>(0xDC00 + (above & 0x3FF));
    } else {
      out[done.written++] = static_cast<wchar_t>(c.codePoint);
    }
    done.taken += c.size;
  }
  return done;
}

std::size_t ToUtf8(std::span<const wchar_t> units, std::span<unsigned char> out) {
  std::size_t size = 0;
  while (!units.empty()) {
    const Decoded c = Decode(units);
    units = units.subspan(c.size);
    // A single unit needs at most three bytes and a pair four for its two, so three a unit is
    // enough.
    size += EncodeUtf8(c.valid ? c.codePoint : kReplacement,
                       reinterpret_cast<char*>(out.data() + size));
  }
  return size;
}

}  // namespace longdiv::utf16
