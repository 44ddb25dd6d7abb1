#include "worksheet/scratch_device.h"

#include <cstdlib>

#include "console/console.h"

namespace longdiv::worksheet {

// Nothing a sheet's task does ends the program.
void ScratchDevice::Exit(int code) { std::_Exit(code); }

void UseScratchScreen() {
  static ScratchDevice device;
  AttachConsole(device);
}

}  // namespace longdiv::worksheet
