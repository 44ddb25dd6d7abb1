// What was missed at a cell, in words: its kind for the pupil's record, and
// its row on the screen of what was missed. Code page 852.
#pragma once

#include <string>

#include "practice/cell_texts.h"
#include "practice/cell_walk.h"

namespace longdiv::practice {

// Whether the cell goes on the list: missed, helped with or given up.
bool Listed(const CellLog& log);
// The kind the record keeps: the first wrong answer's, else given up or helped.
MissKind KindOf(const CellLog& log);
// "A hányados 2. jegye 0, te 4-et írtál: kimaradt a 0 a hányadosból."
std::string MissedRow(const CellFacts& cell, const CellLog& log);
// Row 1 of that screen.
std::string MissedTitle();

}  // namespace longdiv::practice
