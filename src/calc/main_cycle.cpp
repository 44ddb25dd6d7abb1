#include "calc/main_cycle.h"

#include "calc/division_state.h"
#include "calc/long_division.h"
#include "calc/settings_dialogs.h"
#include "calc/title_screen.h"
#include "text/code_page.h"
#include "console/console.h"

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

constexpr std::uint8_t kLightGrey = 7;
constexpr std::uint8_t kLightRed = 12;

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
  if (s.InputLine == kZero) return false;
  const int p = PositionOf(DivisionSign, s.InputLine);
  s.DividendText = Substring(s.InputLine, 1, static_cast<std::int16_t>(p - 1));
  s.DivisorText = Substring(s.InputLine, static_cast<std::int16_t>(p + 1),
                            static_cast<std::int16_t>(s.InputLine.Length()));
  if (WholeOfText(s.DivisorText) > 0) return false;
  ShowDivisorWarning();
  return true;
}

// The prompt, repeated until a line can be divided.
void PromptForDivision() {
  DivisionStateRecord& s = DivisionState;
  for (;;) {
    ClearScreen();
    s.DividendText = kZero;
    s.DivisorText = kZero;
    WritePrompt();
    s.InputLine = ReadLine();
    if (s.InputLine.Empty()) ExitProgram(0);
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
    if (WholeOfText(s.DivisorText) > 0 && PositionOf(DivisionSign, s.InputLine) > 0) return;
    if (!dialog) ReportRefusal(s.InputLine, warned ? kWarning : ShortText{});
  }
}

void HandOver() {
  DivisionStateRecord& s = DivisionState;
  ClearScreen();
  WriteText(s.InputLine);
  WriteChar('=');
  s.QuotientCol = CursorColumn();
  s.QuotientRow = CursorRow();
}

void ShowClosing() {
  if (Unattended()) {
    PublishScreen();
    return;
  }
  MoveCursor(34, 23);
  WriteText(kDone);
  MoveCursor(21, 24);
  WriteText(kPressKey);
  DrainKeys();
  ReadKeyChar();
}

}  // namespace

void ShowDivisorWarning() {
  MoveCursor(25, 10);
  SetForeground(kLightRed);
  WriteText(kWarning);
  SetForeground(kLightGrey);
  ToneOn(500);
  Pause(500);
  ToneOff();
  Pause(1000);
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
