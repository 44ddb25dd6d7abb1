/*
 * Fills one HeardDivision from the listener calls: Began wipes what the last division left,
 * FirstPartialTaken and Stepped add to it, and Ended sets the flag that TellSteps waits for.
 */
#include "steps/step_recorder.h"

namespace longdiv::steps {

void StepRecorder::Began(const ShortText& line, const ShortText& dividend, std::int32_t divisor,
                         std::int16_t places) {
  heard_.steps.clear();  // keeps its room for the next division
  heard_.line = line;
  heard_.dividend = dividend;
  heard_.divisor = divisor;
  heard_.places = places;
  heard_.firstCharacters = heard_.firstValue = 0;
  // Stays 0 until Ended, so cell positions can be worked out only after that.
  heard_.endScrolls = 0;
  heard_.ended = false;
}

void StepRecorder::FirstPartialTaken(std::int32_t characters, std::int32_t value) {
  heard_.firstCharacters = characters;
  heard_.firstValue = value;
}

void StepRecorder::Ended(std::uint32_t scrolls) {
  heard_.endScrolls = scrolls;
  heard_.ended = true;
}

}  // namespace longdiv::steps
