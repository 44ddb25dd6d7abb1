// The device on the Windows console: the screen model mirrored into the
// console's cells, keys from its input events. Every way out puts the
// console's modes, cursor and text attribute back as they were found.
#pragma once

#include <windows.h>

#include <array>
#include <cstddef>
#include <cstdint>

#include "console/device.h"
#include "vt/key_queue.h"

namespace longdiv {

class WindowsConsoleDevice final : public Device {
 public:
  // Takes over the console of standard input and output; ends the program
  // with code 1 if either is not a console. One at a time.
  WindowsConsoleDevice();
  ~WindowsConsoleDevice() override;
  WindowsConsoleDevice(const WindowsConsoleDevice&) = delete;
  WindowsConsoleDevice& operator=(const WindowsConsoleDevice&) = delete;

  void Show(const Screen& screen) override;
  bool KeyWaiting() override;
  Key ReadKey() override;
  bool BreakPending() override;
  void Pause(std::uint16_t milliseconds) override;
  void ToneOn(std::uint16_t hertz) override;
  void ToneOff() override;
  void DropKeys() override;
  [[noreturn]] void Exit(int code) override;

 private:
  using Row = std::array<CHAR_INFO, Screen::kColumns>;

  // Waits up to timeoutMs (or INFINITE) for input or a control event, and
  // takes in what arrived.
  void Service(DWORD timeoutMs);
  void TakeEvents();
  void LookForBreak();
  void Take(const INPUT_RECORD& record);
  void CheckControlEvents();
  void LocateWindow();
  void WriteRows(int first, int last);
  void PlaceCursor();
  // Puts what changed since the last flush on the console.
  void Flush();
  [[noreturn]] void Leave(int code);

  HANDLE in_;
  HANDLE out_;
  WORD normal_ = 0x07;               // the console's text attribute when we started
  COORD origin_{0, 0};               // the top-left of the visible window
  const Screen* pending_ = nullptr;  // shown by the next Flush
  std::array<Row, Screen::kRows> shown_{};
  COORD cursor_{0, 0};
  std::uint32_t bells_ = 0;
  std::uint16_t toneHertz_ = 0;
  // While it is full the console keeps the rest of its events, looked
  // through for a Ctrl-C each time more have come.
  KeyQueue queue_;
  DWORD lookedThrough_ = 0;  // events waiting when last looked through
};

}  // namespace longdiv
