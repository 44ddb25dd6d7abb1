// The device on a POSIX terminal: stdin for keys, stdout for the display,
// both the terminal. Raw mode and autowrap off while it runs; every way out
// puts the terminal back as it was found.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/device.h"
#include "text/bounded_buffer.h"
#include "text/glyph_table.h"
#include "vt/key_decoder.h"
#include "vt/key_queue.h"
#include "vt/typed_ahead.h"
#include "vt/vt_renderer.h"

namespace longdiv {

class TerminalDevice final : public Device {
 public:
  // Sets the terminal up; ends the program with code 1 if stdin or stdout is
  // not a terminal. One at a time.
  TerminalDevice();
  ~TerminalDevice() override;
  TerminalDevice(const TerminalDevice&) = delete;
  TerminalDevice& operator=(const TerminalDevice&) = delete;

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
  static constexpr std::uint64_t kNoDeadline = UINT64_MAX;

  // Waits for input, a signal or the deadline (a monotonic time in ms),
  // whichever comes first, and takes in what arrived.
  void Service(std::uint64_t deadlineMs);
  bool MayRead() const;
  bool MayDecode() const;
  void ReadInput();
  void Discard();
  void HandleSignals();
  void Suspend();
  void EnterRaw();
  void LeaveRaw();
  // Brings the terminal up to date in one write: the bytes owed (autowrap
  // off after entering raw mode), the screen's changes, then `after`.
  void Flush(std::string_view after = {});
  void TakeFrame();
  void UpdateSize();
  bool Send(std::string_view bytes);
  static bool StopWriting();
  [[noreturn]] void Leave(int code);
  static void RestoreAtExit();

  GlyphTable glyphs_;
  KeyDecoder decoder_;
  VtRenderer output_;
  // What the queue has no room for waits in ahead_, read all the same so
  // that a Ctrl-C behind it is seen; past that the kernel holds the rest.
  KeyQueue queue_;
  TypedAhead ahead_;
  int out_ = 1;                     // where the display goes: the terminal on stdout
  const Screen* screen_ = nullptr;  // the console's, once it has shown one
  bool changed_ = false;            // since the last flush
  // What the next write holds: a whole frame and the few bytes around it.
  BoundedBuffer<VtRenderer::kCapacity + 256> pending_;
};

}  // namespace longdiv
