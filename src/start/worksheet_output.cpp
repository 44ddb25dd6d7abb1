#include "start/worksheet_output.h"

#include <random>

#include "cli/stream_failure.h"
#include "practice/random_tasks.h"
#include "worksheet/sheet_tasks.h"
#include "worksheet/worksheet.h"

namespace longdiv {
namespace {

// A sheet of its own for each run; its number is printed on it, so that
// the same sheet can be made again.
std::int32_t FreshNumber() {
  std::random_device device;
  practice::RandomTasks random((std::uint64_t{device()} << 32) ^ device());
  return random.Between(1, worksheet::kHighNumber);
}

}  // namespace

int WriteWorksheet(const WorksheetOptions& options, bool steps, const Platform& platform) {
  const worksheet::Characters characters{[&platform](std::string& out, std::string_view cp852) {
                                           AppendGlyphs(out, platform.sheetGlyphs, cp852);
                                         },
                                         platform.sheetDash};
  const std::int32_t number = options.number != 0 ? options.number : FreshNumber();
  const int count = options.count != 0 ? options.count : worksheet::kDefaultCount;
  const std::string text = worksheet::Worksheet(options.grade, number, count, steps, characters);
  if (platform.out.WriteAll(text)) return 0;
  ReportStreamFailure(platform.out, platform.err, platform.glyphs);
  return kStreamFailureExit;
}

}  // namespace longdiv
