/*
 * Builds the Hungarian sentences that put a question, a hint, help or an answer for one cell of a
 * long division. The functions work from the cell's facts and the shared wording in steps: they
 * choose a sentence by the cell's kind and numbers, then fill in those numbers with their articles
 * and suffixes. Nothing is kept between calls, so the caller has to count misses and help itself.
 * The facts are taken as they come; nothing here checks that digit, product and remainder agree.
 */
#include "practice/cell_texts.h"

#include "steps/adding_on.h"
#include "steps/common_words.h"
#include "steps/estimate.h"
#include "steps/grammar.h"
#include "steps/phrases.h"
#include "text/code_page.h"
#include "text/short_text.h"

namespace longdiv::practice {
namespace {

using steps::Ending;
using steps::TheNumber;

// The fragments carry the spaces and punctuation at their own ends, because the functions below
// mostly join them directly. Trimming one would run two words together.
constexpr ShortText kHowOften = codepage::Text("Hányszor van meg ");
constexpr ShortText kTypeDigit = codepage::Text(" Írd be a hányados ");
constexpr ShortText kFirstDigit = codepage::Text("első jegyét!");
constexpr ShortText kNextDigit = codepage::Text("következő jegyét!");
constexpr ShortText kDecimalDigit = codepage::Text(". tizedesjegyét!");
constexpr ShortText kAskComma = codepage::Text("Mi kerül most a hányadosba? Írd be!");
constexpr ShortText kAskRemainder =
    codepage::Text("Szorozz vissza, vonj ki, írd be a maradékot, és nyomj Entert!");
constexpr ShortText kTooBig = codepage::Text("Túl nagy: ");
constexpr ShortText kMoreThan = codepage::Text(", ez több, mint ");
constexpr ShortText kTooSmall = codepage::Text("Túl kicsi: ");
constexpr ShortText kNotSmaller = codepage::Text(", ez még nem kisebb ");
constexpr const ShortText& kTimes = steps::phrases::kTimes;
// Joined from the steps' own phrase, so both places give the reason for a comma in the same words.
constexpr ShortText kCommaAtDividend = steps::phrases::Joined(
    steps::phrases::kReachedComma, codepage::Text(": most tizedesvessző jön."));
constexpr ShortText kCommaAtEnd =
    steps::phrases::Joined(steps::phrases::kUsedUp, codepage::Text(": most tizedesvessző jön."));
constexpr ShortText kDigitDue = codepage::Text("Most még egy jegy jön, nem tizedesvessző.");
constexpr ShortText kNotBelowDivisor = codepage::Text("A maradék mindig kisebb az osztónál, ");
constexpr ShortText kAbovePartial =
    codepage::Text("A maradék nem lehet nagyobb a részosztandónál, ");
constexpr ShortText kWrongRemainder = codepage::Text("Nem jó. Szorozz vissza: ");
constexpr ShortText kHowMuch = codepage::Text("; mennyi ");
constexpr ShortText kFits = codepage::Text(" megvan ");
constexpr ShortText kFitsNot = codepage::Text(" nincs meg.");
constexpr ShortText kTheQuotient = codepage::Text(" A hányados ");
constexpr ShortText kFirst = codepage::Text("első jegye ");
constexpr ShortText kNext = codepage::Text("következő jegye ");
constexpr ShortText kDecimal = codepage::Text(". tizedesjegye ");
constexpr ShortText kTable =
    codepage::Text("Gondolj a szorzótáblára: melyik az a legnagyobb szám, amelyet ");
constexpr ShortText kTableTail = codepage::Text(" szorozva legfeljebb ");
constexpr ShortText kTableEnd = codepage::Text(" kapsz?");
constexpr ShortText kCoverZeros = codepage::Text("Takard le a nullákat: hányszor van meg ");
constexpr ShortText kLookFits = codepage::Text("Nézd meg: megvan-e ");
constexpr ShortText kReckon = codepage::Text("számolj");
constexpr ShortText kTryIt = codepage::Text(". Próbáld ki!");
constexpr ShortText kCapped =
    codepage::Text(", de a hányados egy jegye legfeljebb 9 lehet: 9-cel próbálkozz!");
constexpr ShortText kSoOne = codepage::Text(", tehát a jegy 1.");
constexpr ShortText kMultiplyBack = codepage::Text("Szorozz vissza: ");
constexpr ShortText kGoOn = codepage::Text(". Folytasd!");
constexpr ShortText kHowMuchLeft = codepage::Text(". Mennyi a maradék?");
constexpr ShortText kZeroDigit = codepage::Text("A jegy 0, így 0 × ");
constexpr ShortText kZeroDigitTail =
    codepage::Text(" = 0: a részosztandóból nem vonunk ki semmit.");

std::string Num(std::int64_t number) { return std::to_string(number); }
std::string Say(const ShortText& text) { return std::string(text.View()); }

// "a 172-ben"
std::string InThe(std::int64_t number) {
  return std::string(steps::Article(number)) + " " + Ending(number, steps::InSuffix);
}

// "4 × 23 = 92"
std::string Product(std::int64_t digit, std::int64_t divisor) {
  // Both factors are 64-bit here, so one digit times a 32-bit divisor cannot overflow.
  return Num(digit) + Say(kTimes) + Num(divisor) + " = " + Num(digit * divisor);
}

// decimal is looked at before first, which therefore counts only in the whole part: decimal 2
// gives "2. tizedesjegye ", whatever first holds.
std::string WhichDigit(const CellFacts& cell) {
  if (cell.decimal > 0) return Num(cell.decimal) + Say(kDecimal);
  return Say(cell.first ? kFirst : kNext);
}

// Picks one of four ways to find the digit: the times table for a one-digit divisor, covered zeros
// for a round one, a plain look where the divisor does not fit, and otherwise an estimate with a
// rounded divisor. The order matters, since each later way relies on the earlier tests having
// failed.
std::string DigitHelp(const CellFacts& cell) {
  const std::int64_t d = cell.divisor;
  const std::int64_t p = cell.partial;
  if (d < 10) {
    return Say(kTable) + Ending(d, steps::WithSuffix) + Say(kTableTail) +
           Ending(p, steps::AccusativeSuffix) + Say(kTableEnd);
  }
  if (steps::RoundedDivisor(d) == d) {
    // Finds how many end zeros can be covered. The divisor is at least 10 here, so it has a digit
    // other than 0 and the loop ends. For 172 and 30, place becomes 10 and the pupil is asked for
    // 3 in 17. That gives 5, just as 30 in 172 does, because covering the divisor's zeros and as
    // many digits of the other number leaves the whole quotient unchanged.
    std::int64_t place = 1;
    while (d / place % 10 == 0) place *= 10;
    return Say(kCoverZeros) + TheNumber(d / place) + " " + InThe(p / place) + "?";
  }
  // Below the divisor the estimate of the rounded one would lead astray.
  if (cell.quotient == 0) return Say(kLookFits) + TheNumber(d) + " " + InThe(p) + "?";
  // From here the digit is at least 1. If the rounded divisor does not fit, the real one still
  // does, and the sentence ends by saying that the digit is 1. A capped estimate gets the ending
  // that tells the pupil to try 9.
  const steps::Estimate e = steps::EstimateDigit(p, d);
  const std::string estimate = steps::EstimatePhrase(e, p, d, kReckon.View());
  if (e.roundedFitsNot) return estimate + Say(kSoOne);
  return estimate + Say(e.capped ? kCapped : kTryIt);
}

}  // namespace

std::string Ask(const CellFacts& cell) {
  switch (cell.kind) {
    case CellFacts::Kind::Comma:
      return Say(kAskComma);
    case CellFacts::Kind::Remainder:
      return Say(kAskRemainder);
    case CellFacts::Kind::Digit:
      break;
  }
  // Lengths are compared in bytes, which are screen columns in code page 852. The request for the
  // first digit takes 31 of them, so it is kept beside a question of up to 48.
  const std::string question =
      Say(kHowOften) + TheNumber(cell.divisor) + " " + InThe(cell.partial) + "?";
  std::string type = Say(kTypeDigit);
  if (cell.decimal > 0) {
    type += Num(cell.decimal) + Say(kDecimalDigit);
  } else {
    type += Say(cell.first ? kFirstDigit : kNextDigit);
  }
  // Row 23 is one row: a question too long for both keeps the question.
  return question.size() + type.size() <= 79 ? question + type : question;
}

// Expects an answer already known to be wrong: a digit equal to the quotient would be called too
// small. At a comma the typed key does not matter. At a digit take 172 and 23, where 7 is right: 8
// is too big because 8 × 23 = 184 is more than 172, and 6 is too small because 172 - 138 = 34 is
// not below 23.
std::string CharacterHint(const CellFacts& cell, unsigned char typed) {
  if (cell.kind == CellFacts::Kind::Comma) return CommaReason(cell);
  if (typed == ',') return Say(kDigitDue);
  const int digit = typed - '0';
  if (digit > cell.quotient) {
    return Say(kTooBig) + Product(digit, cell.divisor) + Say(kMoreThan) + Num(cell.partial) + ".";
  }
  const std::int64_t product = std::int64_t{digit} * cell.divisor;
  return Say(kTooSmall) + Product(digit, cell.divisor) + ", " + Num(cell.partial) + " - " +
         Num(product) + " = " + Num(cell.partial - product) + Say(kNotSmaller) +
         std::string(steps::Article(cell.divisor)) + " " + Ending(cell.divisor, steps::AtSuffix) +
         ".";
}

// Tests the two bounds a remainder must keep before falling back to the multiplication. The
// fallback writes the subtraction but not its result: for 172 and 23 it shows 7 × 23 = 161 and
// asks what 172 - 161 is, leaving the 11 to the pupil.
std::string RemainderHint(const CellFacts& cell, std::int64_t typed) {
  if (typed >= cell.divisor) {
    return Say(kNotBelowDivisor) + TheNumber(cell.divisor) + "-" +
           std::string(steps::AtSuffix(cell.divisor)) + "!";
  }
  // Reached only when typed is below the divisor. A partial dividend smaller still does not hold
  // the divisor even once, so the digit was 0: with 5 and 23, a typed 9 ends here.
  if (typed > cell.partial) {
    return Say(kAbovePartial) + TheNumber(cell.partial) + "-" +
           std::string(steps::AtSuffix(cell.partial)) + "!";
  }
  return Say(kWrongRemainder) + Product(cell.quotient, cell.divisor) + Say(kHowMuch) +
         Num(cell.partial) + " - " + Num(cell.product) + "?";
}

// Gives the reason first and the digit last: for 172 and 23, that it fits 7 times, with 7 × 23 =
// 161 in brackets. A digit of 0 gets no product.
std::string DigitAnswer(const CellFacts& cell) {
  std::string text = TheNumber(cell.partial, true) + "-" +
                     std::string(steps::InSuffix(cell.partial)) + " " + TheNumber(cell.divisor);
  if (cell.quotient == 0) {
    text += Say(kFitsNot);
  } else {
    text += Say(kFits) + Ending(cell.quotient, steps::TimesSuffix) + " (" +
            Product(cell.quotient, cell.divisor) + ").";
  }
  return text + Say(kTheQuotient) + WhichDigit(cell) + Num(cell.quotient) + ".";
}

std::string RemainderAnswer(const CellFacts& cell) {
  return steps::MultiplyBack(cell.partial, cell.divisor, cell.quotient, cell.remainder);
}

std::string CommaReason(const CellFacts& cell) {
  return Say(cell.dividendComma ? kCommaAtDividend : kCommaAtEnd);
}

// The list's order is the order in which help is given, and its length is how often the pupil can
// ask before the answer comes. It holds one or two texts, never none.
std::vector<std::string> HelpBeforeAnswer(const CellFacts& cell) {
  switch (cell.kind) {
    case CellFacts::Kind::Comma:
      return {CommaReason(cell)};
    case CellFacts::Kind::Digit: {
      std::vector<std::string> help{DigitHelp(cell)};
      // These are the conditions under which DigitHelp gives its estimate. The second text shows a
      // trial digit that fails, which would not follow from the times table or the covered zeros.
      if (cell.divisor >= 10 && cell.quotient > 0 &&
          steps::RoundedDivisor(cell.divisor) != cell.divisor) {
        const steps::Estimate e = steps::EstimateDigit(cell.partial, cell.divisor);
        if (!e.wrong.empty())
          help.push_back(steps::TryPhrase(e.wrong.front(), cell.partial, cell.divisor));
      }
      return help;
    }
    case CellFacts::Kind::Remainder:
      break;
  }
  // With a digit of 0 there is nothing to multiply back, so this case leaves before the clauses
  // are made.
  if (cell.quotient == 0) return {Say(kZeroDigit) + Num(cell.divisor) + Say(kZeroDigitTail)};
  const std::vector<steps::Clause> clauses =
      steps::AddingOn(cell.partial, cell.divisor, cell.quotient);
  const std::string head = Say(kMultiplyBack);
  const std::string all =
      head + steps::ClausesPhrase(clauses, cell.quotient, clauses.size()) + Say(kHowMuchLeft);
  // A single clause is already the whole multiplication, so a separate first text would only
  // repeat it. Otherwise the first text shows one clause, and the second shows them all and asks
  // for the remainder.
  if (clauses.size() == 1) return {all};
  return {head + steps::ClausesPhrase(clauses, cell.quotient, 1) + Say(kGoOn), all};
}

}  // namespace longdiv::practice
