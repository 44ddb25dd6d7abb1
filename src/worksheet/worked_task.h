// A sheet's task worked as practice works it: the calculator's own division
// of the line, read off through practice's task.
#pragma once

#include <cstdint>
#include <optional>

#include "practice/practice_task.h"
#include "text/short_text.h"

namespace longdiv::worksheet {

// places 0: to where the dividend's digits are used up; else to so many
// places. Nothing where practice could not take the task. Runs on the
// console, which must be attached (UseScratchScreen).
std::optional<practice::Task> WorkAsPractice(const ShortText& line, std::int16_t places);

}  // namespace longdiv::worksheet
