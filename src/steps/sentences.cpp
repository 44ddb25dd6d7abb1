#include "steps/sentences.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "steps/teller.h"
#include "text/code_page.h"

namespace longdiv::steps {
namespace {

constexpr ShortText kTask = codepage::Text("Feladat: ");
constexpr ShortText kTaskDividend = codepage::Text(". Az osztandó ");
constexpr ShortText kTaskDivisor = codepage::Text(", az osztó ");
constexpr ShortText kTaskPlaces = codepage::Text("; legfeljebb ");
constexpr ShortText kTaskPlacesTail = codepage::Text(" tizedesjegyig számolunk.");
constexpr ShortText kNotYet = codepage::Text(" még nincs meg ");
constexpr ShortText kFitsNow = codepage::Text(" már megvan: ");
constexpr ShortText kAnd = codepage::Text(" és ");
constexpr ShortText kList = codepage::Text(", ");
constexpr ShortText kAlready = codepage::Text(" már megvan ");
constexpr ShortText kFits = codepage::Text(" megvan ");
constexpr ShortText kFitsNot = codepage::Text(" nincs meg");
constexpr ShortText kWhole = codepage::Text("az egész osztandóval kezdünk.");
constexpr ShortText kFirstK = codepage::Text("az osztandó első ");
constexpr ShortText kFirstKDigits = codepage::Text(" jegyével kezdünk.");
constexpr ShortText kFirstKChars = codepage::Text(" karakterével kezdünk.");
constexpr ShortText kFirstOne = codepage::Text("Az osztandó első jegyében, ");
constexpr ShortText kFirstOneTail = codepage::Text(": ezzel kezdünk.");
constexpr ShortText kWholePart = codepage::Text("az osztandó egész részével kezdünk.");
constexpr ShortText kWholePartOne = codepage::Text("Az osztandó egész részében, ");
constexpr ShortText kBiggerWholePart =
    codepage::Text(", ezért az osztandó egész részével kezdünk.");
constexpr ShortText kCommaReached =
    codepage::Text("Az osztandó tizedesvesszőjéhez értünk: a hányadosba is tizedesvessző kerül.");
constexpr ShortText kBigger = codepage::Text(" nagyobb ");
constexpr ShortText kBiggerTail = codepage::Text(", ezért az egész osztandóval kezdünk.");
constexpr ShortText kNegativeStart = codepage::Text(
    "Az osztandó negatív: a program az egész osztandót egyszerre osztja el, tizedesjegyek nélkül.");
constexpr ShortText kNotReadStart = codepage::Text("Az osztandó (");
constexpr ShortText kNotReadTail =
    codepage::Text(") nem olyan szám, amellyel a program számolni tud: 0-nak veszi.");
constexpr ShortText kDigitFirst = codepage::Text(", így a hányados első jegye ");
constexpr ShortText kDigitNext = codepage::Text(", így a hányados következő jegye ");
constexpr ShortText kMultiplyBack = codepage::Text(". Visszaszorzunk: ");
constexpr ShortText kRemainder = codepage::Text(", a maradék ");
constexpr ShortText kQuotientIs = codepage::Text(": a hányados ");
constexpr ShortText kTimes = codepage::Text(" × ");
constexpr ShortText kDownDigit = codepage::Text("Lehozzuk az osztandó következő jegyét (");
constexpr ShortText kDownDigitTail = codepage::Text(") a maradék mellé: a következő részosztandó ");
constexpr ShortText kDownChar = codepage::Text("Lehozzuk az osztandó következő karakterét (");
constexpr ShortText kDownCharTail =
    codepage::Text("); ez nem számjegy, a program szerint a következő részosztandó ");
constexpr ShortText kUsedUp = codepage::Text("Az osztandónak nincs több jegye");
constexpr ShortText kWholeNumbers = codepage::Text(": egészekre számolva ");
constexpr ShortText kCheckInside = codepage::Text(" (ellenőrzés: ");
constexpr ShortText kComma =
    codepage::Text("A hányadosba tizedesvessző kerül, és a maradék mellé 0-t írunk, mert ");
constexpr ShortText kCommaWhole = codepage::Text(" egész = ");
constexpr ShortText kCommaTenths = codepage::Text(" tized: ");
constexpr ShortText kZero = codepage::Text("A maradék mellé 0-t írunk: ");
constexpr ShortText kRepeat = codepage::Text("A maradék ismét ");
constexpr ShortText kRepeatTail = codepage::Text(
    ": innentől a hányados jegyei ismétlődnek, a hányados végtelen szakaszos tizedes tört "
    "(szakasza: ");
constexpr ShortText kStopZeroAtEnd = codepage::Text(
    "Az osztandónak nincs több jegye, és a maradék 0: az osztás maradék nélkül véget ért.");
constexpr ShortText kStopZero = codepage::Text("A maradék 0: az osztás véget ért.");
constexpr ShortText kStopPlaces = codepage::Text("Megvan a kért ");
constexpr ShortText kStopPlacesTail = codepage::Text(
    " tizedesjegy: itt megállunk; a további jegyeket nem számoljuk ki, és nem kerekítünk.");
constexpr ShortText kStopNegative = codepage::Text(
    "A maradék negatív: itt megállunk, negatív osztandónál a program tizedesjegyeket nem számol.");
constexpr ShortText kCheck = codepage::Text("Ellenőrzés: ");
constexpr ShortText kResult = codepage::Text("Eredmény: ");
constexpr ShortText kResultByProgram = codepage::Text("Eredmény a program szerint: ");
constexpr ShortText kCut = codepage::Text("... (");
constexpr ShortText kCutTail = codepage::Text(" tizedesjegyig, kerekítés nélkül)");
constexpr ShortText kNoDecimals = codepage::Text(" (tizedesjegyek nélkül)");
constexpr ShortText kNotTrue =
    codepage::Text(" Ez nem a valódi hányados, mert az osztandóban nem csak számjegyek állnak.");

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

using Kind = DividendKind;

struct Facts {
  Kind kind = Kind::kDigits;
  bool strangeDown = false;  // a character brought down is not a digit
  int wholeLength = 0;       // the characters before the comma, or all
  // Not the true quotient, and so said.
  bool Untrue() const { return kind == Kind::kNotRead || strangeDown; }
};

bool AllDigits(const ShortText& text, int count) {
  for (int i = 1; i <= count; ++i) {
    if (!IsDigit(text.At(i))) return false;
  }
  return true;
}

Facts FactsOf(const WorkedDivision& d) {
  Facts f;
  f.kind = d.kind;
  f.wholeLength = d.comma != 0 ? d.comma - 1 : d.dividend.Length();
  for (std::size_t i = 0; i + 1 < d.steps.size(); ++i) {
    if (!d.steps[i].zero && !IsDigit(d.steps[i].broughtDown)) f.strangeDown = true;
  }
  return f;
}

class Story {
 public:
  explicit Story(const WorkedDivision& d) : d_(d), f_(FactsOf(d)), t_(d) {}

