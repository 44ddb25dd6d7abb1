// The work on a task: the cursor waits at each of the pupil's cells, each
// answer is checked at once against the calculator's own, a mistake is
// explained and help given in rows 24-25; then the end rows and what was
// missed.
#pragma once

#include <string>
#include <vector>

#include "practice/miss_kind.h"
#include "practice/practice_task.h"
#include "practice/steps_done.h"
#include "steps/sentence.h"

namespace longdiv::practice {

// A finished or given-up task, as the pupil's record keeps it.
struct TaskResult {
  int steps = 0;      // the cells the pupil was to answer
  int firstTime = 0;  // of them right at the first try, without help
  int helped = 0;     // of them helped with
  // The cells missed, helped with or given up, in order, each numbered
  // among the pupil's cells from 1.
  std::vector<Miss> missed;
  bool gaveUp = false;
};

// "kész" or "feladva", code page 852.
std::string EndWord(const TaskResult& result);

struct Outcome {
  TaskResult result;
  int answered = 0;                     // by the pupil, right in the end
  std::vector<std::string> missedRows;  // the screen of what was missed
};

// Row 1 stands as the calculator writes it. Walks the cells to the end, or
// to Esc, after which the rest is written in light red as the calculator
// writes it. sentences are the steps in words, told to the screen reader
// and to shown as the pupil gets each done.
Outcome Work(const Task& task, const std::vector<steps::Sentence>& sentences,
             const StepsShown& shown);

// Rows 23-25 at the end, then the drain and the one key; then, where
// anything was missed, its screen and one key more.
void ShowEnd(const Task& task, const Outcome& outcome);

}  // namespace longdiv::practice
