/*
 * Drives the program as an endless loop over the shared DivisionState: reset, prompt, hand-over,
 * division, closing screen. A typed line lands in InputLine, and TakeTypedLine either sends it to
 * a settings dialog or splits it at DivisionSign into DividendText and DivisorText. The prompt
 * repeats until that split gives a positive divisor. HandOver must run before RunDivision, since
 * it writes the line and records where the quotient begins.
 */
#include "calc/main_cycle.h"

#include <cstdint>

#include "calc/division_state.h"
#include "calc/long_division.h"
#include "calc/settings_dialogs.h"
#include "calc/title_screen.h"
#include "console/console.h"
#include "text/code_page.h"

namespace longdiv {
namespace {

constexpr ShortText kPromptHead = codepage::Text("Addja meg a kiszámítandó osztást! pl. \"172");
constexpr ShortText kPromptTail = codepage::Text("19\"");
constexpr ShortText kPromptExit = codepage::Text("Kiléphet ha nem ír be semmit!");
constexpr ShortText kPromptInput = codepage::Text("Osztás>>");
constexpr ShortText kWarning = codepage::Text("A nullával való osztás értelmetlen!");
constexpr ShortText kDone = codepage::Text("Kész vagyok!");
constexpr ShortText kPressKey = codepage::Text("A folytatáshoz nyomj meg 1 billentyut!");
constexpr ShortText kZero = codepage::Text("0");

// Where the closing texts and the warning stand.
constexpr std::uint8_t kDoneColumn = 34;
constexpr std::uint8_t kDoneRow = 23;
constexpr std::uint8_t kPressKeyColumn = 21;
constexpr std::uint8_t kPressKeyRow = 24;
constexpr std::uint8_t kWarningColumn = 25;
constexpr std::uint8_t kWarningRow = 10;
constexpr std::uint16_t kWarningToneHz = 500;
constexpr std::uint16_t kWarningToneMs = 500;
constexpr std::uint16_t kWarningAfterToneMs = 1000;

void WritePrompt() {
  WriteText(kPromptHead);
  WriteChar(DivisionSign);
  WriteText(kPromptTail);
  NewLine();
  WriteText(kPromptExit);
  NewLine();
  WriteText(kPromptInput);
}

// Splits the line at the first sign and warns about a divisor that is not
// positive; true if it warned.
bool SplitAndTestDivisor() {
  DivisionStateRecord& s = DivisionState;
  // An answered dialog leaves this line. Returning early keeps both texts at the "0" the caller
  // preset, so no warning appears and the prompt comes back.
  if (s.InputLine == kDialogAnswered) return false;
  const int p = PositionOf(DivisionSign, s.InputLine);
  // In "172:19" the sign is at 4, so the dividend is 3 characters from 1 and the divisor starts at
  // 5. The count given for the divisor is the whole line's length, more than is left, so Substring
  // has to stop at the line's end.
  s.DividendText = Substring(s.InputLine, 1, static_cast<std::int16_t>(p - 1));
  s.DivisorText = Substring(s.InputLine, static_cast<std::int16_t>(p + 1),
                            static_cast<std::int16_t>(s.InputLine.Length()));
  if (WholeOfText(s.DivisorText) > 0) return false;
  ShowDivisorWarning();
  return true;
}

// The prompt, repeated until a line can be divided.
void PromptForDivision() {
  for (;;) {
    ClearScreen();
    WritePrompt();
    DivisionState.InputLine = ReadLine();
    if (DivisionState.InputLine.Empty()) ExitProgram(0);
    if (TakeTypedLine()) return;
  }
}

void ShowClosing() {
  if (Unattended()) {
    PublishScreen();
    return;
  }
  MoveCursor(kDoneColumn, kDoneRow);
  WriteText(kDone);
  MoveCursor(kPressKeyColumn, kPressKeyRow);
  WriteText(kPressKey);
  // Keys pressed during the division would otherwise answer the wait below at once.
  DrainKeys();
  ReadKeyChar();
}

}  // namespace

bool TakeTypedLine() {
  DivisionStateRecord& s = DivisionState;
  s.DividendText = kZero;
  s.DivisorText = kZero;
  const unsigned char first = UpperCaseChar(s.InputLine.At(1));
  bool dialog = true;
  if (first == 'T') {
    AskDecimalPlaces();
  } else if (first == DivisionSign) {
    AskDivisionSign();
  } else {
    dialog = false;
  }
  const bool warned = SplitAndTestDivisor();
  // The sign is tested too: a line without one, such as "17", becomes the divisor text whole and
  // passes the first test.
  if (WholeOfText(s.DivisorText) > 0 && PositionOf(DivisionSign, s.InputLine) > 0) return true;
  if (!dialog) ReportRefusal(s.InputLine, warned ? kWarning : ShortText{});
  return false;
}

void HandOver() {
  DivisionStateRecord& s = DivisionState;
  ClearScreen();
  WriteText(s.InputLine);
  WriteChar('=');
  s.QuotientCol = CursorColumn();
  s.QuotientRow = CursorRow();
}

void ShowDivisorWarning() {
  MoveCursor(kWarningColumn, kWarningRow);
  SetForeground(colour::kLightRed);
  WriteText(kWarning);
  // Set back before the pauses, so that what is written next is not red.
  SetForeground(colour::kLightGrey);
  ToneOn(kWarningToneHz);
  Pause(kWarningToneMs);
  ToneOff();
  Pause(kWarningAfterToneMs);
}

void RunProgram() {
  ClearScreen();
  if (!Unattended()) ShowTitle();
  for (;;) {
    ResetDivisionState();
    PromptForDivision();
    HandOver();
    RunDivision();
    ShowClosing();
  }
}

}  // namespace longdiv
