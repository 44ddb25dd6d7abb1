// Start-up: open the terminal, run the calculator on it.
#include <clocale>

#include "calc/main_cycle.h"
#include "console/console.h"
#include "console/terminal_device.h"

int main() {
  std::setlocale(LC_ALL, "");
  longdiv::TerminalDevice device;
  longdiv::AttachConsole(device);
  longdiv::RunProgram();
}
