// The long division written out as by hand: the quotient growing on the
// line's row, the staircase of partial remainders below the dividend.
#pragma once

namespace longdiv {

// Works on DivisionState as the hand-over leaves it; returns once written.
void RunDivision();

}  // namespace longdiv
