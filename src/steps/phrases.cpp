/*
 * Builds Hungarian phrases as strings from numbers alone, with endings and articles chosen by
 * grammar.h. Ending and TheNumber make the small pieces that the estimate, the corrected try and
 * the multiplication back are put together from. MultiplyBack gets its clauses from AddingOn and
 * has ClausesPhrase word them all; the count lets a caller say just the first few. Nothing is kept
 * between calls.
 */
#include "steps/phrases.h"

#include "steps/grammar.h"
#include "text/code_page.h"
#include "text/short_text.h"

namespace longdiv::steps {
namespace {

constexpr ShortText kEstimate = codepage::Text("Becslés: ");
constexpr ShortText kInstead = codepage::Text(" helyett ");
constexpr ShortText kAndIn = codepage::Text(", és ");
constexpr ShortText kFits = codepage::Text(" megvan ");
constexpr ShortText kFitsNot = codepage::Text(" nincs meg, de ");
constexpr ShortText kFitsTail = codepage::Text(" megvan");
constexpr ShortText kTry = codepage::Text("Próba: ");
constexpr ShortText kTimes = codepage::Text(" × ");
constexpr ShortText kTooBig = codepage::Text(", ez több, mint ");
constexpr ShortText kTooBigTail = codepage::Text(": eggyel kisebb jegy kell.");
constexpr ShortText kTooSmall = codepage::Text(", ez nem kisebb ");
constexpr ShortText kTooSmallTail = codepage::Text(": eggyel nagyobb jegy kell.");
constexpr ShortText kAnd = codepage::Text(" az ");
constexpr ShortText kMeg = codepage::Text(", meg ");
constexpr ShortText kUpTo = codepage::Text("-ig ");
constexpr ShortText kCarry = codepage::Text(", marad ");
constexpr ShortText kMultiplyBack = codepage::Text("Visszaszorzunk: ");
constexpr ShortText kRemainderIs = codepage::Text("A maradék ");

std::string Num(std::int64_t number) { return std::to_string(number); }
std::string Say(const ShortText& text) { return std::string(text.View()); }

}  // namespace

std::string Ending(std::int64_t number, std::string_view (*suffix)(std::int64_t)) {
  return Num(number) + "-" + std::string(suffix(number));
}

std::string TheNumber(std::int64_t number, bool start) {
  std::string article(Article(number));
  // Only the first letter changes, so "az" becomes "Az" and "a" becomes "A".
  if (start) article[0] = 'A';
  return article + " " + Num(number);
}

std::string EstimatePhrase(const Estimate& e, std::int64_t partial, std::int64_t divisor,
                           std::string_view verb) {
  std::string text = Say(kEstimate) + TheNumber(divisor) + Say(kInstead) +
                     Ending(e.rounded, WithSuffix) + " " + std::string(verb) + Say(kAndIn) +
                     std::string(Article(partial)) + " " + Ending(partial, InSuffix) + " " +
                     TheNumber(e.rounded);
  // There is no count to give here, so the sentence turns to the real divisor: for 19 in 19, the
  // rounded 20 does not fit but 19 does.
  if (e.roundedFitsNot) return text + Say(kFitsNot) + TheNumber(divisor) + Say(kFitsTail);
  return text + Say(kFits) + Ending(e.byRounded, TimesSuffix);
}

std::string TryPhrase(const Try& wrong, std::int64_t partial, std::int64_t divisor) {
  std::string text =
      Say(kTry) + Num(wrong.digit) + Say(kTimes) + Num(divisor) + " = " + Num(wrong.product);
  // A product above the partial dividend leaves no remainder to show, so this branch returns
  // before the difference is worked out.
  if (wrong.tooBig) return text + Say(kTooBig) + Num(partial) + Say(kTooBigTail);
  // The difference still holds the divisor: for 60 and 19 with a digit of 2, 60 - 38 = 22.
  return text + ", " + Num(partial) + " - " + Num(wrong.product) + " = " +
         Num(partial - wrong.product) + Say(kTooSmall) + std::string(Article(divisor)) + " " +
         Ending(divisor, AtSuffix) + Say(kTooSmallTail);
}

std::string ClausesPhrase(const std::vector<Clause>& clauses, std::int32_t digit,
                          std::size_t count) {
  std::string text;
  // A count beyond the clauses stops at the last one, and 0 gives an empty text.
  for (std::size_t j = 0; j < count && j < clauses.size(); ++j) {
    const Clause& c = clauses[j];
    if (j > 0) text += "; ";
    text += Ending(digit, TimesSuffix) + " " + Num(c.divisorDigit) + Say(kAnd) + Num(c.product);
    // A carry of 0 is left unsaid; otherwise the sum is said too, as in 9 + 8 = 17, before
    // counting up to upTo.
    if (c.carryIn > 0) text += Say(kMeg) + Num(c.carryIn) + Say(kAnd) + Num(c.sum);
    text += ", " + Num(c.upTo) + Say(kUpTo) + Num(c.difference);
    if (c.carryOut > 0) text += Say(kCarry) + Num(c.carryOut);
  }
  return text;
}

std::string MultiplyBack(std::int64_t partial, std::int64_t divisor, std::int32_t digit,
                         std::int64_t remainder) {
  const std::string tail = Say(kRemainderIs) + Num(remainder) + ".";
  // A digit of 0 has nothing to multiply back, so AddingOn is not called.
  if (digit == 0) return tail;
  const std::vector<Clause> clauses = AddingOn(partial, divisor, digit);
  return Say(kMultiplyBack) + ClausesPhrase(clauses, digit, clauses.size()) + ". " + tail;
}

}  // namespace longdiv::steps
