/*
 * Tells the start of a division and runs the whole telling. TellSteps builds a Story on the record
 * and calls Tell, which says the task, the first partial dividend, the steps and then the ending.
 * The pieces gather in t_ until End closes a sentence, and the kind of dividend in f_ picks the
 * wording. The start has to be told before the steps, because it may leave a flag that the first
 * step reads.
 */
#include "steps/sentences.h"

#include "steps/story.h"
#include "text/code_page.h"

namespace longdiv::steps {
namespace {

constexpr ShortText kTask = codepage::Text("Feladat: ");
constexpr ShortText kTaskDividend = codepage::Text(". Az osztandó ");
constexpr ShortText kTaskDivisor = codepage::Text(", az osztó ");
constexpr ShortText kTaskPlaces = codepage::Text("; legfeljebb ");
constexpr ShortText kTaskPlacesTail = codepage::Text(" tizedesjegyig számolunk.");
constexpr ShortText kNotYet = codepage::Text(" még nincs meg ");
constexpr ShortText kFitsNow = codepage::Text(" már megvan: az első részosztandó ");
constexpr ShortText kAnd = codepage::Text(" és ");
constexpr ShortText kList = codepage::Text(", ");
constexpr ShortText kWholeDividend = codepage::Text("az egész osztandó, ");
constexpr ShortText kWholePart = codepage::Text("az osztandó egész része, ");
constexpr ShortText kFirstOne = codepage::Text("Az első jegyben, ");
constexpr ShortText kFits = codepage::Text(" megvan ");
constexpr ShortText kStartWith = codepage::Text(", ezért ");
constexpr ShortText kStartWithTail = codepage::Text(" kezdünk.");
constexpr ShortText kBigger = codepage::Text(" nagyobb ");
constexpr ShortText kBiggerTail = codepage::Text(", ezért az egész osztandóval kezdünk.");
constexpr ShortText kWholeFitsNot = codepage::Text(" egészben ");
constexpr ShortText kWholeFitsNotTail =
    codepage::Text(" nincs meg: a hányadosba 0 egész kerül, a maradék ");
constexpr ShortText kNegativeStart = codepage::Text(
    "Az osztandó negatív: a program az egész osztandót egyszerre osztja el, tizedesjegyek nélkül.");
constexpr ShortText kNotReadStart = codepage::Text("Az osztandó (");
constexpr ShortText kNotReadTail =
    codepage::Text(") nem olyan szám, amellyel a program számolni tud: 0-nak veszi.");
constexpr ShortText kOneDigit = codepage::Text(" A hányados egész része egyjegyű lesz.");
constexpr ShortText kManyDigits = codepage::Text(" A hányados egész részének ");
constexpr ShortText kManyDigitsTail = codepage::Text(" jegye lesz.");
constexpr ShortText kPlaceIs = codepage::Text(" Ez ");
constexpr ShortText kPlaceTail = codepage::Text(", így a hányados egész része ");
constexpr ShortText kPlaceDigits = codepage::Text("jegyű lesz.");
// The first partial dividend's place, and the quotient's digits it gives.
constexpr ShortText kPlaceNames[] = {codepage::Text("tízes"), codepage::Text("százas"),
                                     codepage::Text("ezres"), codepage::Text("tízezres"),
                                     codepage::Text("százezres")};
constexpr ShortText kDigitCounts[] = {codepage::Text("két"), codepage::Text("három"),
                                      codepage::Text("négy"), codepage::Text("öt"),
                                      codepage::Text("hat")};

}  // namespace

// Members are initialised in the order story.h declares them, so EndingOf runs with d_, steps_,
// divisor_ and f_ set, but before t_ and the running state. d_ is a reference: the record must
// outlive the Story.
Story::Story(const WorkedDivision& d, TellTo to)
    : d_(d), steps_(Steps(d)), divisor_(Divisor(d)), f_(FactsOf(d)), ending_(EndingOf(to)), t_(d) {}

std::vector<Sentence> Story::Tell() {
  TellTask();
  TellFirstPartial();
  // Steps go in order, since TellStep builds on the quotient, decimals and flags left by the ones
  // before.
  for (std::size_t i = 0; i < steps_.size(); ++i) TellStep(i);
  if (ending_ == Ending::kAtRemainder) {
    TellAtRemainder();
  } else {
    TellCheck();
    TellResult();
  }
  // Told moves the sentences out, so a Story can be told once.
  return t_.Told();
}

void Story::TellTask() {
  t_.Say(kTask).Say(Line(d_)).Say(kTaskDividend);
  if (f_.kind == Kind::kDigits) {
    t_.Say(f_.plain);
  } else {
    t_.Say(Dividend(d_));
  }
  t_.Say(kTaskDivisor).Say(divisor_).Say(kTaskPlaces).Say(Places(d_)).Say(kTaskPlacesTail).End();
}

void Story::TellFirstPartial() {
  const int k = FirstCharacters(d_);
  const std::int32_t value = FirstValue(d_);
  if (f_.kind == Kind::kNotRead) {
    t_.Say(kNotReadStart).Say(Dividend(d_)).Say(kNotReadTail).End();
  } else if (f_.kind == Kind::kNegative) {
    t_.Say(kNegativeStart).End();
  } else if (steps_.front().quotient == 0) {
    // The first quotient digit is 0. With a comma, the whole part's 0 is told here; without one, a
    // dividend of several characters is named as smaller than the divisor, and a single character
    // is left to its step.
    if (f_.comma != 0) {
      TellWholePartFitsNot();
    } else if (k > 1) {
      t_.The(divisor_, true).Say(kBigger).Art(value).At(value).Say(kBiggerTail).End();
    }
  } else if (k == 1) {
    // A single digit with no comma, such as 8 : 4, has no choice of leading part to explain.
    if (f_.wholeLength > 1 || f_.comma != 0) {
      t_.Say(kFirstOne).Art(value).In(value).Say(kFits).The(divisor_).Say(kStartWith);
      t_.Art(value).With(value).Say(kStartWithTail);
      TellPlaces();
    }
  } else {
    TellTries();
    TellPlaces();
  }
}

// The shorter leading parts that the divisor does not fit in, then the one
// it fits in.
void Story::TellTries() {
  std::vector<std::int32_t> tries;
  for (const std::int32_t v : Tries(d_)) {
    // Equal neighbours are said once: values 0, 0, 3 leave 0, 3.
    if (tries.empty() || tries.back() != v) tries.push_back(v);
  }
  for (std::size_t i = 0; i < tries.size(); ++i) {
    if (i > 0) t_.Say(i + 1 == tries.size() ? kAnd : kList);
    t_.Art(tries[i], i == 0).In(tries[i]);
  }
  const int k = FirstCharacters(d_);
  const std::int32_t value = FirstValue(d_);
  t_.Say(kNotYet).The(divisor_).Say(", ").Art(value).In(value).Say(kFitsNow);
  if (f_.comma != 0 && k == f_.wholeLength) {
    t_.Say(kWholePart);
  } else if (k == Dividend(d_).Length()) {
    t_.Say(kWholeDividend);
  }
  t_.The(value).Say(".");
}

// How many digits the quotient's whole part will have, by the place of the
// first partial dividend's last digit; the sentence ends here.
void Story::TellPlaces() {
  if (f_.kind == Kind::kDigits) {
    // Each whole digit after the first partial dividend adds one quotient digit. For 1725 : 19 the
    // part is 172, so m = 4 - 3 + 1 = 2, at = 0, and the text says "tízes" and "két".
    const int m = f_.wholeLength - FirstCharacters(d_) + 1;
    if (m <= 1) {
      t_.Say(kOneDigit);
    } else if (m <= 6) {
      // The two tables hold five entries, for m from 2 to 6; a larger m is written as a number.
      const auto at = static_cast<std::size_t>(m - 2);
      t_.Say(kPlaceIs).Say(FirstValue(d_)).Say(" ").Say(kPlaceNames[at]).Say(kPlaceTail);
      t_.Say(kDigitCounts[at]).Say(kPlaceDigits);
    } else {
      t_.Say(kManyDigits).Say(m).Say(kManyDigitsTail);
    }
  }
  // Other kinds of dividend get no digit count, but the caller's open sentence still has to be
  // closed.
  t_.End();
}

// A decimal dividend whose whole part the divisor does not fit: one sentence
// for the start and the step that writes the 0.
void Story::TellWholePartFitsNot() {
  const DivisionStep& s = steps_.front();
  const std::int32_t whole = FirstValue(d_);
  t_.Art(whole, true).Say(whole).Say(kWholeFitsNot).The(divisor_).Say(kWholeFitsNotTail);
  t_.Say(s.remainder).Say(".").MarkLine(1, f_.wholeLength).Mark(s.quotientAt).Mark(s.remainderAt);
  t_.End();
  // TellStep then skips the digit sentence of step 0, which would repeat this one, yet still adds
  // its digit to the quotient.
  wholeTold_ = true;
}

std::vector<Sentence> TellSteps(const WorkedDivision& division, TellTo to) {
  // TellFirstPartial calls steps_.front(), which needs at least one step.
  if (Steps(division).empty()) return {};
  return Story(division, to).Tell();
}

}  // namespace longdiv::steps
