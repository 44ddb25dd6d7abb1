#include "start/start_up.h"

#include <cstdlib>

#include "batch/batch_device.h"
#include "calc/main_cycle.h"
#include "console/console.h"

namespace longdiv {

int Start(std::span<const ShownArgument> arguments, const Platform& platform) {
  bool tellSteps = false;
  if (!arguments.empty()) {
    const int code = HandleArguments(arguments, platform.usage, platform.out, platform.err,
                                     platform.glyphs, tellSteps);
    if (code >= 0) return code;
  }
  if (platform.batch) {
    static BatchDevice batch(platform.in, platform.out, platform.err, platform.glyphs,
                             platform.decoder, [](int code) { std::exit(code); });
    if (tellSteps) batch.TellSteps();
    AttachConsole(batch);
  } else {
    // At a terminal or console the 80x25 screen stays as it is: no steps in
    // words there.
    AttachConsole(platform.screen());
  }
  RunProgram();
}

}  // namespace longdiv
