// The text console: an 80x25 window, positions (column, row) from 1, bytes
// shown as code page 852 glyphs, a current colour, keyboard and speaker.
// Every operation keeps the screen model current; the device's display is up
// to date whenever the program waits or ends.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/device.h"
#include "console/screen.h"
#include "text/short_text.h"

namespace longdiv {

// Set-up, before anything is written: the console works on this device from now on.
void AttachConsole(Device& device);

void ClearScreen();
void MoveCursor(std::uint8_t column, std::uint8_t row);
std::uint8_t CursorColumn();
std::uint8_t CursorRow();
void SetForeground(std::uint8_t colour);
void WriteText(const ShortText& text);
void WriteChar(unsigned char c);
// Code page 852 bytes of any length, as WriteText writes a ShortText's.
void WriteBytes(std::string_view bytes);
void WriteWhole(std::int32_t value);
void NewLine();
// At most 126 characters, with echo and editing; the text without the Enter.
ShortText ReadLine();
// Waits for a key, no echo. A key without a character gives 0, then its scan
// code at the next call.
unsigned char ReadKeyChar();
bool KeyWaiting();
void ToneOn(std::uint16_t hertz);
void ToneOff();
void Pause(std::uint16_t milliseconds);
[[noreturn]] void ExitProgram(int code);

// Batch use: nobody watches, so there is nothing to wait for.
bool Unattended();
// A finished screen, for a batch device to print.
void PublishScreen();
// A line that was not taken, with the warning it brought (or an empty text).
void ReportRefusal(const ShortText& line, const ShortText& warning);

// Words for a screen reader, where the device has one: "Jó." for a right answer.
void Announce(std::string_view text);

// The screen model, for whatever mirrors or inspects it.
const Screen& ConsoleScreen();

// Runs work on a blank screen model of its own, with no device: what it
// writes is never shown, and the visible screen is as it was afterwards.
// work must only write (no keys, pauses or tones).
void RunOnScratchScreen(void (*work)());
// Whether the console writes on such a scratch screen now.
bool OnScratchScreen();

}  // namespace longdiv
