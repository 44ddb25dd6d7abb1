// Hands each division's steps in words to the page, for its panel and its
// screen-reader text, as soon as the division has stopped.
#pragma once

#include <cstdint>

#include "steps/step_recorder.h"

namespace longdiv {

class WebSteps final : public steps::StepRecorder {
 public:
  void Ended(std::uint32_t scrolls) override;
};

}  // namespace longdiv
