/*
 * Joins fixed Hungarian fragments with numbers and ready-made strings into whole sentences.
 * Fragments that stand between two values carry their own blanks, so rewording one must keep them.
 * The two closing messages also end with the request for a key, while the division and its check
 * end with a full stop.
 */
#include "practice/practice_texts.h"

#include "steps/common_words.h"
#include "steps/grammar.h"
#include "steps/phrases.h"
#include "text/code_page.h"

namespace longdiv::practice {
namespace {

constexpr ShortText kRefused = codepage::Text(
    "Ez az osztás nem gyakorolható: az osztandóban csak számjegyek és legfeljebb egy "
    "tizedesvessző lehet, és a feladatnak ki kell férnie a képernyőre.");
constexpr ShortText kRight = codepage::Text("Jó.");
constexpr ShortText kPraise = codepage::Text("Jó!");
constexpr ShortText kDone = codepage::Text("Kész! ");
constexpr ShortText kSteps = codepage::Text(" lépésből ");
constexpr ShortText kFirstTry = codepage::Text(" sikerült elsőre.");
constexpr ShortText kGaveUp = codepage::Text("Feladtad: ");
constexpr ShortText kDoneOf = codepage::Text(" kész, ebből ");
constexpr ShortText kOfThemFirst = codepage::Text(" elsőre.");
// The leading blank separates this from the sentence before it; PressAKey drops it where the
// request stands alone.
constexpr ShortText kPressAKey = codepage::Text(" Nyomj meg egy billentyűt!");
constexpr ShortText kWithRemainder = codepage::Text(" (maradék: ");
using steps::phrases::kCheck;
using steps::phrases::kTimes;

std::string Number(std::int64_t value) { return std::to_string(value); }

}  // namespace

std::string RefusedText() { return std::string(kRefused.View()); }
std::string Right() { return std::string(kRight.View()); }
std::string Praise() { return std::string(kPraise.View()); }
std::string PressAKey() { return std::string(kPressAKey.View().substr(1)); }

// DoneText(7, 5) gives "Kész! 7 lépésből 5 sikerült elsőre." and then the key request.
std::string DoneText(int steps, int firstTime) {
  return std::string(kDone.View()) + Number(steps) + std::string(kSteps.View()) +
         Number(firstTime) + std::string(kFirstTry.View()) + std::string(kPressAKey.View());
}

// GaveUpText(7, 4, 3) gives "Feladtad: 7 lépésből 4 kész, ebből 3 elsőre." and then the key
// request.
std::string GaveUpText(int steps, int done, int firstTime) {
  return std::string(kGaveUp.View()) + Number(steps) + std::string(kSteps.View()) + Number(done) +
         std::string(kDoneOf.View()) + Number(firstTime) + std::string(kOfThemFirst.View()) +
         std::string(kPressAKey.View());
}

// With a colon as sign, 17 by 5 reads "17:5 = 3 (maradék: 2)."; an empty remainder drops the whole
// bracket, not just the number.
std::string ResultText(const std::string& dividend, unsigned char sign, std::int32_t divisor,
                       const std::string& quotient, const std::string& remainder) {
  std::string text = dividend + static_cast<char>(sign) + Number(divisor) + " = " + quotient;
  if (!remainder.empty()) text += std::string(kWithRemainder.View()) + remainder + ")";
  return text + ".";
}

// Multiplies back: for 17 by 5 the numbers run 3 times 5, + 2 = 17. The sum is left out when the
// remainder is empty.
std::string CheckText(const std::string& dividend, std::int32_t divisor,
                      const std::string& quotient, const std::string& remainder) {
  std::string text =
      std::string(kCheck.View()) + quotient + std::string(kTimes.View()) + Number(divisor);
  if (!remainder.empty()) text += " + " + remainder;
  return text + " = " + dividend + ".";
}

}  // namespace longdiv::practice
