#include "practice/missed_texts.h"

#include "steps/grammar.h"
#include "text/code_page.h"
#include "text/short_text.h"

namespace longdiv::practice {
namespace {

constexpr ShortText kZeroLeftOut = codepage::Text("kimaradt a 0 a hányadosból");
constexpr ShortText kTooBig = codepage::Text("túl nagy becslés");
constexpr ShortText kTooSmall = codepage::Text("túl kicsi becslés");
constexpr ShortText kWrongRemainder = codepage::Text("rossz maradék");
constexpr ShortText kCommaLeftOut = codepage::Text("kimaradt a tizedesvessző");
constexpr ShortText kCommaEarly = codepage::Text("túl korán írtál tizedesvesszőt");
constexpr ShortText kHelped = codepage::Text("segítséget kértél");
constexpr ShortText kGaveUp = codepage::Text("feladtad");
constexpr ShortText kTitle = codepage::Text("Amit most nem találtál el elsőre:");
constexpr ShortText kQuotient = codepage::Text("A hányados ");
constexpr ShortText kDigit = codepage::Text(". jegye ");
constexpr ShortText kDecimal = codepage::Text(". tizedesjegye ");
constexpr ShortText kComma = codepage::Text("A hányados tizedesvesszője");
constexpr ShortText kRemainder = codepage::Text(". maradék ");
constexpr ShortText kYou = codepage::Text(", te ");
constexpr ShortText kWrote = codepage::Text(" írtál");

std::string Say(const ShortText& text) { return std::string(text.View()); }
std::string Num(std::int64_t number) { return std::to_string(number); }

ShortText KindOf(Miss miss) {
  switch (miss) {
    case Miss::kZeroLeftOut:
      return kZeroLeftOut;
    case Miss::kTooBig:
      return kTooBig;
    case Miss::kTooSmall:
      return kTooSmall;
    case Miss::kWrongRemainder:
      return kWrongRemainder;
    case Miss::kCommaLeftOut:
      return kCommaLeftOut;
    case Miss::kCommaEarly:
      return kCommaEarly;
    case Miss::kNone:
      break;
  }
  return kHelped;
}

// "A hányados 2. jegye 0", "Az 1. maradék 23": the article before an
// ordinal as before its number.
std::string CellName(const CellFacts& cell) {
  switch (cell.kind) {
    case CellFacts::Kind::Comma:
      return Say(kComma);
    case CellFacts::Kind::Remainder: {
      std::string article(steps::Article(cell.number));
      article[0] = 'A';
      return article + " " + Num(cell.number) + Say(kRemainder) + Num(cell.remainder);
    }
    case CellFacts::Kind::Digit:
      break;
  }
  if (cell.decimal > 0)
    return Say(kQuotient) + Num(cell.decimal) + Say(kDecimal) + Num(cell.quotient);
  return Say(kQuotient) + Num(cell.number) + Say(kDigit) + Num(cell.quotient);
}

}  // namespace

bool Listed(const CellLog& log) { return !log.FirstTime(); }

std::string MissKindText(const CellLog& log) {
  // The first wrong answer tells most of what to practise.
  if (log.firstWrong != Miss::kNone) return Say(KindOf(log.firstWrong));
  if (log.gaveUp) return Say(kGaveUp);
  return Say(kHelped);
}

std::string MissedRow(const CellFacts& cell, const CellLog& log) {
  std::string row = CellName(cell);
  // A comma typed early is said by its kind alone.
  if (log.firstWrong != Miss::kNone && log.firstWrong != Miss::kCommaEarly) {
    row += Say(kYou) + log.wrongText + Say(kWrote);
  }
  return row + ": " + MissKindText(log) + ".";
}

std::string MissedTitle() { return Say(kTitle); }

}  // namespace longdiv::practice
