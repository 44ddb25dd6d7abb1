// Keeps what a division told of its steps, for the sentences to be made
// from once it has stopped.
#pragma once

#include <cstdint>
#include <vector>

#include "calc/division_listener.h"
#include "text/short_text.h"

namespace longdiv::steps {

struct HeardStep {
  std::int32_t partial = 0;
  std::int32_t quotient = 0;
  std::int32_t remainder = 0;  // before the continue rule
  WrittenCells quotientAt;
  WrittenCells remainderAt;
  unsigned char broughtDown = 0;
  bool zero = false;  // the dividend was used up: a 0 was brought down
  WrittenCells commaAt;
  WrittenCells shownAt;
};

struct HeardDivision {
  ShortText line;
  ShortText dividend;
  std::int32_t divisor = 0;
  std::int16_t places = 0;
  std::int32_t firstCharacters = 0;
  std::int32_t firstValue = 0;
  std::vector<HeardStep> steps;
  std::uint32_t endScrolls = 0;
  bool ended = false;
};

class StepRecorder : public DivisionListener {
 public:
  void Began(const ShortText& line, const ShortText& dividend, std::int32_t divisor,
             std::int16_t places) override;
  void FirstPartialTaken(std::int32_t characters, std::int32_t value) override;
  void StepWritten(std::int32_t partial, std::int32_t quotient, std::int32_t remainder,
                   const WrittenCells& quotientAt, const WrittenCells& remainderAt) override;
  void BroughtDown(unsigned char c, bool zero, const WrittenCells& commaAt,
                   const WrittenCells& shownAt) override;
  void Ended(std::uint32_t scrolls) override;

  // The division heard last, whole once ended is set.
  const HeardDivision& Heard() const { return heard_; }
  // Forgets it, so that nothing is told twice.
  void Clear() { heard_ = {}; }

 private:
  HeardDivision heard_;
};

}  // namespace longdiv::steps
