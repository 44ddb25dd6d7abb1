// Start-up in a browser: the page has set up its host before the module runs,
// and starts it with "--gyakorlas" for practice, "--feladatlap=G" for a
// worksheet.
#include <emscripten.h>

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "calc/main_cycle.h"
#include "console/console.h"
#include "practice/journal_store.h"
#include "practice/practice.h"
#include "web/web_device.h"
#include "web/web_journal.h"
#include "web/web_worksheet.h"

int main(int argc, char** argv) {
  // A worksheet is handed to the page whole: no screen, no keys.
  if (argc > 1 && std::string_view(argv[1]).starts_with("--feladatlap=")) {
    longdiv::RunWorksheet(std::span(argv + 1, static_cast<std::size_t>(argc - 1)));
  }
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
