// What the sentences need to know of a division, read from what it reported:
// its fields are read here only, so that where they come from can change in
// one place.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "steps/step_recorder.h"

namespace longdiv::steps {

inline bool Ended(const HeardDivision& d) { return d.ended; }
inline const std::vector<DivisionStep>& Steps(const HeardDivision& d) { return d.steps; }
inline std::int32_t Divisor(const HeardDivision& d) { return d.divisor; }
inline int Places(const HeardDivision& d) { return d.places; }
inline const ShortText& Line(const HeardDivision& d) { return d.line; }
inline const ShortText& Dividend(const HeardDivision& d) { return d.dividend; }
inline int FirstCharacters(const HeardDivision& d) { return d.firstCharacters; }
inline std::int32_t FirstValue(const HeardDivision& d) { return d.firstValue; }
// The screen's scroll count when the division ended.
inline std::uint32_t EndScrolls(const HeardDivision& d) { return d.endScrolls; }

// The dividend written plainly (A'): its digits without leading zeros (one 0
// before a comma), the comma as ",", the decimals as typed.
std::string PlainDividend(const HeardDivision& d);

// The remainder left where the division stopped (R of the cut check): the
// last remainder in the quotient's last place, with the dividend's unread
// digits after it: 1 at 2 places is 0,01.
std::string CutRemainder(const HeardDivision& d);

// The dividend's digits that no step used.
std::string UnreadDigits(const HeardDivision& d);

// What the dividend is to the division: digits (the mathematics), a number
// it reads whole that is written otherwise ("+7", "$FF"), a negative number
// (divided whole, in one step), or a text it cannot read (taken as 0).
enum class Kind { kDigits, kOtherNumber, kNegative, kNotRead };

struct Facts {
  Kind kind = Kind::kDigits;
  bool strangeDown = false;  // a character brought down is not a digit
  int comma = 0;             // where a decimal dividend has its comma, else 0
  int wholeLength = 0;       // the characters before it, or all
  std::string plain;         // the dividend written plainly
  unsigned char sign = ':';
  // Not the true quotient, and so said.
  bool Untrue() const { return kind == Kind::kNotRead || strangeDown; }
  // The sentences may tell the mathematics: the estimate, the check.
  bool Mathematics() const { return kind == Kind::kDigits && !strangeDown; }
};

Facts FactsOf(const HeardDivision& d);

}  // namespace longdiv::steps
