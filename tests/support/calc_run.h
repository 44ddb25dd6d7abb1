// Runs the whole calculator on a scripted device, in memory, until it exits
// or the script runs dry, and reads the screen it leaves.
#pragma once

#include <string>
#include <string_view>

#include "calc/division_state.h"
#include "calc/main_cycle.h"
#include "console/console.h"
#include "support/screen_text.h"
#include "support/scripted_device.h"

namespace longdiv::testing {

struct CalcRun {
  ScriptedDevice device;
  int exitCode = -1;
  bool outOfKeys = false;

  // Starts from a fresh program: settings and state as at start-up.
  void Run() {
    ResetToStart();
    AttachConsole(device);
    try {
      RunProgram();
    } catch (const ProgramExit& exit) {
      exitCode = exit.code;
      outOfKeys = exit.outOfKeys;
    }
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
