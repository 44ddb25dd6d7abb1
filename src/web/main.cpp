// Start-up in a browser: the page has set up its host before the module runs.
#include "calc/long_division.h"
#include "calc/main_cycle.h"
#include "console/console.h"
#include "web/web_device.h"
#include "web/web_steps.h"

int main() {
  static longdiv::WebDevice device;
  static longdiv::WebSteps steps;
  longdiv::SetDivisionListener(&steps);
  longdiv::AttachConsole(device);
  longdiv::RunProgram();
}
