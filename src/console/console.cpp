#include "console/console.h"

#include <cstdlib>

#include "console/conversions.h"
#include "console/line_editor.h"

namespace longdiv {
namespace {

struct ConsoleState {
  Device* device = nullptr;
  Screen screen;
  LineEditor editor;
  // The scan code still owed after ReadKeyChar gave the 0 of a key without a character.
  bool secondCodePending = false;
  unsigned char secondCode = 0;
};

ConsoleState console;

void Show() { console.device->Show(console.screen); }

void PutLineEnd() {
  console.screen.Write(ascii::kCr);
  console.screen.Write(ascii::kLf);
}

// Ctrl-Break ends the program at the next key taken or text written.
[[noreturn]] void HonourBreak() {
  console.device->DropKeys();
  console.secondCodePending = false;
  console.screen.Write('^');
  console.screen.Write('C');
  PutLineEnd();
  Show();
  ExitProgram(255);
}

void CheckBreak() {
  if (console.device->BreakPending()) HonourBreak();
}

Key TakeKey() {
  CheckBreak();
  if (console.secondCodePending) {
    console.secondCodePending = false;
    return {Key::Kind::SecondCode, console.secondCode};
  }
  const Key key = console.device->ReadKey();
  if (key.kind == Key::Kind::Break) HonourBreak();
  return key;
}

void Put(const unsigned char* bytes, int count) {
  for (int i = 0; i < count; ++i) console.screen.Write(bytes[i]);
}

}  // namespace

void AttachConsole(Device& device) {
  // A fresh console: the starting colour is the terminal's own, and the line
  // editor holds nothing yet.
  console = ConsoleState{};
  console.device = &device;
}

void ClearScreen() {
  CheckBreak();
  console.screen.Clear();
  Show();
}

void MoveCursor(std::uint8_t column, std::uint8_t row) {
  console.screen.MoveCursor(column, row);
  Show();
}

std::uint8_t CursorColumn() { return static_cast<std::uint8_t>(console.screen.CursorColumn()); }
std::uint8_t CursorRow() { return static_cast<std::uint8_t>(console.screen.CursorRow()); }

void SetForeground(std::uint8_t colour) { console.screen.SetForeground(colour); }

void WriteText(const ShortText& text) {
  CheckBreak();
  Put(text.chars.data(), text.Length());
  Show();
}

void WriteChar(unsigned char c) {
  CheckBreak();
  console.screen.Write(c);
  Show();
}

void WriteWhole(std::int32_t value) { WriteText(WholeToText(value)); }

void NewLine() {
  CheckBreak();
  PutLineEnd();
  Show();
}

ShortText ReadLine() {
  console.device->BeginInput();
  console.editor.Begin();
  for (;;) {
    const LineEditor::Echo echo = console.editor.Feed(TakeKey());
    if (echo.count > 0) {
      Put(echo.bytes.data(), echo.count);
      Show();
    }
    if (echo.done) return console.editor.Line();
  }
}

unsigned char ReadKeyChar() {
  console.device->BeginInput();
  const Key key = TakeKey();
  if (key.kind == Key::Kind::Extended) {
    console.secondCodePending = true;
    console.secondCode = key.code;
    return 0;
  }
  return key.code;
}

bool KeyWaiting() { return console.secondCodePending || console.device->KeyWaiting(); }

void ToneOn(std::uint16_t hertz) {
  if (hertz >= 19) console.device->ToneOn(hertz);
}

void ToneOff() { console.device->ToneOff(); }

void Pause(std::uint16_t milliseconds) { console.device->Pause(milliseconds); }

void ExitProgram(int code) {
  console.device->Exit(code);
  std::abort();  // a device's Exit never returns
}

bool Unattended() { return console.device->Unattended(); }

void PublishScreen() { console.device->Publish(console.screen); }

void ReportRefusal(const ShortText& line, const ShortText& warning) {
  console.device->Refused(line, warning);
}

const Screen& ConsoleScreen() { return console.screen; }

}  // namespace longdiv
