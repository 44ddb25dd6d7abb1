#include "console/console.h"

#include <array>
#include <cstdlib>
#include <span>

#include "console/line_editor.h"
#include "text/conversions.h"

namespace longdiv {
namespace {

struct ConsoleState {
  Device* device = nullptr;
  bool unattended = false;
  bool scratch = false;  // writing on a scratch screen, the device left alone
  Screen screen;
  LineEditor editor;
  // The scan code still owed after ReadKeyChar gave the 0 of a key without a character.
  bool secondCodePending = false;
  unsigned char secondCode = 0;
};

ConsoleState console;

// Nobody watches an unattended device's display: no frame to bring up to
// date, and a batch of divisions saves a call per console operation.
void Show() {
  if (!console.unattended && !console.scratch) console.device->Show(console.screen);
}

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

// Unattended, nobody can press Ctrl-Break meanwhile: a break comes only in
// the input, as a key, and TakeKey honours that at once.
void CheckBreak() {
  if (!console.unattended && !console.scratch && console.device->BreakPending()) HonourBreak();
}

Key TakeKey() {
  if (console.secondCodePending) {
    CheckBreak();
    console.secondCodePending = false;
    return {Key::Kind::SecondCode, console.secondCode};
  }
  // A pending break comes out of ReadKey first: no separate look for one on
  // the way of every key.
  const Key key = console.device->ReadKey();
  if (key.kind == Key::Kind::Break) HonourBreak();
  return key;
}

void Put(const unsigned char* bytes, int count) {
  console.screen.Write(std::span(bytes, static_cast<std::size_t>(count)));
}

}  // namespace

void AttachConsole(Device& device) {
  // A fresh console: the starting colour is the terminal's own, and the line
  // editor holds nothing yet.
  console = ConsoleState{};
  console.device = &device;
  console.unattended = device.Unattended();
}

// Clearing writes no text: a pending break waits for the text that follows,
// so its ^C stands on the cleared screen.
void ClearScreen() {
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

void WriteBytes(std::string_view bytes) {
  for (const char c : bytes) WriteChar(static_cast<unsigned char>(c));
}

// The same text as WholeToText, written without building one: this runs
// twice in every division step.
void WriteWhole(std::int32_t value) {
  CheckBreak();
  std::array<unsigned char, kMaxWholeChars> chars;
  const auto length = static_cast<std::size_t>(FormatWhole(value, chars));
  console.screen.WriteGlyphs(std::span(chars.data(), length));
  Show();
}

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
  if (hertz >= kLowestToneHertz) console.device->ToneOn(hertz);
}

void ToneOff() { console.device->ToneOff(); }

void Pause(std::uint16_t milliseconds) { console.device->Pause(milliseconds); }

void ExitProgram(int code) {
  console.device->Exit(code);
  std::abort();  // a device's Exit never returns
}

bool Unattended() { return console.unattended; }

void PublishScreen() { console.device->Publish(console.screen); }

void ReportRefusal(const ShortText& line, const ShortText& warning) {
  console.device->Refused(line, warning);
}

void Announce(std::string_view text) { console.device->Announce(text); }

const Screen& ConsoleScreen() { return console.screen; }

void RunOnScratchScreen(void (*work)()) {
  const Screen visible = console.screen;
  console.screen = Screen{};
  console.scratch = true;
  work();
  console.scratch = false;
  console.screen = visible;
}

bool OnScratchScreen() { return console.scratch; }

}  // namespace longdiv
