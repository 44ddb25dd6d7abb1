// A practice task: the division the calculator itself works out for the
// typed line, read off as the cells the pupil and the program write, in the
// order the calculator writes them, up to where practice stops.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/worked_division.h"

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
  // The calculator's worked division, cut where practice stops.
  WorkedDivision division;
  std::vector<WorkCell> cells;
  // Without the places chosen practice stops at the division with remainder,
  // and so do its steps.
  bool toRemainder = false;
};

// Works the division of DivisionState (as the calculator's prompt leaves it)
// on a scratch screen, the visible one untouched, and reads the task off
// its record.
// Without placesChosen practice stops where the dividend's digits are used
// up; with it where the calculator stops. Nothing where the task cannot be
// practised: a dividend that is not digits (one decimal comma allowed), or a
// screen that would put a cell past row 22 or column 79, row 1 and the end
// rows included.
std::optional<Task> RecordTask(bool placesChosen);

// Rows 24 and 25 at the end: the division with its remainder, and its check.
std::string ResultRow(const Task& task);
std::string CheckRow(const Task& task);

}  // namespace longdiv::practice
