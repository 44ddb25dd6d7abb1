// A practice task: the division the calculator itself works out for the
// typed line, read off as the cells the pupil and the program write, in the
// order the calculator writes them, up to where practice stops.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "steps/step_recorder.h"
#include "text/short_text.h"

namespace longdiv::practice {

struct WorkCell {
  enum class Kind : std::uint8_t {
    Quotient,     // a quotient digit: the pupil's, one key
    Comma,        // the comma in the quotient: the pupil's, one key
    Remainder,    // the pupil's, typed and given with Enter
    BroughtDown,  // the character brought down: the program's
  };
  Kind kind = Kind::Quotient;
  std::uint8_t column = 0;
  std::uint8_t row = 0;
  std::string text;  // what the calculator wrote there (code page 852)
  std::size_t step = 0;
};

struct Task {
  // What the calculator told of the division, its steps cut at the stop.
  steps::HeardDivision division;
  std::vector<WorkCell> cells;
  std::int32_t divisor = 0;
  std::string quotient;  // as written up to the stop
  std::int32_t lastRemainder = 0;
  // Without the places chosen practice stops at the division with remainder,
  // and so do its steps.
  bool toRemainder = false;
};

// Works the division of DivisionState (as the calculator's prompt leaves it)
// on the screen, which it leaves to be cleared, and reads the task off it.
// Without placesChosen practice stops where the dividend's digits are used
// up; with it where the calculator stops. Nothing where the task cannot be
// practised: a dividend that is not digits (one decimal comma allowed), or a
// screen that would pass row 22 or column 79.
std::optional<Task> RecordTask(bool placesChosen);

// The sign between dividend and divisor stays the typed one; the dividend
// is written plainly: no leading zeros, the comma as ",".
std::string PlainDividend(const ShortText& dividend);

}  // namespace longdiv::practice
