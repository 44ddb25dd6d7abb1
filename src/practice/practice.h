// Practice: the calculator turned round. The pupil writes every quotient
// character and remainder, the program checks each against the division
// the calculator itself works out.
#pragma once

#include <cstdint>

#include "practice/journal_store.h"
#include "practice/steps_done.h"

namespace longdiv::practice {

// Runs on the attached console from the title on; ends only through
// ExitProgram. seed picks the random tasks of "u1"-"u4"; shown, where given,
// hears each task's steps in words as they are done (none as a task is asked
// for); journal, opened, is the pupil's record (else one in memory).
[[noreturn]] void RunPractice(std::uint64_t seed, const StepsShown& shown = {},
                              JournalStore* journal = nullptr);

}  // namespace longdiv::practice
