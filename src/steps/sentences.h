// A division's steps told in Hungarian sentences, made only from what the
// division itself reported (never worked out again), each with the cells of
// the final screen that its step wrote.
#pragma once

#include <vector>

#include "steps/sentence.h"
#include "steps/step_recorder.h"

namespace longdiv::steps {

// Empty for a division that has not ended.
std::vector<Sentence> TellSteps(const HeardDivision& division);

}  // namespace longdiv::steps
