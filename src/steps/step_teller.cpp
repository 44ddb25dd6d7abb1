/*
 * Keeps a listener registered with the calculator and turns what it heard into sentences on
 * request.
 */
#include "steps/step_teller.h"

#include <cstdint>
#include <utility>

#include "calc/long_division.h"
#include "steps/facts.h"
#include "steps/sentences.h"
#include "steps/step_recorder.h"

namespace longdiv::steps {

class StepTeller::Listener final : public StepRecorder {
 public:
  void Ended(std::uint32_t scrolls) override {
    // The record is completed first, so the callback can already take the division.
    StepRecorder::Ended(scrolls);
    if (ended_) ended_();
  }
  std::function<void()> ended_;
};

StepTeller::StepTeller() : listener_(std::make_unique<Listener>()) {}

StepTeller::~StepTeller() {
  // Unregisters while listener_ still exists; members are destroyed after this body.
  if (listening_) SetDivisionListener(nullptr);
}

void StepTeller::Listen(std::function<void()> ended) {
  listener_->ended_ = std::move(ended);
  SetDivisionListener(listener_.get());
  listening_ = true;
}

ToldDivision StepTeller::TakeDivision() {
  const HeardDivision& heard = listener_->Heard();
  ToldDivision told{std::string(Line(heard).View()), Places(heard), TellSteps(heard)};
  // Cleared last, since heard refers to the listener's own record.
  listener_->Clear();
  return told;
}

}  // namespace longdiv::steps
