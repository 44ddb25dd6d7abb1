// Each step: how its quotient digit is found, the multiplication back and
// its remainder.
#include "steps/adding_on.h"
#include "steps/common_words.h"
#include "steps/estimate.h"
#include "steps/phrases.h"
#include "steps/story.h"
#include "text/code_page.h"

namespace longdiv::steps {
namespace {

using phrases::kMultiplyBack;
using phrases::kProductIs;
using phrases::kRemainder;
using phrases::kTimes;

constexpr ShortText kFits = codepage::Text(" megvan ");
constexpr ShortText kFitsNot = codepage::Text(" nincs meg");
constexpr ShortText kSo = codepage::Text(", így ");
constexpr ShortText kQuotientFirst = codepage::Text("hányados első jegye ");
constexpr ShortText kQuotientNext = codepage::Text("hányados következő jegye ");
constexpr ShortText kQuotientDecimal = codepage::Text(". tizedesjegye ");
constexpr ShortText kQuotient = codepage::Text("hányados ");
constexpr ShortText kHowOften = codepage::Text("Hányszor van meg ");
constexpr ShortText kReckon = codepage::Text("számolunk");
constexpr ShortText kCapped =
    codepage::Text(", de a hányados egy jegye legfeljebb 9 lehet: 9-cel próbálkozunk.");
constexpr ShortText kRoundedFitsNotTail = codepage::Text(", tehát a jegy 1.");
constexpr ShortText kQuotientIs = codepage::Text(": a hányados ");
constexpr ShortText kSame = codepage::Text("Ugyanígy: 0-t írunk a maradék mellé, ");

}  // namespace

void Story::TellStep(std::size_t i) {
  const DivisionStep& s = steps_[i];
  // A decimal dividend's 0 whole was told with its first partial dividend.
  if (i > 0 || !wholeTold_) TellQuotientDigit(i);
  quotient_ += std::to_string(s.quotient);
  if (afterComma_) ++decimals_;
  if (s.commaAt.count > 0) {
    quotient_ += ',';
    afterComma_ = true;
  }
  if (usedUp_) TellRepeat(i);
  const bool runsOut = s.zero && !usedUp_;
  if (runsOut) {
    usedUp_ = true;
    if (s.remainder > 0 && f_.comma == 0 && ending_ != Ending::kAtRemainder) TellUsedUp(s);
  }
  if (i + 1 < steps_.size()) {
    TellBroughtDown(i);
  } else {
    TellStop(s, runsOut);
  }
}

void Story::TellQuotientDigit(std::size_t i) {
  if (repeatTold_) {
    TellSame(i);
  } else if (f_.kind == Kind::kNegative) {
    TellNegative(steps_[i]);
    MarkStep(i);
    t_.End();
  } else if (f_.Mathematics()) {
    TellDigit(i);
  } else {
    TellAsWorked(i);
  }
}

// "a hányados első jegye", "a hányados következő jegye", "a hányados 2.
// tizedesjegye", counted from the quotient's comma.
void Story::SayWhichDigit(std::size_t i, bool start) {
  t_.Say(start ? "A " : "a ");
  if (afterComma_) {
    t_.Say(kQuotient).Say(decimals_ + 1).Say(kQuotientDecimal);
  } else {
    t_.Say(i == 0 ? kQuotientFirst : kQuotientNext);
  }
}

// Its partial dividend: where the typed line put the first, the remainder
// and the character beside it for the others.
void Story::MarkPartial(std::size_t i) {
  if (i == 0) {
    t_.MarkLine(1, FirstCharacters(d_));
  } else {
    t_.Mark(steps_[i - 1].remainderAt).Mark(steps_[i - 1].shownAt);
  }
}

// A dividend of digits: the estimate and the subtraction by adding on.
void Story::TellDigit(std::size_t i) {
  const DivisionStep& s = steps_[i];
  if (s.quotient == 0) {
    t_.Art(s.partial, true).In(s.partial).Say(" ").The(divisor_).Say(kFitsNot).Say(kSo);
    SayWhichDigit(i, false);
    t_.Say("0").Say(kRemainder).Say(s.remainder).Say(".");
    MarkStep(i);
    t_.End();
  } else if (divisor_ < 10) {
    // The multiplication table gives the digit: one sentence.
    TellFound(i);
    t_.Say(" ");
    TellAddingOn(s);
    MarkStep(i);
    t_.End();
  } else {
    t_.Say(kHowOften).The(divisor_).Say(" ").Art(s.partial).In(s.partial).Say("?");
    if (RoundedDivisor(divisor_) == divisor_) {
      t_.Say(" ");
      TellFound(i);
    } else {
      TellEstimate(s);
      t_.Say(" ");
      SayWhichDigit(i, true);
      t_.Say(s.quotient).Say(".");
    }
    MarkPartial(i);
    t_.Mark(s.quotientAt).End();
    TellAddingOn(s);
    t_.Mark(s.remainderAt).End();
  }
}

// "A 24-ben a 7 megvan 3-szor, így a hányados következő jegye 3."
void Story::TellFound(std::size_t i) {
  const DivisionStep& s = steps_[i];
  t_.Art(s.partial, true).In(s.partial).Say(" ").The(divisor_).Say(kFits).Times(s.quotient);
  t_.Say(kSo);
  SayWhichDigit(i, false);
  t_.Say(s.quotient).Say(".");
}

// The rounded divisor's estimate and each try corrected.
void Story::TellEstimate(const DivisionStep& s) {
  const Estimate e = EstimateDigit(s.partial, divisor_);
  t_.Say(" ").Say(EstimatePhrase(e, s.partial, divisor_, kReckon.View()));
  if (e.roundedFitsNot) {
    t_.Say(kRoundedFitsNotTail);
    return;
  }
  t_.Say(e.capped ? kCapped.View() : ".");
  for (const Try& wrong : e.wrong) t_.Say(" ").Say(TryPhrase(wrong, s.partial, divisor_));
}

// "Visszaszorzunk: 9-szer 9 az 81, 82-ig 1, marad 8; 9-szer 1 az 9, meg 8
// az 17, 17-ig 0. A maradék 1."
void Story::TellAddingOn(const DivisionStep& s) {
  t_.Say(MultiplyBack(s.partial, divisor_, s.quotient, s.remainder));
}

// A dividend that is not digits: the step as the program worked it, with
// the subtraction written out.
void Story::TellAsWorked(std::size_t i) {
  const DivisionStep& s = steps_[i];
  t_.Art(s.partial, true).In(s.partial).Say(" ").The(divisor_);
  t_.Say(s.quotient > 0 ? kFits.View() : kFitsNot.View());
  if (s.quotient > 0) t_.Times(s.quotient);
  t_.Say(kSo);
  SayWhichDigit(i, false);
  t_.Say(s.quotient);
  if (s.quotient > 0) {
    const std::int64_t product = std::int64_t{s.quotient} * divisor_;
    t_.Say(". ").Say(kMultiplyBack).Times(s.quotient).Say(" ").Say(divisor_).Say(kProductIs);
    t_.Say(product).Say(kRemainder).Say(s.partial).Say(" - ").Say(product).Say(" = ");
    t_.Say(s.remainder).Say(".");
  } else {
    t_.Say(kRemainder).Say(s.remainder).Say(".");
  }
  MarkStep(i);
  t_.End();
}

void Story::TellNegative(const DivisionStep& s) {
  t_.Say(s.partial).Say(" = ").Say(s.quotient).Say(kTimes).Say(divisor_);
  if (s.remainder != 0) t_.Say(" + (").Say(s.remainder).Say(")");
  t_.Say(kQuotientIs).Say(s.quotient).Say(kRemainder).Say(s.remainder).Say(".");
}

// After the repeat is told: the zero written and the step in one sentence.
void Story::TellSame(std::size_t i) {
  const DivisionStep& s = steps_[i];
  t_.Say(kSame).Art(s.partial).In(s.partial).Say(" ").The(divisor_);
  if (s.quotient > 0) {
    t_.Say(kFits).Times(s.quotient);
  } else {
    t_.Say(kFitsNot);
  }
  t_.Say(kRemainder).Say(s.remainder).Say(".");
  t_.Mark(steps_[i - 1].shownAt).Mark(s.quotientAt).Mark(s.remainderAt).End();
}

}  // namespace longdiv::steps
