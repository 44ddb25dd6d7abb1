/*
 * Turns the record of one finished division into Hungarian sentences, in the order the steps were
 * done. TellSteps makes one Teller and passes it through the Tell functions in turn. They chain
 * Say calls that grow the current sentence, Mark calls where a step wrote to the screen, and End,
 * which files the sentence and starts an empty one. Spoken numbers come from the record, apart
 * from the product of a step, which is derived from its partial dividend and remainder. A running
 * count of the zeros brought down chooses between wordings.
 */
#include "steps/sentences.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/screen.h"
#include "steps/grammar.h"
#include "text/code_page.h"

namespace longdiv::steps {
namespace {

// Pieces with non-ASCII characters pass through codepage::Text at compile time, to match the code
// page 852 of the sentences; plain ASCII pieces such as " megvan " are appended further down as
// they stand.
constexpr ShortText kStartDividend = codepage::Text(": az osztandó ");
constexpr ShortText kStartDivisor = codepage::Text(", az osztó ");
constexpr ShortText kStartPlaces = codepage::Text("; a kért tizedesjegyek száma ");
// A piece and its Tail stand on either side of a value: with 3 between them these two begin "Az
// osztandó első 3 jegyét vesszük".
constexpr ShortText kFirstSome = codepage::Text("Az osztandó első ");
constexpr ShortText kFirstSomeTail =
    codepage::Text(" jegyét vesszük, mert ebben van meg először az osztó: ");
constexpr ShortText kFirstWhole =
    codepage::Text("Az osztó az osztandó egyik elejében sincs meg, ezért az egészet vesszük: ");
constexpr ShortText kTimes = codepage::Text(" × ");
constexpr ShortText kRemainder = codepage::Text(", a maradék ");
constexpr ShortText kNext = codepage::Text("Lehozzuk az osztandó következő jegyét (");
constexpr ShortText kNextTail = codepage::Text("): a következő részosztandó ");
constexpr ShortText kComma = codepage::Text(
    "Elfogytak az osztandó jegyei: a hányadosba tizedesvessző kerül, a maradék mellé 0-t írunk: ");
constexpr ShortText kZero = codepage::Text("A maradék mellé 0-t írunk: ");
constexpr ShortText kStopZero = codepage::Text("A maradék 0: az osztás véget ért.");
constexpr ShortText kStopZeroAtEnd = codepage::Text(
    "Elfogytak az osztandó jegyei, és a maradék 0: az osztás maradék nélkül véget ért.");
constexpr ShortText kStopPlaces = codepage::Text("Megvan a kért ");
constexpr ShortText kStopPlacesTail =
    codepage::Text(" tizedesjegy: itt megállunk, a többi jegyet levágjuk, nem kerekítünk.");
constexpr ShortText kStopNegative = codepage::Text("Elfogytak az osztandó jegyei; a maradék (");
constexpr ShortText kStopNegativeTail = codepage::Text(") nem pozitív, ezért itt megállunk.");
constexpr ShortText kResult = codepage::Text("Eredmény: ");

// Keeps a reference to the division, which must therefore outlive it. Text said after the last End
// belongs to no told sentence.
class Teller {
 public:
  explicit Teller(const HeardDivision& division) : division_(division) {}

  Teller& Say(std::string_view text) {
    current_.text.append(text);
    return *this;
  }
  Teller& Say(const ShortText& text) { return Say(text.View()); }
  // The temporary string lives until the inner Say returns, and that one copies its characters.
  Teller& Say(std::int64_t number) { return Say(std::string_view(std::to_string(number))); }
  Teller& SayChar(unsigned char c) {
    current_.text.push_back(static_cast<char>(c));
    return *this;
  }

  // The cells on the final screen: a text that ran past column 80 went on in
  // the next row, and every scroll since moved it up a row.
  Teller& Mark(const WrittenCells& at) {
    // Example with 80 columns: four characters written from row 3, column 79, with one scroll
    // since, start at place 238 and land on columns 79 and 80 of row 2, then 1 and 2 of row 3.
    // Rows that scrolled off the top fail the test below and are left out.
    const std::uint32_t later = division_.endScrolls - at.scrolls;
    for (int i = 0; i < at.count; ++i) {
      const int place = (at.row - 1) * Screen::kColumns + at.column - 1 + i;
      const int row = place / Screen::kColumns + 1 - static_cast<int>(later);
      if (row >= 1 && row <= Screen::kRows) {
        current_.cells.push_back({place % Screen::kColumns + 1, row});
      }
    }
    return *this;
  }