  std::vector<Sentence> Tell() {
    TellTask();
    TellFirstPartial();
    for (std::size_t i = 0; i < d_.steps.size(); ++i) TellStep(i);
    TellCheck();
    TellResult();
    return t_.Told();
  }

 private:
  void TellTask() {
    t_.Say(kTask).Say(d_.line).Say(kTaskDividend).Say(d_.dividend).Say(kTaskDivisor);
    t_.Say(d_.divisor).Say(kTaskPlaces).Say(d_.places).Say(kTaskPlacesTail).End();
  }

  void TellFirstPartial();
  void TellTries();
  void TellStep(std::size_t i);
  void TellBroughtDown(std::size_t i);
  void TellUsedUp(const DivisionStep& s);
  void TellRepeat(std::size_t i);
  void TellStop(const DivisionStep& s, bool runsOut);
  void TellCheck();
  void TellResult();
  // The characters of the dividend that the steps told so far have used.
  int DividendUsed() const { return d_.firstCharacters + downs_ + (commaPassed_ ? 1 : 0); }

  // Stopped at the places asked for, not at a remainder 0 or a negative one.
  bool Cut() const {
    const DivisionStep& last = d_.steps.back();
    return last.remainder > 0 || (last.remainder == 0 && !last.zero);
  }

  const WorkedDivision& d_;
  const Facts f_;
  Teller t_;
  std::string quotient_;      // as written so far
  bool usedUp_ = false;       // a zero has been brought down
  int downs_ = 0;             // digits of the dividend brought down
  bool commaPassed_ = false;  // the dividend's own comma has been reached
};

void Story::TellFirstPartial() {
  const std::int32_t k = d_.firstCharacters;
  const std::int32_t value = d_.firstValue;
  if (f_.kind == Kind::kNotRead) {
    t_.Say(kNotReadStart).Say(d_.dividend).Say(kNotReadTail).End();
  } else if (f_.kind == Kind::kNegative) {
    t_.Say(kNegativeStart).End();
  } else if (d_.steps.front().quotient == 0) {
    if (k > 1 || d_.comma != 0) {
      t_.The(d_.divisor, true).Say(kBigger).Art(value).At(value);
      t_.Say(d_.comma != 0 ? kBiggerWholePart : kBiggerTail).End();
    }
  } else if (k == 1) {
    if (f_.wholeLength > 1) {
      t_.Say(kFirstOne).Art(value).In(value).Say(kAlready).The(d_.divisor).Say(kFirstOneTail);
      t_.End();
    } else if (d_.comma != 0) {
      t_.Say(kWholePartOne).Art(value).In(value).Say(kAlready).The(d_.divisor);
      t_.Say(kFirstOneTail).End();
    }
  } else {
    TellTries();
  }
}

// The shorter leading parts that the divisor does not fit in, then the one
// it fits in.
void Story::TellTries() {
  std::vector<std::int32_t> tries;
  for (const std::int32_t v : d_.tries) {
    if (tries.empty() || tries.back() != v) tries.push_back(v);
  }
  for (std::size_t i = 0; i < tries.size(); ++i) {
    if (i > 0) t_.Say(i + 1 == tries.size() ? kAnd : kList);
    t_.Art(tries[i], i == 0).In(tries[i]);
  }
  const std::int32_t k = d_.firstCharacters;
  t_.Say(kNotYet).The(d_.divisor).Say(", ").Art(d_.firstValue).In(d_.firstValue).Say(kFitsNow);
  if (d_.comma != 0 && k == f_.wholeLength) {
    t_.Say(kWholePart);
  } else if (k == d_.dividend.Length()) {
    t_.Say(kWhole);
  } else {
    t_.Say(kFirstK).Say(k).Say(AllDigits(d_.dividend, k) ? kFirstKDigits : kFirstKChars);
  }
  t_.End();
}

void Story::TellStep(std::size_t i) {
  const DivisionStep& s = d_.steps[i];
  const std::int32_t dv = d_.divisor;
  if (f_.kind == Kind::kNegative) {
    t_.Say(s.partial).Say(" = ").Say(s.quotient).Say(kTimes).Say(dv);
    if (s.remainder != 0) t_.Say(" + (").Say(s.remainder).Say(")");
    t_.Say(kQuotientIs).Say(s.quotient).Say(kRemainder).Say(s.remainder).Say(".");
  } else {
    t_.Art(s.partial, true).In(s.partial).Say(" ").The(dv);
    t_.Say(s.quotient > 0 ? kFits : kFitsNot);
    if (s.quotient > 0) t_.Times(s.quotient);
    t_.Say(i == 0 ? kDigitFirst : kDigitNext).Say(s.quotient);
    if (s.quotient > 0) {
      t_.Say(kMultiplyBack).Times(s.quotient).Say(" ").Say(dv).Say(" az ").Say(s.product);
      t_.Say(kRemainder).Say(s.partial).Say(" - ").Say(s.product).Say(" = ").Say(s.remainder);
      t_.Say(".");
    } else {
      t_.Say(kRemainder).Say(s.remainder).Say(".");
    }
  }
  // Its partial dividend: where the typed line put the first, the remainder
  // and the character beside it for the others.
  if (i == 0) {
    t_.MarkLine(1, d_.firstCharacters);
  } else {
    t_.Mark(d_.steps[i - 1].remainderAt).Mark(d_.steps[i - 1].shownAt);
  }
  t_.Mark(s.quotientAt).Mark(s.remainderAt).End();
  quotient_ += std::to_string(s.quotient);
  if (s.commaAt.count > 0) quotient_ += ',';
  if (usedUp_) TellRepeat(i);
  const bool runsOut = s.zero && !usedUp_;
  if (runsOut) {
    usedUp_ = true;
    // A decimal dividend's comma was told where it was reached.
    if (s.remainder > 0 && !commaPassed_) TellUsedUp(s);
  }
  if (i + 1 < d_.steps.size()) {
    TellBroughtDown(i);
  } else {
    TellStop(s, runsOut);
  }
}

void Story::TellRepeat(std::size_t i) {
  if (d_.repeatAt == 0 || i != d_.repeatAt) return;
  t_.Say(kRepeat).Say(d_.steps[i].remainder).Say(kRepeatTail);
  for (std::size_t j = d_.repeatFrom + 1; j <= i; ++j) t_.Say(d_.steps[j].quotient);
  t_.Say(").").End();
}

// Where the dividend has just run out with a remainder.
void Story::TellUsedUp(const DivisionStep& s) {
  t_.Say(kUsedUp);
  if (f_.kind != Kind::kDigits || f_.strangeDown) {
    t_.Say(kRemainder).Say(s.remainder).Say(".").End();
    return;
  }
  std::string whole = quotient_;
  if (!whole.empty() && whole.back() == ',') whole.pop_back();
  t_.Say(kWholeNumbers).Say(d_.plainDividend).SayChar(d_.sign).Say(d_.divisor);
  t_.Say(" = ").Say(whole).Say(kRemainder).Say(s.remainder).Say(kCheckInside).Say(whole);
  t_.Say(kTimes)
      .Say(d_.divisor)
      .Say(" + ")
      .Say(s.remainder)
      .Say(" = ")
      .Say(d_.plainDividend)
      .Say(").");
  t_.End();
}

// What the step brought down, told with the value the next step used.
void Story::TellBroughtDown(std::size_t i) {
  const DivisionStep& s = d_.steps[i];
  const std::int32_t next = d_.steps[i + 1].partial;
  if (!s.zero) {
    if (s.commaAt.count > 0) {
      commaPassed_ = true;
      t_.Say(kCommaReached).Mark(s.commaAt).MarkLine(d_.comma, 1).End();
    }
    ++downs_;
    t_.Say(IsDigit(s.broughtDown) ? kDownDigit : kDownChar).SayChar(s.broughtDown);
    t_.Say(IsDigit(s.broughtDown) ? kDownDigitTail : kDownCharTail).Say(next).Say(".");
    t_.Mark(s.shownAt).MarkLine(DividendUsed(), 1).End();
  } else if (s.commaAt.count > 0) {
    t_.Say(kComma).Say(s.remainder).Say(kCommaWhole).Say(std::int64_t{s.remainder} * 10);
    t_.Say(kCommaTenths).Say(next).Say(".").Mark(s.commaAt).Mark(s.shownAt).End();
  } else {
    t_.Say(kZero).Say(next).Say(".").Mark(s.shownAt).End();
  }
}

void Story::TellStop(const DivisionStep& s, bool runsOut) {
  if (s.remainder < 0) {
    t_.Say(kStopNegative);
  } else if (s.remainder == 0 && s.zero) {
    t_.Say(runsOut && f_.kind != Kind::kNegative ? kStopZeroAtEnd : kStopZero);
  } else {
    t_.Say(kStopPlaces).Say(d_.places).Say(kStopPlacesTail);
  }
  t_.End();
}

void Story::TellCheck() {
  if (f_.kind != Kind::kDigits || f_.strangeDown) return;
  t_.Say(kCheck).Say(QuotientNumber(d_)).Say(kTimes).Say(d_.divisor);
  if (Cut()) t_.Say(" + ").Say(d_.remainder);
  t_.Say(" = ").Say(d_.plainDividend).Say(".").End();
}

void Story::TellResult() {
  t_.Say(f_.Untrue() ? kResultByProgram : kResult).Say(d_.line).Say("=").Say(d_.quotient);
  const std::int32_t r = d_.steps.back().remainder;
  if (f_.kind == Kind::kNegative) {
    if (r != 0) t_.Say(kRemainder).Say(r).Say(kNoDecimals);
  } else if (Cut()) {
    t_.Say(kCut).Say(d_.places).Say(kCutTail);
  }
  t_.Say(".");
  if (f_.Untrue()) t_.Say(kNotTrue);
  t_.End();
}

}  // namespace

std::vector<Sentence> TellSteps(const WorkedDivision& division) {
  if (division.steps.empty()) return {};
  return Story(division).Tell();
}

}  // namespace longdiv::steps
