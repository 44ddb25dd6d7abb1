// A division's steps told in Hungarian sentences, made only from what the
// division itself reported (never worked out again), each with the cells of
// the final screen that its step wrote.
#pragma once

#include <vector>

#include "steps/sentence.h"
#include "steps/step_recorder.h"

namespace longdiv::steps {

// Where the telling ends: where the division stopped, or, for practice
// without places chosen, at the remainder left when the dividend's digits
// are used up (the division with remainder).
enum class TellTo { kStop, kRemainder };

// Empty for a division that has not ended.
std::vector<Sentence> TellSteps(const HeardDivision& division, TellTo to = TellTo::kStop);

}  // namespace longdiv::steps
