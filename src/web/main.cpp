// Start-up in a browser: the page has set up its host before the module runs,
// and starts it with "--gyakorlas" for practice.
#include <emscripten.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "calc/main_cycle.h"
#include "console/console.h"
#include "practice/journal_store.h"
#include "practice/practice.h"
#include "web/web_device.h"
#include "web/web_journal.h"

int main(int argc, char** argv) {
  static longdiv::WebDevice device;
  longdiv::AttachConsole(device);
  if (argc > 1 && std::string_view(argv[1]) == "--gyakorlas") {
    // The browser's own randomness: other tasks at every start.
    constexpr double kSeedRange = 9007199254740992.0;  // 2^53
    static longdiv::WebJournalFiles files;
    static longdiv::practice::JournalStore record(files, "gyakorlas.tsv");
    record.Open();
    longdiv::practice::RunPractice(
        static_cast<std::uint64_t>(emscripten_random() * kSeedRange),
        [](const std::vector<longdiv::steps::Sentence>& done) { device.ShowSteps(done); }, &record);
  }
  longdiv::RunProgram();
}
