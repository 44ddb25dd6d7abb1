/*
 * Puts a missed cell into words. MissedRow joins the cell's name with its right value, what the
 * pupil wrote, and the kind that KindOf picks. The fixed texts here come ready from
 * codepage::Text, while MissKindText gives UTF-8, so that part goes through InCodePage before it
 * is joined.
 */
#include "practice/missed_texts.h"

#include "practice/prompt_texts.h"
#include "steps/grammar.h"
#include "text/code_page.h"
#include "text/short_text.h"

namespace longdiv::practice {
namespace {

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

// "A hányados 2. jegye 0", "Az 1. maradék 23": the article before an
// ordinal as before its number.
std::string CellName(const CellFacts& cell) {
  switch (cell.kind) {
    case CellFacts::Kind::Comma:
      return Say(kComma);
    case CellFacts::Kind::Remainder: {
      // Article's answer must not be empty: its first letter is overwritten with the capital that
      // opens the row.
      std::string article(steps::Article(cell.number));
      article[0] = 'A';
      return article + " " + Num(cell.number) + Say(kRemainder) + Num(cell.remainder);
    }
    case CellFacts::Kind::Digit:
      break;
  }
  // A decimal above 0 wins over number: decimal 1 with quotient 5 gives "A hányados 1.
  // tizedesjegye 5".
  if (cell.decimal > 0)
    return Say(kQuotient) + Num(cell.decimal) + Say(kDecimal) + Num(cell.quotient);
  return Say(kQuotient) + Num(cell.number) + Say(kDigit) + Num(cell.quotient);
}

}  // namespace

bool Listed(const CellLog& log) { return !log.FirstTime(); }

MissKind KindOf(const CellLog& log) {
  // The first wrong answer tells most of what to practise.
  if (log.firstWrong) return *log.firstWrong;
  // Reached only with no wrong answer logged, so a cell given up after a wrong try keeps the kind
  // of that try.
  return log.gaveUp ? MissKind::GivenUp : MissKind::Helped;
}

std::string MissedRow(const CellFacts& cell, const CellLog& log) {
  std::string row = CellName(cell);
  // A comma typed early is said by its kind alone.
  if (log.firstWrong && *log.firstWrong != MissKind::CommaEarly) {
    row += Say(kYou) + log.wrongText + Say(kWrote);
  }
  return row + ": " + InCodePage(MissKindText(KindOf(log))) + ".";
}

std::string MissedTitle() { return Say(kTitle); }

}  // namespace longdiv::practice
