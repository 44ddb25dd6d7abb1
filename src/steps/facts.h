// What the sentences need to know of a division, read from its worked
// division record: its fields are read here only, so that the sentences
// never work a fact out again.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "calc/worked_division.h"

namespace longdiv::steps {

inline const std::vector<DivisionStep>& Steps(const WorkedDivision& d) { return d.steps; }
inline std::int32_t Divisor(const WorkedDivision& d) { return d.divisor; }
inline int Places(const WorkedDivision& d) { return d.places; }
inline const ShortText& Line(const WorkedDivision& d) { return d.line; }
inline const ShortText& Dividend(const WorkedDivision& d) { return d.dividend; }
inline int FirstCharacters(const WorkedDivision& d) { return d.firstCharacters; }
inline std::int32_t FirstValue(const WorkedDivision& d) { return d.firstValue; }
// The values of the shorter leading parts tried before the first partial.
inline const std::vector<std::int32_t>& Tries(const WorkedDivision& d) { return d.tries; }
// The screen's scroll count when the division ended.
inline std::uint32_t EndScrolls(const WorkedDivision& d) { return d.endScrolls; }

// The remainder left where the division stopped (R of the cut check): the
// last remainder in the quotient's last place, with the dividend's unread
// digits after it: 1 at 2 places is 0,01.
inline std::string_view CutRemainder(const WorkedDivision& d) { return d.remainder.View(); }

using Kind = DividendKind;

struct Facts {
  Kind kind = Kind::kDigits;
  bool strangeDown = false;  // a character brought down is not a digit
  int comma = 0;             // where a decimal dividend has its comma, else 0
  int wholeLength = 0;       // the characters before it, or all
  std::string_view plain;    // the dividend written plainly
  unsigned char sign = ':';
  // Not the true quotient, and so said.
  bool Untrue() const { return kind == Kind::kNotRead || strangeDown; }
  // The sentences may tell the mathematics: the estimate, the check.
  bool Mathematics() const { return kind == Kind::kDigits && !strangeDown; }
};

Facts FactsOf(const WorkedDivision& d);

}  // namespace longdiv::steps
