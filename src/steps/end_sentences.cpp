// What follows each step (the character brought down, the comma, a zero
// written, a repeat) and how the division ends: the stop, the check, the
// result.
#include <iterator>
#include <string>

#include "steps/common_words.h"
#include "steps/phrases.h"
#include "steps/story.h"
#include "text/code_page.h"
#include "text/conversions.h"

namespace longdiv::steps {
namespace {

using phrases::kCheck;
using phrases::kRemainder;
using phrases::kTimes;
using phrases::kUsedUp;

constexpr ShortText kCommaReached = phrases::Joined(
    phrases::kReachedComma, codepage::Text(": a hányadosba is tizedesvessző kerül."));
// Joined drops what passes ShortText::kCapacity without an error, so a longer tail here must still
// fit. The text ends in "mert " because TellZero goes on with the equation that gives the reason.
constexpr ShortText kCommaAtEnd = phrases::Joined(
    phrases::kReachedComma, codepage::Text(", utána nincs több jegye: a hányadosba tizedesvessző "
                                           "kerül, és a maradék mellé 0-t írunk, mert "));
constexpr ShortText kDownDigit = codepage::Text("Lehozzuk a következő jegyet, ");
constexpr ShortText kDownDigitTail = codepage::Text(": az új részosztandó ");
constexpr ShortText kDownAlone =
    codepage::Text("; mivel a maradék 0 volt, az új részosztandó maga ");
constexpr ShortText kDownChar = codepage::Text("Lehozzuk az osztandó következő karakterét (");
constexpr ShortText kDownCharTail =
    codepage::Text("); ez nem számjegy, a program szerint a következő részosztandó ");
constexpr ShortText kWholeNumbers = codepage::Text(": egészekre számolva ");
constexpr ShortText kCheckInside = codepage::Text(" (ellenőrzés: ");
constexpr ShortText kComma =
    codepage::Text("A hányadosba tizedesvessző kerül, és a maradék mellé 0-t írunk, mert ");
constexpr ShortText kZero = codepage::Text("A maradék mellé 0-t írunk, mert ");
constexpr ShortText kRepeat = codepage::Text("A maradék ismét ");
constexpr ShortText kRepeatTail = codepage::Text(
    ": innentől a hányados jegyei ismétlődnek, a hányados végtelen szakaszos tizedes tört "
    "(szakasza: ");
constexpr ShortText kStopZeroAtEnd = phrases::Joined(
    phrases::kUsedUp, codepage::Text(", és a maradék 0: az osztás maradék nélkül véget ért."));
constexpr ShortText kStopZero = codepage::Text("A maradék 0: az osztás véget ért.");
constexpr ShortText kStopZeros =
    codepage::Text("A maradék 0, és az osztandó hátralévő jegyei is 0-k: az osztás véget ért.");
constexpr ShortText kStopPlaces = codepage::Text("Megvan a kért ");
constexpr ShortText kStopPlacesTail =
    codepage::Text(" tizedesjegy: itt abbahagyjuk, és nem kerekítünk.");
constexpr ShortText kStopNegative = codepage::Text(
    "A maradék negatív: itt megállunk, negatív osztandónál a program tizedesjegyeket nem számol.");
constexpr ShortText kResult = codepage::Text("Eredmény: ");
constexpr ShortText kResultByProgram = codepage::Text("Eredmény a program szerint: ");
constexpr ShortText kCut = codepage::Text("... (");
constexpr ShortText kCutTail = codepage::Text(" tizedesjegyig, kerekítés nélkül)");
constexpr ShortText kNoDecimals = codepage::Text(" (tizedesjegyek nélkül)");
constexpr ShortText kNotTrue =
    codepage::Text(" Ez nem a valódi hányados, mert az osztandóban nem csak számjegyek állnak.");
// What a remainder counts, by the quotient's places so far.
constexpr ShortText kUnits[] = {
    codepage::Text("egész"),      codepage::Text("tized"),         codepage::Text("század"),
    codepage::Text("ezred"),      codepage::Text("tízezred"),      codepage::Text("százezred"),
    codepage::Text("milliomod"),  codepage::Text("tízmilliomod"),  codepage::Text("százmilliomod"),
    codepage::Text("milliárdod"), codepage::Text("tízmilliárdod"), codepage::Text("százmilliárdod"),
    codepage::Text("billiomod"),  codepage::Text("tízbilliomod"),  codepage::Text("százbilliomod"),
    codepage::Text("billiárdod"), codepage::Text("tízbilliárdod"), codepage::Text("százbilliárdod"),
};

// The index stops at the last entry, so a large number of places can't read past the table; places
// must not be negative.
const ShortText& Unit(int places) {
  constexpr int kLast = static_cast<int>(std::size(kUnits)) - 1;
  return kUnits[places < kLast ? places : kLast];
}

}  // namespace

// The order of the tests decides: a negative dividend comes before everything, then practice's
// stop at the remainder, then a remainder left over. A remainder 0 alone is not enough for an
// exact end, since unread digits other than 0 still make it kCut. Needs at least one step.
Story::Ending Story::EndingOf(TellTo to) const {
  const DivisionStep& last = steps_.back();
  if (f_.kind == Kind::kNegative) return Ending::kNegative;
  std::size_t firstZero = 0;
  while (firstZero < steps_.size() && !steps_[firstZero].zero) ++firstZero;
  // True only when the last step is also the first with zero set. With no such step firstZero
  // equals the size, and the sum is one too many.
  const bool ranOutLast = firstZero + 1 == steps_.size();
  if (to == TellTo::kRemainder && ranOutLast && last.remainder != 0 && f_.Mathematics()) {
    return Ending::kAtRemainder;
  }
  if (last.remainder > 0) return Ending::kCut;
  // Stopped at the places with the dividend's digits left unread.
  if (!last.zero) return d_.unreadAllZero && f_.Mathematics() ? Ending::kExactZeros : Ending::kCut;
  return Ending::kExact;
}

// What the step brought down, told with the value the next step used.
void Story::TellBroughtDown(std::size_t i) {
  const DivisionStep& s = steps_[i];
  // Looks one step ahead, so i must never be the last step.
  const std::int32_t next = steps_[i + 1].partial;
  if (s.zero) {
    TellZero(s, next);
    return;
  }
  if (s.commaAt.count > 0) {
    commaPassed_ = true;
    t_.Say(kCommaReached).Mark(s.commaAt).MarkLine(f_.comma, 1).End();
  }
  // Steps with a zero written have returned above, so only characters taken from the dividend are
  // counted.
  ++downs_;
  const unsigned char c = s.broughtDown;
  // For a character that is no digit, c - '0' would mean nothing, so the character itself is shown
  // and the next partial is taken from the record.
  if (!IsDigit(c)) {
    t_.Say(kDownChar).SayChar(c).Say(kDownCharTail).Say(next).Say(".");
  } else {
    const int digit = c - '0';
    t_.Say(kDownDigit).Art(digit).Accusative(digit);
    if (s.remainder == 0) {
      // The staircase writes no digit beside a 0: the digit stands alone.
      t_.Say(kDownAlone).The(next).Say(".");
    } else {
      t_.Say(kDownDigitTail).Say(next).Say(".");
    }
  }
  t_.Mark(s.shownAt).MarkLine(DividendUsed(), 1).End();
}

// A zero written beside the remainder, and why, by what the remainder counts.
void Story::TellZero(const DivisionStep& s, std::int32_t next) {
  // Held in 64 bits so that r * 10 can't overflow for a large remainder.
  const std::int64_t r = s.remainder;
  if (s.commaAt.count > 0) {
    // The comma first comes where the digits before it are used up.
    t_.Say(f_.comma != 0 ? kCommaAtEnd : kComma).Say(r).Say(" ").Say(Unit(0)).Say(" = ");
    // A remainder 3 reads "3 egész = 30 tized: 30.": the same amount counted in units ten times
    // smaller, then the next partial.
    t_.Say(r * 10).Say(" ").Say(Unit(1)).Say(": ").Say(next).Say(".").Mark(s.commaAt);
    if (f_.comma != 0) t_.MarkLine(f_.comma, 1);
    t_.Mark(s.shownAt).End();
  } else if (!repeatTold_) {
    // Both units move along with decimals_: at 1, a remainder 2 reads "2 tized = 20 század: 20."
    t_.Say(kZero).Say(r).Say(" ").Say(Unit(decimals_)).Say(" = ").Say(r * 10).Say(" ");
    t_.Say(Unit(decimals_ + 1)).Say(": ").Say(next).Say(".").Mark(s.shownAt).End();
  }
  // After the repeat, the next step's sentence tells the zero too.
}

void Story::TellRepeat(std::size_t i) {
  // repeatAt 0 stands for no repeat. The flag keeps the sentence from being told twice and also
  // silences TellZero's plain zeros from then on.
  if (repeatTold_ || d_.repeatAt == 0 || i != d_.repeatAt) return;
  repeatTold_ = true;
  t_.Say(kRepeat).Say(steps_[i].remainder).Say(kRepeatTail);
  // The digits start one step after the remainder was first seen. 24:7 leaves 3, 2, 6, 4, 5, 1, 3,
  // so repeatFrom 0 and repeatAt 6 give 428571.
  for (std::size_t j = d_.repeatFrom + 1; j <= i; ++j) t_.Say(steps_[j].quotient);
  t_.Say(").").End();
}

// Where the dividend has just run out with a remainder.
void Story::TellUsedUp(const DivisionStep& s) {
  t_.Say(kUsedUp);
  // With a character that is not a digit, or a dividend of another kind, the check would not hold,
  // so just the remainder is told.
  if (!f_.Mathematics()) {
    t_.Say(kRemainder).Say(s.remainder).Say(".").End();
    return;
  }
  const std::string whole = QuotientNumber();
  // For 24:7 this gives "24:7 = 3, a maradék 3 (ellenőrzés: 3 × 7 + 3 = 24)." Both sides agree
  // only while the quotient has no decimals yet and f_.plain has no comma.
  t_.Say(kWholeNumbers).Say(f_.plain).SayChar(f_.sign).Say(divisor_);
  t_.Say(" = ").Say(whole).Say(kRemainder).Say(s.remainder).Say(kCheckInside).Say(whole);
  t_.Say(kTimes).Say(divisor_).Say(" + ").Say(s.remainder).Say(" = ").Say(f_.plain).Say(").");
  t_.End();
}

void Story::TellStop(const DivisionStep& s, bool runsOut) {
  switch (ending_) {
    case Ending::kNegative:
      // A negative dividend can also come out even; then the plain sentence for a remainder 0 is
      // used.
      t_.Say(s.remainder < 0 ? kStopNegative : kStopZero);
      break;
    case Ending::kCut:
      t_.Say(kStopPlaces).Say(Places(d_)).Say(kStopPlacesTail);
      break;
    case Ending::kExactZeros:
      t_.Say(kStopZeros);
      break;
    case Ending::kExact:
      t_.Say(runsOut ? kStopZeroAtEnd : kStopZero);
      break;
    case Ending::kAtRemainder:
      // Returns before End, as no text has been said for a sentence to close.
      return;  // told with the result
  }
  t_.End();
}

// Practice without places chosen stops at the remainder left where the
// dividend's digits are used up: the division with remainder, and its check.
void Story::TellAtRemainder() {
  const std::string q = QuotientNumber();
  const std::string_view r = CutRemainder(d_);
  // With a comma in the dividend the remainder needs its place value: 2,5:2 gives 1,2 and 0,1,
  // checked as 1,2 × 2 + 0,1 = 2,5. The bare 1 of the last step would not balance.
  if (f_.comma == 0) {
    TellUsedUp(steps_.back());
  } else {
    t_.Say(kUsedUp).Say(": ").Say(f_.plain).SayChar(f_.sign).Say(divisor_).Say(" = ").Say(q);
    t_.Say(kRemainder).Say(r).Say(kCheckInside).Say(q).Say(kTimes).Say(divisor_).Say(" + ");
    t_.Say(r).Say(" = ").Say(f_.plain).Say(").").End();
  }
  t_.Say(kResult).Say(Line(d_)).Say("=").Say(q).Say(kRemainder).Say(r).Say(".").End();
}

std::string Story::QuotientNumber() const {
  std::string q = quotient_;
  // A quotient that ends at its comma loses it here, so "3," is told as 3. Only the copy changes;
  // TellResult still prints quotient_ as written.
  if (!q.empty() && q.back() == ',') q.pop_back();
  return q;
}

void Story::TellCheck() {
  if (!f_.Mathematics()) return;
  t_.Say(kCheck).Say(QuotientNumber()).Say(kTimes).Say(divisor_);
  // A cut quotient balances only with its remainder: 24:7 at two places is 3,42 × 7 + 0,06 = 24.
  if (Cut()) t_.Say(" + ").Say(CutRemainder(d_));
  t_.Say(" = ").Say(f_.plain).Say(".").End();
}

void Story::TellResult() {
  t_.Say(f_.Untrue() ? kResultByProgram : kResult).Say(Line(d_)).Say("=").Say(quotient_);
  const std::int32_t r = steps_.back().remainder;
  // Tested before Cut, because a negative dividend gets no decimals: its remainder is named as it
  // stands, and a remainder 0 adds nothing.
  if (ending_ == Ending::kNegative) {
    if (r != 0) t_.Say(kRemainder).Say(r).Say(kNoDecimals);
  } else if (Cut()) {
    t_.Say(kCut).Say(Places(d_)).Say(kCutTail);
  }
  t_.Say(".");
  // Comes after the full stop, since kNotTrue is a sentence of its own with a leading space.
  if (f_.Untrue()) t_.Say(kNotTrue);
  t_.End();
}

}  // namespace longdiv::steps
