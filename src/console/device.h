// The one seam between the console and the world: a display that mirrors the
// screen model, a keyboard, a clock, a speaker and the process exit.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/key.h"
#include "console/screen.h"
#include "text/short_text.h"

namespace longdiv {

// Below this the PC's speaker gives no tone.
inline constexpr std::uint16_t kLowestToneHertz = 19;

class Device {
 public:
  virtual ~Device() = default;

  // The screen has changed (cells, bells, cursor). The display shows it by
  // the time the program next waits (for a key, a pause, a tone) or ends;
  // nobody can look in between.
  virtual void Show(const Screen& screen) = 0;
  // Takes nothing; true while a key is pending.
  virtual bool KeyWaiting() = 0;
  // Waits for the next key. Returns a Break key at once while a break is pending.
  virtual Key ReadKey() = 0;
  // True once Ctrl-Break has been pressed; takes no key and never waits.
  virtual bool BreakPending() = 0;
  // Keys that arrive meanwhile stay pending.
  virtual void Pause(std::uint16_t milliseconds) = 0;
  // Never below kLowestToneHertz: the console asks for no tone the PC
  // would not give.
  virtual void ToneOn(std::uint16_t hertz) = 0;
  virtual void ToneOff() = 0;
  // Drops every pending key and the pending break.
  virtual void DropKeys() = 0;
  // Ends the program; the display stays as last shown.
  [[noreturn]] virtual void Exit(int code) = 0;

  // Batch use, where nobody watches the screen: the calculator skips its
  // waits, and the device prints finished screens and refused lines.
  virtual bool Unattended() const { return false; }
  // A line or a single key is about to be read: a batch device moves on to
  // its next input line.
  virtual void BeginInput() {}
  virtual void Publish(const Screen&) {}
  // warning is empty where the line was refused without one.
  virtual void Refused(const ShortText& /*line*/, const ShortText& /*warning*/) {}
  // Words for a screen reader beyond what the screen shows (code page 852),
  // said with the screen at the next wait; a device without one drops them.
  virtual void Announce(std::string_view /*text*/) {}
};

}  // namespace longdiv
