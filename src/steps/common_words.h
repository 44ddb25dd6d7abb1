// The Hungarian phrases that the steps in words and practice's hints both
// say, written once so that a pupil reads the same words in both.
#pragma once

#include <cstddef>

#include "text/code_page.h"
#include "text/short_text.h"

namespace longdiv::steps::phrases {

// Two texts as one, at compile time: a shared phrase that opens a longer one.
consteval ShortText Joined(const ShortText& head, const ShortText& tail) {
  ShortText text = head;
  for (int i = 0; i < tail.length && text.length < ShortText::kCapacity; ++i) {
    text.chars[text.length++] = tail.chars[static_cast<std::size_t>(i)];
  }
  return text;
}

// "24:7 = 3, a maradék 3"
inline constexpr ShortText kRemainder = codepage::Text(", a maradék ");
// "Ellenőrzés: 3 × 7 + 3 = 24."
inline constexpr ShortText kCheck = codepage::Text("Ellenőrzés: ");
inline constexpr ShortText kTimes = codepage::Text(" × ");
// "Visszaszorzunk: 3-szor 7 az 21"
inline constexpr ShortText kMultiplyBack = codepage::Text("Visszaszorzunk: ");
inline constexpr ShortText kProductIs = codepage::Text(" az ");
// Openings, each Joined to the rest of its sentence.
inline constexpr ShortText kReachedComma = codepage::Text("Az osztandó tizedesvesszőjéhez értünk");
inline constexpr ShortText kUsedUp = codepage::Text("Az osztandónak nincs több jegye");

}  // namespace longdiv::steps::phrases
