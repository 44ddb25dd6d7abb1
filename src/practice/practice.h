// Practice: the calculator turned round. The pupil writes every quotient
// character and remainder, the program checks each against the division
// the calculator itself works out.
#pragma once

#include <cstdint>

namespace longdiv::practice {

// Runs on the attached console from the title on; ends only through
// ExitProgram. seed picks the random tasks.
[[noreturn]] void RunPractice(std::uint64_t seed);

}  // namespace longdiv::practice