  void End() {
    told_.push_back(std::move(current_));
    // A moved-from sentence has no promised content, so the next one starts from a fresh value.
    current_ = {};
  }

  std::vector<Sentence> Told() { return std::move(told_); }

 private:
  const HeardDivision& division_;
  Sentence current_;
  std::vector<Sentence> told_;
};

void TellStart(Teller& t, const HeardDivision& d) {
  t.Say(d.line).Say(kStartDividend).Say(d.dividend).Say(kStartDivisor).Say(d.divisor);
  t.Say(kStartPlaces).Say(d.places).Say(".").End();
}

void TellFirstPartial(Teller& t, const HeardDivision& d) {
  // A single leading character needs no explaining; 0 is what Began leaves until a first partial
  // is reported.
  if (d.firstCharacters <= 1) return;
  if (d.steps.front().quotient > 0) {
    t.Say(kFirstSome).Say(d.firstCharacters).Say(kFirstSomeTail);
  } else {
    t.Say(kFirstWhole);
  }
  t.Say(d.firstValue).Say(".").End();
}

void TellStep(Teller& t, const DivisionStep& s, std::int32_t divisor) {
  t.Say(s.partial).Say("-").Say(InSuffix(s.partial)).Say(" ").Say(Article(divisor)).Say(" ");
  t.Say(divisor).Say(" megvan ").Say(s.quotient).Say("-").Say(TimesSuffix(s.quotient));
  // For 17 by 5 with remainder 2 the product is 17 - 2 = 15, told as 3 × 5 = 15. With quotient 0
  // the multiplication is left out.
  if (s.quotient != 0) {
    // The product is what the remainder was taken from.
    const std::int64_t product = std::int64_t{s.partial} - s.remainder;
    t.Say(": ").Say(s.quotient).Say(kTimes).Say(divisor).Say(" = ").Say(product);
  }
  t.Say(kRemainder).Say(s.remainder).Say(".");
  t.Mark(s.quotientAt).Mark(s.remainderAt).Mark(s.commaAt).Mark(s.shownAt).End();
}

// What the step brought down, told with the value the next step used.
void TellBroughtDown(Teller& t, const DivisionStep& s, int zeros, std::int32_t next) {
  if (!s.zero) {
    t.Say(kNext).SayChar(s.broughtDown).Say(kNextTail);
  } else {
    // The count already includes this step, so 1 means the first 0 brought down, which is when the
    // comma is told.
    t.Say(zeros == 1 ? kComma : kZero);
  }
  t.Say(next).Say(".").Mark(s.commaAt).Mark(s.shownAt).End();
}

void TellStop(Teller& t, const DivisionStep& s, int zeros, std::int16_t places) {
  // Zero and negative remainders are tested first, so the last branch is left with a positive one
  // and puts the stop down to the places asked for.
  if (s.remainder == 0) {
    t.Say(zeros == 1 ? kStopZeroAtEnd : kStopZero);
  } else if (s.remainder < 0) {
    t.Say(kStopNegative).Say(s.remainder).Say(kStopNegativeTail);
  } else {
    t.Say(kStopPlaces).Say(places).Say(kStopPlacesTail);
  }
  t.End();
}

// The quotient as the steps wrote it, also where row 1 no longer shows it.
void TellResult(Teller& t, const HeardDivision& d) {
  t.Say(kResult).Say(d.line).Say("=");
  for (const DivisionStep& s : d.steps) {
    t.Say(s.quotient);
    // Quotients 3 and 5, with comma cells on the first step, read "3,5".
    if (s.commaAt.count > 0) t.Say(",");
  }
  t.End();
}

}  // namespace

std::vector<Sentence> TellSteps(const HeardDivision& division) {
  // TellFirstPartial reads steps.front(), so an empty list has to be turned away here.
  if (!division.ended || division.steps.empty()) return {};
  Teller t(division);
  TellStart(t, division);
  TellFirstPartial(t, division);
  int zeros = 0;
  for (std::size_t i = 0; i < division.steps.size(); ++i) {
    const DivisionStep& step = division.steps[i];
    if (step.zero) ++zeros;
    TellStep(t, step, division.divisor);
    // The value after bringing down is read from the following step; the last step has none and
    // gets the stop sentence instead.
    if (i + 1 < division.steps.size()) {
      TellBroughtDown(t, step, zeros, division.steps[i + 1].partial);
    } else {
      TellStop(t, step, zeros, division.places);
    }
  }
  TellResult(t, division);
  return t.Told();
}

}  // namespace longdiv::steps
