#include "practice/level.h"

#include <charconv>

namespace longdiv::practice {
namespace {

constexpr int kUpAfter = 3;
constexpr int kDownAt = 2;
constexpr std::size_t kRecent = 10;
// An estimate is made from the divisor's highest place: not for one digit.
constexpr int kEstimatedFrom = 10;

bool Perfect(const JournalEntry& entry) {
  return !entry.gaveUp && entry.misses.empty() && entry.helped == 0 &&
         entry.firstTry == entry.steps;
}

// The divisor of a task as the record holds it: what follows its sign.
int DivisorOf(const std::string& task) {
  const std::size_t sign = task.find_first_of(":/\\");
  if (sign == std::string::npos) return 0;
  int divisor = 0;
  std::from_chars(task.data() + sign + 1, task.data() + task.size(), divisor);
  return divisor;
}

}  // namespace

int CurrentLevel(const std::vector<JournalEntry>& entries) {
  int level = 1;
  int streak = 0;
  for (const JournalEntry& entry : entries) {
    if (entry.level == 0) continue;
    // The entry's own level wins: a record cut at its oldest tasks, or
    // written elsewhere, still says where the pupil stands.
    if (entry.level != level) {
      level = entry.level;
      streak = 0;
    }
    if (entry.gaveUp || entry.misses.size() >= kDownAt) {
      if (level > 1) --level;
      streak = 0;
    } else if (!Perfect(entry)) {
      streak = 0;
    } else if (++streak == kUpAfter) {
      if (level < kTopLevel) ++level;
      streak = 0;
    }
  }
  return level;
}

TaskKinds WantedKinds(const std::vector<JournalEntry>& entries, int level) {
  TaskKinds missed;
  const std::size_t first = entries.size() > kRecent ? entries.size() - kRecent : 0;
  for (std::size_t i = first; i < entries.size(); ++i) {
    const bool estimated = DivisorOf(entries[i].task) >= kEstimatedFrom;
    for (const Miss& miss : entries[i].misses) {
      switch (miss.kind) {
        case MissKind::ZeroLeftOut:
          missed.zero = true;
          break;
        case MissKind::TooBig:
          missed.down = missed.down || estimated;
          break;
        case MissKind::TooSmall:
          missed.up = missed.up || estimated;
          break;
        case MissKind::CommaLeftOut:
        case MissKind::CommaEarly:
          missed.comma = true;
          break;
        default:
          break;
      }
    }
  }
  // Level 1 divides by one digit, and only level 4 has a comma.
  if (level == 1) missed.down = missed.up = false;
  if (level != kTopLevel) missed.comma = false;
  return missed;
}

}  // namespace longdiv::practice
