// Keeps what a division told of its steps, for the sentences to be made
// from once it has stopped.
#pragma once

#include <cstdint>
#include <vector>

#include "calc/division_listener.h"
#include "text/short_text.h"

namespace longdiv::steps {

struct HeardDivision {
  ShortText line;
  ShortText dividend;
  std::int32_t divisor = 0;
  std::int16_t places = 0;
  std::int32_t firstCharacters = 0;
  std::int32_t firstValue = 0;
  std::vector<DivisionStep> steps;
  std::uint32_t endScrolls = 0;
  bool ended = false;
};

class StepRecorder : public DivisionListener {
 public:
  void Began(const ShortText& line, const ShortText& dividend, std::int32_t divisor,
             std::int16_t places) override;
  void FirstPartialTaken(std::int32_t characters, std::int32_t value) override;
  void Stepped(const DivisionStep& step) override { heard_.steps.push_back(step); }
  void Ended(std::uint32_t scrolls) override;

  // The division heard last, whole once ended is set.
  const HeardDivision& Heard() const { return heard_; }
  // Forgets it, so that nothing is told twice.
  void Clear() { heard_ = {}; }

 private:
  HeardDivision heard_;
};

}  // namespace longdiv::steps
