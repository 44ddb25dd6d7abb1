// The steps in words as the pupil gets them done: a sentence is done once
// every cell it speaks of stands on the screen, and each is told in order,
// a sentence that speaks of no cell with the one before it.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "steps/sentence.h"

namespace longdiv::practice {

// Hears the sentences done so far, each time more are done.
using StepsShown = std::function<void(const std::vector<steps::Sentence>&)>;

class StepsDone {
 public:
  StepsDone(const std::vector<steps::Sentence>& sentences, const StepsShown& shown)
      : sentences_(sentences), shown_(shown) {}

  // Tells what the screen now shows done: to the screen reader, and to shown.
  void Update() { TellUpTo(DoneOnScreen()); }
  // The task is over: every sentence is told.
  void Finish() { TellUpTo(sentences_.size()); }

 private:
  std::size_t DoneOnScreen() const;
  void TellUpTo(std::size_t count);

  const std::vector<steps::Sentence>& sentences_;
  const StepsShown& shown_;
  std::size_t told_ = 0;
};

}  // namespace longdiv::practice
