// Start-up in a browser: the page has set up its host before the module runs.
#include "calc/main_cycle.h"
#include "console/console.h"
#include "web/web_device.h"

int main() {
  static longdiv::WebDevice device;
  longdiv::AttachConsole(device);
  longdiv::RunProgram();
}
