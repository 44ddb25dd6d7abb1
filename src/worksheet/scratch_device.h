// A device nobody watches, for working a sheet's tasks on the screen model:
// nothing is shown, and every key asked for is Esc.
#pragma once

#include "console/device.h"

namespace longdiv::worksheet {

class ScratchDevice final : public Device {
 public:
  void Show(const Screen&) override {}
  bool KeyWaiting() override { return false; }
  Key ReadKey() override { return Key::Char(ascii::kEsc); }
  bool BreakPending() override { return false; }
  void Pause(std::uint16_t) override {}
  void ToneOn(std::uint16_t) override {}
  void ToneOff() override {}
  void DropKeys() override {}
  [[noreturn]] void Exit(int code) override;
  bool Unattended() const override { return true; }
};

// Attaches the console to the one scratch device.
void UseScratchScreen();

}  // namespace longdiv::worksheet
