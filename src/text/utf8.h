// UTF-8, both ways: the one reading of it that every layer shares. Pure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace longdiv {

// The character at the start of some bytes.
struct Utf8Char {
  enum class Kind : std::uint8_t {
    kCharacter,  // a whole one, of `size` bytes
    kBroken,     // the first byte begins none: one byte to skip
    kCutOff,     // the bytes end before the character does
  };
  Kind kind = Kind::kBroken;
  char32_t codePoint = 0;
  std::size_t size = 1;
};

namespace utf8_detail {

// The length of a UTF-8 character from its lead byte and the range its
// second byte must fall in (none for overlong forms and surrogates); 0 for
// a byte that cannot lead.
struct Utf8Lead {
  std::size_t size;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
};

constexpr Utf8Lead LeadOf(unsigned char lead) {
  if (lead < 0x80) return {1};
  if (lead >= 0xC2 && lead <= 0xDF) return {2};
  if (lead == 0xE0) return {3, 0xA0};
  if (lead == 0xED) return {3, 0x80, 0x9F};
  if (lead >= 0xE1 && lead <= 0xEF) return {3};
  if (lead == 0xF0) return {4, 0x90};
  if (lead == 0xF4) return {4, 0x80, 0x8F};
  if (lead >= 0xF1 && lead <= 0xF3) return {4};
  return {0};
}

}  // namespace utf8_detail

// Only the shortest forms of U+0000..U+10FFFF without surrogates are
// characters. bytes must not be empty. constexpr, so that the program's
// texts are read by it at compile time too.
constexpr Utf8Char DecodeUtf8(std::string_view bytes) {
  using Kind = Utf8Char::Kind;
  const auto lead = static_cast<unsigned char>(bytes[0]);
  const utf8_detail::Utf8Lead form = utf8_detail::LeadOf(lead);
  if (form.size == 0) return {};
  if (form.size == 1) return {Kind::kCharacter, lead, 1};
  char32_t cp = lead & (0x7Fu >> form.size);
  for (std::size_t i = 1; i < form.size; ++i) {
    if (i == bytes.size()) return {Kind::kCutOff, 0, i};
    const auto next = static_cast<unsigned char>(bytes[i]);
    const unsigned char low = i == 1 ? form.low : 0x80;
    const unsigned char high = i == 1 ? form.high : 0xBF;
    if (next < low || next > high) return {};
    cp = (cp << 6) | (next & 0x3Fu);
  }
  return {Kind::kCharacter, cp, form.size};
}

// The UTF-8 of a code point into out (4 bytes at least); its size.
constexpr std::size_t EncodeUtf8(char32_t cp, char* out) {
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

}  // namespace longdiv
