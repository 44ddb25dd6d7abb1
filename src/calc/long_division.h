// The long division written out as by hand: the quotient growing on the
// line's row, the staircase of partial remainders below the dividend.
#pragma once

#include "calc/division_listener.h"

namespace longdiv {

// Works on DivisionState as the hand-over leaves it; returns once written.
void RunDivision();

// Every later division tells its steps to listener; nullptr detaches it.
void SetDivisionListener(DivisionListener* listener);

}  // namespace longdiv
