// The long division written out as by hand: the quotient growing on the
// line's row, the staircase of partial remainders below the dividend.
#pragma once

#include "calc/worked_division.h"

namespace longdiv {

// Works on DivisionState as the hand-over leaves it; returns once written,
// the division's record left for LastWorkedDivision().
void RunDivision();

}  // namespace longdiv
