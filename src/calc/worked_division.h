// What a long division worked out, as one value: the task, how the dividend
// reads, every step with the cells it wrote, why it stopped, the quotient
// and the remainder left. RunDivision leaves it; everything that speaks of a
// division reads it instead of working a fact out again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "text/short_text.h"

namespace longdiv {

// Where a text was written: its first cell as the cursor stood, its length
// (0: nothing written), and the screen's scroll count before the write, so
// that the cells can be found again after later scrolls.
struct WrittenCells {
  std::uint8_t column = 0;
  std::uint8_t row = 0;
  std::uint8_t count = 0;
  std::uint32_t scrolls = 0;
};

// One step: a quotient digit and its remainder, then the character appended
// to that remainder for the next step.
struct DivisionStep {
  std::int32_t partial = 0;
  std::int32_t quotient = 0;
  std::int64_t product = 0;    // quotient × divisor
  std::int32_t remainder = 0;  // before the continue rule
  WrittenCells quotientAt;
  WrittenCells remainderAt;
  // One of the dividend's characters, or a 0 once it was used up (zero set,
  // with the comma where one was written).
  unsigned char broughtDown = 0;
  bool zero = false;
  WrittenCells commaAt;
  // Where the staircase shows the character brought down; empty where it does not.
  WrittenCells shownAt;
};

// What the dividend is to the division: digits (one decimal comma allowed),
// a number it reads whole that is written otherwise ("+7", "$FF"), a negative
// number (divided whole, in one step), or a text it cannot read (taken as 0).
enum class DividendKind : std::uint8_t { kDigits, kOtherNumber, kNegative, kNotRead };

enum class DivisionStop : std::uint8_t { kRemainderZero, kPlaces, kNegativeRemainder };

struct WorkedDivision {
  // Counts the divisions worked, so that a reader can tell a new one.
  std::uint32_t serial = 0;
  // Worked on the visible screen, not on a scratch one.
  bool onScreen = true;

  ShortText line;
  unsigned char sign = ':';
  ShortText dividend;  // as typed
  // No leading zeros (one 0 before a comma), the comma as ",", the decimals
  // as typed; meant for a dividend of digits.
  ShortText plainDividend;
  std::int32_t divisor = 0;
  std::int16_t places = 0;

  DividendKind kind = DividendKind::kDigits;
  std::int32_t comma = 0;  // where a dividend of digits has its decimal comma, else 0

  std::int32_t firstCharacters = 0;  // of the dividend, in the first partial dividend
  std::int32_t firstValue = 0;
  // The values of the shorter leading parts tried before it, shortest first.
  std::vector<std::int32_t> tries;

  std::vector<DivisionStep> steps;
  std::uint32_t endScrolls = 0;  // the screen's scroll count at the stop

  DivisionStop stop = DivisionStop::kRemainderZero;
  bool unreadAllZero = true;  // the dividend's digits left unread are all 0 (or none)
  ShortText quotient;         // as written, a comma that nothing followed included
  // The remainder left, in the quotient's last place, with the dividend's
  // unread digits after it: 1 at 2 places is "0,01".
  ShortText remainder;
  // A remainder seen again once the dividend was used up: the step that
  // left it first and the step that left it again; repeatAt 0 where none.
  std::size_t repeatFrom = 0;
  std::size_t repeatAt = 0;
};

// The division worked last; only RunDivision writes it (long_division.cpp).
const WorkedDivision& LastWorkedDivision();

// The quotient as a number: a comma that nothing followed left out.
std::string_view QuotientNumber(const WorkedDivision& division);

// The remainder is 0 in value ("0", "0,00").
bool RemainderIsZero(const WorkedDivision& division);

// The division as though it had stopped after step last: its later steps
// dropped and what the stop decides worked out again.
void CutAfterStep(WorkedDivision& division, std::size_t last);

// For RunDivision: how the line's dividend reads (sign, comma, plain
// form), before the first step.
void ReadDividend(WorkedDivision& division);
// For RunDivision: what the steps decide, once the division has stopped.
void SettleWorkedDivision(WorkedDivision& division);

}  // namespace longdiv
