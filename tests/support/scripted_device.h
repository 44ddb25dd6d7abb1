// An in-memory device for tests, fuzzing and benchmarks: keys handed out in
// batches, a virtual clock, and the exit recorded instead of ending the process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "console/device.h"

namespace longdiv {

// The program's end in a test: thrown by the way out of every device a test
// or fuzzer runs the calculator on, and caught by RunCalculator (calc_run.h).
struct ProgramExit {
  int code;
  bool outOfKeys;  // the script ran dry while the program waited for a key
};

class ScriptedDevice final : public Device {
 public:
  // A batch becomes pending only when the program waits for a key and none
  // is pending, as if typed just then.
  void QueueKeys(std::vector<Key> batch);
  // Each byte a Char key, one batch; "\r" is Enter.
  void QueueText(std::string_view bytes);
  // Typed while the next Pause runs (or the one after pausesFirst others):
  // pending when it returns, before the program can take or drop them (keys
  // typed during the title, say).
  void QueueKeysDuringPause(std::vector<Key> keys, std::size_t pausesFirst = 0);
  void QueueTextDuringPause(std::string_view bytes);

  void Show(const Screen& screen) override;
  bool KeyWaiting() override;
  Key ReadKey() override;
  bool BreakPending() override;
  void Pause(std::uint16_t milliseconds) override;
  void ToneOn(std::uint16_t hertz) override;
  void ToneOff() override;
  void DropKeys() override;
  [[noreturn]] void Exit(int code) override;

  // What happened, in order: "tone 500", "tone off", "pause 500", "exit 0".
  const std::vector<std::string>& Events() const { return events_; }
  std::uint64_t ClockMs() const { return clockMs_; }
  std::uint64_t Shows() const { return shows_; }

 private:
  std::deque<std::vector<Key>> batches_;
  std::deque<Key> pending_;
  std::vector<Key> duringPause_;
  std::size_t pausesBeforeKeys_ = 0;
  std::vector<std::string> events_;
  std::uint64_t clockMs_ = 0;
  std::uint64_t shows_ = 0;
};

}  // namespace longdiv
