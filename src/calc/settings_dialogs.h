// The two full-screen dialogs that change the settings between divisions.
#pragma once

namespace longdiv {

// Asks until a number from 1 to 15 is typed; sets DecimalPlaces to it.
void AskDecimalPlaces();
// Asks until ":", "/" or "\" is pressed; sets DivisionSign to it.
void AskDivisionSign();

}  // namespace longdiv
