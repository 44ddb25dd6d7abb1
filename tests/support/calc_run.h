// The one way the tests and fuzzers run the calculator: from a fresh start,
// on a device of their choosing, until its way out. The whole calculator on
// a scripted device, in memory, with the screen it leaves, is CalcRun.
#pragma once

#include <string>
#include <string_view>

#include "calc/division_state.h"
#include "calc/main_cycle.h"
#include "console/console.h"
#include "console/device.h"
#include "support/screen_text.h"
#include "support/scripted_device.h"

namespace longdiv::testing {

// How a run ended: the code it exited with, and whether the script ran dry
// while the program waited for a key.
struct RunEnd {
  int exitCode = -1;
  bool outOfKeys = false;
};

// Runs entry (RunProgram, or practice from its title) on device until it
// exits. The state and settings are set as at start-up first, so no run
// sees what the one before it left. The device's Exit must throw
// ProgramExit: the entry never returns.
template <typename Entry>
RunEnd RunCalculator(Device& device, Entry&& entry) {
  ResetToStart();
  AttachConsole(device);
  RunEnd end;
  try {
    entry();
  } catch (const ProgramExit& exit) {
    end = {exit.code, exit.outOfKeys};
  }
  return end;
}

struct CalcRun {
  ScriptedDevice device;
  int exitCode = -1;
  bool outOfKeys = false;

  void Run() { Run(RunProgram); }

  template <typename Entry>
  void Run(Entry&& entry) {
    const RunEnd end = RunCalculator(device, entry);
    exitCode = end.exitCode;
    outOfKeys = end.outOfKeys;
  }

  const Screen& screen() const { return ConsoleScreen(); }

  // A row's bytes (code page 852) with trailing blanks cut.
  std::string Row(int row) const { return RowText(screen(), row); }

  // The text from column to the end of the row, trailing blanks cut.
  std::string RowFrom(int column, int row) const {
    const std::string text = Row(row);
    const auto start = static_cast<std::size_t>(column - 1);
    return start < text.size() ? text.substr(start) : std::string();
  }
};

}  // namespace longdiv::testing
