// The two full-screen dialogs that change the settings between divisions.
#pragma once

#include "text/code_page.h"
#include "text/short_text.h"

namespace longdiv {

// What a dialog leaves in InputLine once answered: "0", a line that asks the
// prompt for nothing, so the prompt comes back instead of a division.
inline constexpr ShortText kDialogAnswered = codepage::Text("0");

// Asks until a number from 1 to 15 is typed; sets DecimalPlaces to it.
void AskDecimalPlaces();
// Asks until ":", "/" or "\" is pressed; sets DivisionSign to it.
void AskDivisionSign();

}  // namespace longdiv
