/*
 * Converts short strings between UTF-8 and wide units and compares the results exactly. From and
 * To run the converters into fixed zeroed buffers and keep only the length reported, so test
 * inputs must fit 64 units.
 */
#include "text/utf16.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace longdiv::utf16 {
namespace {

std::wstring From(std::string_view utf8, std::size_t* taken = nullptr) {
  std::array<wchar_t, 64> out{};
  const Converted done = FromUtf8(utf8, out);
  if (taken != nullptr) *taken = done.taken;
  return std::wstring(out.data(), done.written);
}

std::string To(std::wstring_view units) {
  // Three bytes a unit is enough: a surrogate pair spends two units on four bytes, and a lone
  // surrogate becomes a three-byte replacement.
  std::array<unsigned char, 3 * 64> out{};
  const std::size_t size = ToUtf8(std::span(units.data(), units.size()), out);
  return std::string(reinterpret_cast<const char*>(out.data()), size);
}

TEST(Utf16Test, WholeCharactersBothWays) {
  const std::string utf8 = "a\xC5\x91\xE2\x95\x94\xF0\x9F\x98\x80";  // a ő ╔ 😀
  const std::wstring units = L"a\u0151\u2554\xD83D\xDE00";
  EXPECT_EQ(From(utf8), units);
  EXPECT_EQ(To(units), utf8);
}

TEST(Utf16Test, AnUnfinishedCharacterIsLeftForTheNextWrite) {
  std::size_t taken = 0;
  EXPECT_EQ(From("ab\xE2\x95", &taken), L"ab");
  EXPECT_EQ(taken, 2u);
}

TEST(Utf16Test, WhatIsNoCharacterBecomesTheReplacement) {
  // A stray continuation, an overlong form, an encoded surrogate, a bad lead.
  EXPECT_EQ(From("\x80x"), L"\xFFFDx");
  EXPECT_EQ(From("\xC0\xAF"), L"\xFFFD\xFFFD");
  EXPECT_EQ(From("\xED\xA0\x80"), L"\xFFFD\xFFFD\xFFFD");
  EXPECT_EQ(From("\xE2x\x94"), L"\xFFFDx\xFFFD");
  // The literal is split because b is a hex digit and would otherwise extend the \xD800 escape.
  EXPECT_EQ(To(L"a\xD800"
               L"b\xDC00"),
            "a\xEF\xBF\xBD"
            "b\xEF\xBF\xBD");
}

}  // namespace
}  // namespace longdiv::utf16
