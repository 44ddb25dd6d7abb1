// The calculator's spine: start-up, then reset, prompt, division and closing
// screen, over and over, until an empty line ends the program.
#pragma once

namespace longdiv {

// Runs on the attached console; ends only through ExitProgram.
[[noreturn]] void RunProgram();

// The warning for a divisor that is not a positive whole number.
void ShowDivisorWarning();

}  // namespace longdiv
