/*
 * Picks a practice line by drawing at random and testing each draw. NextTask seeds its own
 * generator from the record, takes the wanted kinds from WantedKinds, and asks kindsOf what each
 * line from LevelTask holds until one suits. The order and number of random draws are part of the
 * result: changing them changes the task a given record leads to.
 */
#include "practice/next_task.h"

#include "steps/estimate_miss.h"
#include "text/conversions.h"

namespace longdiv::practice {
namespace {

constexpr int kMostTries = 10000;
// Every task of a level fits; the bound only keeps a fault from spinning.
constexpr int kMostFallbackTries = 100;
constexpr std::uint64_t kFnvOffset = 0xCBF29CE484222325ULL;
constexpr std::uint64_t kFnvPrime = 0x100000001B3ULL;

struct Sizes {
  std::int32_t low, high, divisorLow, divisorHigh;
};
constexpr Sizes kSizes[] = {
    {100, 9999, 2, 9}, {1000, 9999, 11, 99}, {10000, 99999, 101, 999}, {1, 998, 2, 99}};

}  // namespace

TaskKinds KindsOf(const Task& task) {
  TaskKinds kinds;
  bool first = true;
  for (const WorkCell& cell : task.cells) {
    if (cell.kind == WorkCell::Kind::Comma) kinds.comma = true;
    if (cell.kind != WorkCell::Kind::Quotient) continue;
    // In 4806:6 = 801 the 0 is the second quotient cell and counts; a 0 in the first would not.
    if (!first && cell.text == "0") kinds.zero = true;
    first = false;
  }
  for (const DivisionStep& step : task.division.steps) {
    const steps::EstimateMiss miss =
        steps::FirstEstimateMiss(step.partial, step.quotient, task.division.divisor);
    if (miss == steps::EstimateMiss::TooBig) kinds.down = true;
    if (miss == steps::EstimateMiss::TooSmall) kinds.up = true;
  }
  return kinds;
}

ShortText LevelTask(RandomTasks& random, int level, unsigned char sign) {
  // level must be 1 to 4, as it indexes kSizes directly.
  const Sizes& sizes = kSizes[level - 1];
  ShortText line = WholeToText(random.Between(sizes.low, sizes.high));
  if (level == kTopLevel) {
    Append(line, ',');
    const bool two = random.Between(1, 2) == 2;
    if (two) Append(line, static_cast<unsigned char>('0' + random.Between(0, 9)));
    // A last decimal 0 would be a decimal fewer.
    Append(line, static_cast<unsigned char>('0' + random.Between(1, 9)));
  }
  Append(line, sign);
  Append(line, WholeToText(random.Between(sizes.divisorLow, sizes.divisorHigh)));
  return line;
}

std::uint64_t JournalSeed(const std::vector<JournalEntry>& entries) {
  std::uint64_t hash = kFnvOffset;
  for (const JournalEntry& entry : entries) {
    for (const char c : FormatEntry(entry)) {
      // Without the unsigned cast, bytes above 127 would widen with their high bits set where char
      // is signed, and the seed would differ between platforms.
      hash = (hash ^ static_cast<unsigned char>(c)) * kFnvPrime;
    }
  }
  return hash;
}

ShortText NextTask(const std::vector<JournalEntry>& entries, int level, unsigned char sign,
                   const KindsOfLine& kindsOf) {
  RandomTasks random(JournalSeed(entries));
  const TaskKinds wanted = WantedKinds(entries, level);
  // Where no task holds every kind wanted, the one that holds the most.
  std::optional<ShortText> best;
  // Starting at -1 lets the first line that can be practised become best even when it holds none
  // of the wanted kinds.
  int bestCount = -1;
  for (int tries = 0; tries < kMostTries; ++tries) {
    const ShortText line = LevelTask(random, level, sign);
    const std::optional<TaskKinds> kinds = kindsOf(line);
    if (!kinds) continue;
    if (kinds->Holds(wanted)) return line;
    const int count = kinds->CountOf(wanted);
    if (count > bestCount) {
      best = line;
      bestCount = count;
    }
  }
  if (best) return *best;
  // Reached only when kindsOf refused every draw above; the line returned at the end of the bound
  // may still be a refused one.
  ShortText line = LevelTask(random, level, sign);
  for (int tries = 0; tries < kMostFallbackTries && !kindsOf(line); ++tries) {
    line = LevelTask(random, level, sign);
  }
  return line;
}

}  // namespace longdiv::practice
