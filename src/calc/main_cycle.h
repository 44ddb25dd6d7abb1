// The calculator's spine: start-up, then reset, prompt, division and closing
// screen, over and over, until an empty line ends the program.
#pragma once

namespace longdiv {

// Runs on the attached console; ends only through ExitProgram.
[[noreturn]] void RunProgram();

// The line typed at a prompt (InputLine) taken as the calculator's prompt
// takes it: "t" and the sign open their dialogs, a line that cannot be
// divided is refused (with the warning where the divisor is not positive).
// True where it is a division, split into DividendText and DivisorText.
bool TakeTypedLine();

// Clears the screen and writes the line and "=" on row 1, where the
// quotient begins.
void HandOver();

// The warning for a divisor that is not a positive whole number.
void ShowDivisorWarning();

}  // namespace longdiv
