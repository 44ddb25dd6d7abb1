// The next task of "u": drawn at the pupil's level so that the kinds missed
// lately come up again, the same record giving the same task everywhere.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "practice/journal.h"
#include "practice/level.h"
#include "practice/practice_task.h"
#include "practice/random_tasks.h"
#include "text/short_text.h"

namespace longdiv::practice {

// What a worked task holds.
TaskKinds KindsOf(const Task& task);

// A task of a level's sizes, with sign: 1 a dividend of 100..9999 by 2..9,
// 2 of 1000..9999 by 11..99, 3 of 10000..99999 by 101..999, 4 one of
// 1..999 with one or two decimals by 2..99.
ShortText LevelTask(RandomTasks& random, int level, unsigned char sign);

// FNV-1a 64 of the record's task lines.
std::uint64_t JournalSeed(const std::vector<JournalEntry>& entries);

// The kinds of a line's task as practice would work it; none where it
// cannot be practised.
using KindsOfLine = std::function<std::optional<TaskKinds>(const ShortText& line)>;

// The line of the next task at level, holding the wanted kinds where
// 10,000 draws find one, else the one drawn first of those holding the most.
ShortText NextTask(const std::vector<JournalEntry>& entries, int level, unsigned char sign,
                   const KindsOfLine& kindsOf);

}  // namespace longdiv::practice
