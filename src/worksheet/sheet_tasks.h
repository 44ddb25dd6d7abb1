// A worksheet's tasks: drawn from the generator seeded by the grade and the
// sheet's number, each worked as practice works it and kept where it is of
// the kind still wanted, fits practice's screen and is not on the sheet yet.
#pragma once

#include <cstdint>
#include <vector>

#include "practice/practice_task.h"
#include "worksheet/task_kinds.h"

namespace longdiv::worksheet {

inline constexpr int kLowGrade = 4;
inline constexpr int kHighGrade = 6;
inline constexpr std::int32_t kHighNumber = 99999;
inline constexpr int kHighCount = 30;
inline constexpr int kDefaultCount = 12;

struct SheetTask {
  Kind kind;
  practice::Task task;
};

// count tasks (1..kHighCount) of grade (4..6), sheet number (1..kHighNumber),
// in the order of the grade's kinds. Works them on the scratch screen.
std::vector<SheetTask> MakeSheet(int grade, std::int32_t number, int count);

}  // namespace longdiv::worksheet
