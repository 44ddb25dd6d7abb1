// Practice: the calculator turned round. The pupil writes every quotient
// character and remainder, the program checks each against the division
// the calculator itself works out.
#pragma once

#include <cstdint>

#include "practice/steps_done.h"

namespace longdiv::practice {

// Runs on the attached console from the title on; ends only through
// ExitProgram. seed picks the random tasks; shown, where given, hears each
// task's steps in words as they are done (none as a task is asked for).
[[noreturn]] void RunPractice(std::uint64_t seed, const StepsShown& shown = {});

}  // namespace longdiv::practice
