/*
 * Decodes the first character of each byte string and checks whether it is whole, cut off or
 * broken. Each whole character is then encoded again and must give back the bytes it came from.
 */
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace longdiv {
namespace {

using Kind = Utf8Char::Kind;

TEST(Utf8Test, WhatStandsAtTheStart) {
  struct Case {
    std::string_view bytes;
    Kind kind;
    char32_t codePoint;
    std::size_t size;
  };
  for (const Case& c : {
           Case{"a", Kind::kCharacter, U'a', 1},
           Case{"\xC5\x91x", Kind::kCharacter, U'ő', 2},
           Case{"\xF4\x8F\xBF\xBF", Kind::kCharacter, 0x10FFFF, 4},
           Case{"\xE2\x95", Kind::kCutOff, 0, 2},          // the rest in the next write
           Case{"\xE2\x41\x94", Kind::kBroken, 0, 1},      // not cut off: broken already
           Case{"\xC0\xAF", Kind::kBroken, 0, 1},          // overlong
           Case{"\xED\xA0\x80", Kind::kBroken, 0, 1},      // a surrogate
           Case{"\xF4\x90\x80\x80", Kind::kBroken, 0, 1},  // past U+10FFFF
           Case{"\x80", Kind::kBroken, 0, 1},
       }) {
    const Utf8Char got = DecodeUtf8(c.bytes);
    EXPECT_EQ(got.kind, c.kind) << ::testing::PrintToString(c.bytes);
    // Code point and size are compared for whole characters only, so those columns in the cut-off
    // and broken rows are not checked.
    if (c.kind == Kind::kCharacter) {
      EXPECT_EQ(got.codePoint, c.codePoint);
      EXPECT_EQ(got.size, c.size);
      std::array<char, 4> again{};
      // The substr drops what follows the character, such as the x after \xC5\x91.
      EXPECT_EQ(std::string_view(again.data(), EncodeUtf8(got.codePoint, again.data())),
                c.bytes.substr(0, c.size));
    }
  }
}

}  // namespace
}  // namespace longdiv
