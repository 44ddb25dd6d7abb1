/*
 * Runs the two dialogs that change DecimalPlaces and DivisionSign. Each redraws its screen and
 * asks until the answer is valid, reporting a refused one in between, and writes the setting only
 * after its loop. Both keep the answer in InputLine and overwrite it with kDialogAnswered at the
 * end, so the caller never takes the typed number or key for a task.
 */
#include "calc/settings_dialogs.h"

#include <cstdint>

#include "calc/division_state.h"
#include "console/console.h"
#include "text/code_page.h"

namespace longdiv {
namespace {

constexpr ShortText kPlacesQuestion =
    codepage::Text("Addja meg, hogy hány tizedesjegyig számoljak!");
constexpr ShortText kPlacesNowHead = codepage::Text("Jelenleg ");
constexpr ShortText kPlacesNowTail = codepage::Text(" tizedes jegyig számolok!");
constexpr ShortText kPlacesInput = codepage::Text("1..15>>");

constexpr ShortText kSignQuestion =
    codepage::Text("Addja meg, azt a karaktert amely a számolásnál az osztás jel lesz!");
constexpr ShortText kSignChoices = codepage::Text("Lehet: \" : / \\ \"");
constexpr ShortText kSignNowHead = codepage::Text("Jelenleg a(z) \"");
constexpr ShortText kSignNowTail = codepage::Text("\" van beállítva.");
constexpr ShortText kSignInput = codepage::Text(">>");

bool IsSign(unsigned char c) { return c == '/' || c == ':' || c == '\\'; }

}  // namespace

void AskDecimalPlaces() {
  DivisionStateRecord& s = DivisionState;
  std::int32_t places = 0;
  for (;;) {
    ClearScreen();
    WriteText(kPlacesQuestion);
    NewLine();
    // A text in PlacesNowText takes the place of the sentence built from DecimalPlaces.
    if (PlacesNowText.Empty()) {
      WriteText(kPlacesNowHead);
      WriteWhole(DecimalPlaces);
      WriteText(kPlacesNowTail);
    } else {
      WriteText(PlacesNowText);
    }
    NewLine();
    WriteText(kPlacesInput);
    s.InputLine = ReadLine();
    places = WholeOfText(s.InputLine);
    // Tested while still 32 bits wide: 65541 is refused here, where narrowing to 16 bits first
    // would have turned it into 5.
    if (places > 0 && places <= kMostDecimalPlaces) break;
    ReportRefusal(s.InputLine, ShortText{});
  }
  DecimalPlaces = static_cast<std::int16_t>(places);
  s.InputLine = kDialogAnswered;
}

void AskDivisionSign() {
  DivisionStateRecord& s = DivisionState;
  unsigned char key = 0;
  for (;;) {
    ClearScreen();
    WriteText(kSignQuestion);
    NewLine();
    WriteText(kSignChoices);
    NewLine();
    WriteText(kSignNowHead);
    WriteChar(DivisionSign);
    WriteText(kSignNowTail);
    NewLine();
    WriteText(kSignInput);
    key = ReadKeyChar();
    // The pressed key becomes a line of one character, the form in which ReportRefusal takes it.
    s.InputLine = ShortText{};
    Append(s.InputLine, key);
    if (IsSign(key)) break;
    ReportRefusal(s.InputLine, ShortText{});
  }
  DivisionSign = key;
  s.InputLine = kDialogAnswered;
}

}  // namespace longdiv
