// Practice run from its title on a scripted device, in memory, with the
// screen it leaves: its rows, practice's hint rows, a cell's colour.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/key.h"
#include "practice/practice.h"
#include "support/calc_run.h"

namespace longdiv::testing {

inline constexpr char kEsc[] = "\x1b";
inline constexpr std::uint8_t kLightRed = 12;

struct PracticeRun : CalcRun {
  // Each text one batch: the keys of one task, then the key after its end
  // rows; then lastKeys, where given, as one batch.
  explicit PracticeRun(const std::vector<std::string>& batches, std::uint64_t seed = 7,
                       const practice::StepsShown& shown = {},
                       const std::vector<Key>& lastKeys = {}) {
    for (const std::string& batch : batches) device.QueueText(batch);
    if (!lastKeys.empty()) device.QueueKeys(lastKeys);
    Run([&] { practice::RunPractice(seed, shown); });
  }
  std::vector<std::string> Rows(int first, int last) const {
    std::vector<std::string> rows;
    for (int row = first; row <= last; ++row) rows.push_back(Row(row));
    return rows;
  }
  // Rows 24 and 25, joined by "|" where row 25 holds anything.
  std::string Hint() const { return Row(25).empty() ? Row(24) : Row(24) + "|" + Row(25); }
  bool Red(int column, int row) const {
    return ConsoleScreen().At(column, row).foreground == kLightRed;
  }
};

// rows, then empty ones up to count.
inline std::vector<std::string> Blank(std::vector<std::string> rows, std::size_t count) {
  rows.resize(count);
  return rows;
}

}  // namespace longdiv::testing
