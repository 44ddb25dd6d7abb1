#include "worksheet/sheet_tasks.h"

#include <algorithm>
#include <string>

#include "calc/division_state.h"
#include "practice/random_tasks.h"
#include "worksheet/scratch_device.h"
#include "worksheet/worked_task.h"

namespace longdiv::worksheet {
namespace {

// Each kind comes up often enough that this is never reached; past it any
// task that fits is taken, so that no seed can hang the program.
constexpr int kMostDraws = 100000;

std::int32_t TenTo(int power) {
  std::int32_t value = 1;
  for (int i = 0; i < power; ++i) value *= 10;
  return value;
}

// A whole part of so many digits: 0..9 for one, no leading zero for more.
std::string WholePart(practice::RandomTasks& random, int digits) {
  const std::int32_t low = digits == 1 ? 0 : TenTo(digits - 1);
  return std::to_string(random.Between(low, TenTo(digits) - 1));
}

// So many decimals, the last not 0, as a teacher writes them.
std::string Decimals(practice::RandomTasks& random, int count) {
  std::string digits;
  if (count > 1) {
    digits = std::to_string(random.Between(0, TenTo(count - 1) - 1));
    digits.insert(0, static_cast<std::size_t>(count - 1) - digits.size(), '0');
  }
  return digits + std::to_string(random.Between(1, 9));
}

ShortText DrawLine(practice::RandomTasks& random, const Draw& draw) {
  std::string line = WholePart(random, random.Between(draw.lowDigits, draw.highDigits));
  if (draw.highDecimals > 0) {
    line += ',' + Decimals(random, random.Between(draw.lowDecimals, draw.highDecimals));
  }
  line += static_cast<char>(kStartDivisionSign);
  line += std::to_string(random.Between(draw.lowDivisor, draw.highDivisor));
  return ShortText(line);
}

bool OnSheet(const std::vector<SheetTask>& sheet, const ShortText& line) {
  return std::any_of(sheet.begin(), sheet.end(),
                     [&](const SheetTask& task) { return task.task.division.line == line; });
}

// The next task of the share's kind not yet on the sheet.
SheetTask DrawTask(practice::RandomTasks& random, std::span<const Share> plan, const Share& share,
                   const std::vector<SheetTask>& sheet) {
  for (int draw = 0;; ++draw) {
    const ShortText line = DrawLine(random, share.draw);
    if (OnSheet(sheet, line)) continue;
    std::optional<practice::Task> task = WorkAsPractice(line, share.draw.places);
    if (!task) continue;
    Kind kind = share.kind;
    if (draw >= kMostDraws || (KindOf(*task, plan, kind) && kind == share.kind)) {
      return {share.kind, *std::move(task)};
    }
  }
}

}  // namespace

std::vector<SheetTask> MakeSheet(int grade, std::int32_t number, int count) {
  const std::span<const Share> plan = PlanOf(grade);
  const std::vector<int> counts = CountsOf(plan, count);
  // The grade in the seed too: sheet 4817 of grade 4 is not that of grade 5.
  practice::RandomTasks random((static_cast<std::uint64_t>(grade) << 32) |
                               static_cast<std::uint32_t>(number));
  UseScratchScreen();
  ResetToStart();
  std::vector<SheetTask> sheet;
  for (std::size_t i = 0; i < plan.size(); ++i) {
    for (int n = 0; n < counts[i]; ++n) sheet.push_back(DrawTask(random, plan, plan[i], sheet));
  }
  return sheet;
}

}  // namespace longdiv::worksheet
