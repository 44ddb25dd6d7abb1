// The pupil's level, and the kinds of cell to practise again, read off the
// record. Pure.
#pragma once

#include <vector>

#include "practice/journal.h"

namespace longdiv::practice {

inline constexpr int kTopLevel = 4;

// 1 for a new pupil. Only tasks from "u" move it: three in a row at one
// level, every cell right the first time and no help, move up; a given-up
// task or one with two cells or more missed moves down. A level change or
// any miss starts the three again.
int CurrentLevel(const std::vector<JournalEntry>& entries);

// What a task can hold that a pupil may have to practise again.
struct TaskKinds {
  bool zero = false;   // a 0 in the quotient after its first digit
  bool down = false;   // a first estimate to be corrected down
  bool up = false;     // a first estimate to be corrected up
  bool comma = false;  // a comma in the quotient
  bool Any() const { return zero || down || up || comma; }
  // How many of the kinds wanted this one holds.
  int CountOf(const TaskKinds& wanted) const {
    return (zero && wanted.zero) + (down && wanted.down) + (up && wanted.up) +
           (comma && wanted.comma);
  }
  // Every kind wanted is in this one.
  bool Holds(const TaskKinds& wanted) const {
    return (zero || !wanted.zero) && (down || !wanted.down) && (up || !wanted.up) &&
           (comma || !wanted.comma);
  }
};

// The kinds missed in the last 10 tasks that the level can give.
TaskKinds WantedKinds(const std::vector<JournalEntry>& entries, int level);

}  // namespace longdiv::practice
