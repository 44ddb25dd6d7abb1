#include "calc/long_division.h"

#include <array>
#include <cstdint>

#include "calc/division_state.h"
#include "console/console.h"
#include "text/conversions.h"

namespace longdiv {
namespace {

// Its vectors keep their room from one division to the next.
WorkedDivision worked;

// The cells from the cursor on, about to be written with count characters.
WrittenCells CellsAhead(int count) {
  return {CursorColumn(), CursorRow(), static_cast<std::uint8_t>(count), ConsoleScreen().Scrolls()};
}

int WholeLength(std::int32_t value) {
  std::array<unsigned char, kMaxWholeChars> chars{};
  return FormatWhole(value, chars);
}

// DivisorText is only read here: one conversion serves every use of the
// divisor, where converting it afresh twice a step cost a third of the step.
std::int32_t Divisor() { return WholeOfText(DivisionState.DivisorText); }

std::int32_t StopCount() { return static_cast<std::int16_t>(DecimalPlaces + 1); }

// The places so far: every character brought down after the comma.
std::int32_t PlacesTaken() { return DivisionState.DecimalsTaken + DivisionState.ZerosBroughtDown; }

// The shortest leading part of the dividend whose quotient is positive, or
// all of it; of a decimal dividend, of its whole part.
void TakeFirstPartialDividend(std::int32_t divisor) {
  DivisionStateRecord& s = DivisionState;
  const std::int32_t end = s.CommaAt != 0 ? s.CommaAt - 1 : s.DividendText.Length();
  // The text of the first partial dividend, Substring(DividendText, 1,
  // DigitsTaken), grown by a character at a time in PartialText rather than
  // copied out afresh for each length. The first step overwrites it.
  s.PartialText.length = 0;
  worked.tries.clear();
  do {
    if (s.DigitsTaken > 0) worked.tries.push_back(s.PartialValue);
    ++s.DigitsTaken;
    if (s.DigitsTaken <= s.DividendText.Length()) {
      Append(s.PartialText, s.DividendText.At(s.DigitsTaken));
    }
    s.PartialValue = TextToWhole(s.PartialText).value;
    s.QuotientDigit = s.PartialValue / divisor;
  } while (s.QuotientDigit <= 0 && s.DigitsTaken < end);
  worked.firstCharacters = s.DigitsTaken;
  worked.firstValue = s.PartialValue;
  s.RemainderCol = static_cast<std::uint16_t>(s.DigitsTaken);
  s.RemainderRow = 2;
}

void WriteQuotientAndRemainder(std::int32_t divisor, DivisionStep& step) {
  DivisionStateRecord& s = DivisionState;
  if (s.FirstStepDone) {
    s.PartialValue = TextToWhole(s.PartialText).value;
    s.QuotientDigit = s.PartialValue / divisor;
  }
  MoveCursor(static_cast<std::uint8_t>(s.QuotientCol), static_cast<std::uint8_t>(s.QuotientRow));
  step.quotientAt = CellsAhead(WholeLength(s.QuotientDigit));
  WriteWhole(s.QuotientDigit);
  ++s.QuotientCol;
  s.Remainder = s.PartialValue - s.QuotientDigit * divisor;
  MoveCursor(static_cast<std::uint8_t>(s.RemainderCol), static_cast<std::uint8_t>(s.RemainderRow));
  // PartialText := WholeToText(Remainder), then written as WriteWhole(Remainder)
  // would write it: the remainder is formatted once, not twice.
  AssignWhole(s.PartialText, s.Remainder);
  step.remainderAt = CellsAhead(s.PartialText.Length());
  WriteText(s.PartialText);
  s.RemainderCol = CursorColumn();
  s.RemainderRow = CursorRow();
}

void WriteComma(DivisionStep& step) {
  step.commaAt = CellsAhead(1);
  WriteChar(',');
}

// The next character of the dividend, or a zero once it is used up, where
// the decimal comma is dealt with.
void BringDown(DivisionStep& step) {
  DivisionStateRecord& s = DivisionState;
  if (s.CommaAt != 0 && s.DigitsTaken + 1 == s.CommaAt) {
    // A decimal dividend's comma is not brought down but goes into the
    // quotient. Where no digit follows it, the dividend ends here, and the
    // comma is dealt with below as a whole number's is.
    ++s.DigitsTaken;
    if (s.DigitsTaken < s.DividendText.Length()) {
      MoveCursor(static_cast<std::uint8_t>(s.QuotientCol),
                 static_cast<std::uint8_t>(s.QuotientRow));
      WriteComma(step);
      s.CommaDone = true;
      ++s.QuotientCol;
    }
  }
  step.zero = s.DividendText.Length() <= s.DigitsTaken;
  if (!step.zero) {
    Append(s.PartialText, s.DividendText.At(s.DigitsTaken + 1));
    ++s.DigitsTaken;
    if (s.CommaDone) ++s.DecimalsTaken;
    return;
  }
  Append(s.PartialText, '0');
  MoveCursor(static_cast<std::uint8_t>(s.QuotientCol), static_cast<std::uint8_t>(s.QuotientRow));
  if (!s.CommaDone) {
    if (s.Remainder > 0) WriteComma(step);
    s.CommaDone = true;
    ++s.QuotientCol;
  }
  ++s.ZerosBroughtDown;
}

// A positive remainder gets its brought-down character beside it and opens
// the next row. The next partial dividend is tested with its full value, so
// that a large divisor never stops the division early.
void ApplyContinueRule(DivisionStep& step) {
  DivisionStateRecord& s = DivisionState;
  if (s.Remainder > 0 && PlacesTaken() < StopCount()) {
    MoveCursor(static_cast<std::uint8_t>(s.RemainderCol),
               static_cast<std::uint8_t>(s.RemainderRow));
    step.shownAt = CellsAhead(1);
    WriteChar(s.PartialText.At(s.PartialText.Length()));
    s.Remainder = TextToWhole(s.PartialText).value;
    s.RemainderCol = static_cast<std::uint16_t>(CursorColumn() - 1);
    ++s.RemainderRow;
  } else {
    s.Remainder = 0;
  }
}

bool Finished() {
  const DivisionStateRecord& s = DivisionState;
  // A zero remainder ends the division only once the dividend's digits are
  // used up: 12,6:3 goes on to the 6.
  return (s.Remainder == 0 && s.ZerosBroughtDown > 0) || PlacesTaken() == StopCount();
}

// The task as the hand-over left it, before anything is worked.
void BeginRecord(std::int32_t divisor) {
  const DivisionStateRecord& s = DivisionState;
  ++worked.serial;
  worked.onScreen = !OnScratchScreen();
  worked.line = s.InputLine;
  worked.dividend = s.DividendText;
  worked.divisor = divisor;
  worked.places = DecimalPlaces;
  worked.steps.clear();
  ReadDividend(worked);
}

}  // namespace

const WorkedDivision& LastWorkedDivision() { return worked; }

void RunDivision() {
  DivisionStateRecord& s = DivisionState;
  const std::int32_t divisor = Divisor();
  BeginRecord(divisor);
  s.CommaAt = worked.comma;
  TakeFirstPartialDividend(divisor);
  do {
    DivisionStep& step = worked.steps.emplace_back();
    WriteQuotientAndRemainder(divisor, step);
    // The remainder's value before the continue rule puts the next partial
    // dividend's in its place.
    step.remainder = s.Remainder;
    BringDown(step);
    ApplyContinueRule(step);
    s.FirstStepDone = true;
    step.partial = s.PartialValue;
    step.quotient = s.QuotientDigit;
    step.product = std::int64_t{s.QuotientDigit} * divisor;
    step.broughtDown = s.PartialText.At(s.PartialText.Length());
  } while (!Finished());
  worked.endScrolls = ConsoleScreen().Scrolls();
  SettleWorkedDivision(worked);
}

}  // namespace longdiv
