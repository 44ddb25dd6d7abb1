// What a device that tells steps owns: it listens to the calculator's
// divisions and hands out each one's sentences. The calculator's own
// headers stay out of sight here, so that no device depends on them.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "steps/sentence.h"

namespace longdiv::steps {

class StepRecorder;

class StepTeller {
 public:
  StepTeller();
  ~StepTeller();
  StepTeller(const StepTeller&) = delete;
  StepTeller& operator=(const StepTeller&) = delete;

  // Hears every division from now on (one teller at a time: the last to
  // listen is heard); ended, where given, is called as each one stops.
  void Listen(std::function<void()> ended = {});
  bool Listening() const { return listening_; }

  // The sentences of the division that stopped last, once; empty where none
  // has stopped since.
  std::vector<Sentence> Take();

 private:
  class Listener;
  std::unique_ptr<Listener> listener_;
  bool listening_ = false;
};

}  // namespace longdiv::steps
