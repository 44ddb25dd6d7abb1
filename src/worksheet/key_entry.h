// A task's entry in the key, in practice's own words and layout: the end
// rows' result and check, the end screen's staircase, the steps in words.
#pragma once

#include <string>
#include <vector>

#include "practice/practice_task.h"

namespace longdiv::worksheet {

struct KeyEntry {
  std::string result;                  // code page 852, as practice's row 24
  std::string check;                   // as its row 25
  std::vector<std::string> staircase;  // rows 1.. of its end screen, trailing blanks cut
  std::vector<std::string> steps;      // the steps in words, a sentence each
};

// Works the task's end screen on the console (UseScratchScreen).
KeyEntry EntryOf(const practice::Task& task);

}  // namespace longdiv::worksheet
