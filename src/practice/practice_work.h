// The work on a task: the cursor waits at each of the pupil's cells, each
// answer is checked at once against the calculator's own, and a mistake is
// explained in rows 24-25.
#pragma once

#include <vector>

#include "practice/miss_kind.h"
#include "practice/practice_task.h"
#include "practice/steps_done.h"
#include "steps/sentence.h"

namespace longdiv::practice {

struct Outcome {
  int answered = 0;  // the pupil's cells answered
  int firstTry = 0;  // of them right at the first try
  bool gaveUp = false;
  std::vector<Miss> misses;  // by the first wrong answer, or given up
};

// Row 1 stands as the calculator writes it. Walks the cells to the end, or
// to Esc, after which the rest is written as the calculator writes it.
// sentences are the steps in words, for the second miss on a cell, and told
// to the screen reader and to shown as the pupil gets each done.
Outcome Work(const Task& task, const std::vector<steps::Sentence>& sentences,
             const StepsShown& shown);

// Rows 23-25 at the end, then the drain and the one key.
void ShowEnd(const Task& task, const Outcome& outcome);

}  // namespace longdiv::practice
