// A division's steps told in Hungarian sentences, made only from its worked
// division record (nothing worked out again), each with the cells of the
// final screen that its step wrote.
#pragma once

#include <vector>

#include "calc/worked_division.h"
#include "steps/sentence.h"

namespace longdiv::steps {

// Where the telling ends: where the division stopped, or, for practice
// without places chosen, at the remainder left when the dividend's digits
// are used up (the division with remainder).
enum class TellTo { kStop, kRemainder };

// Empty for a division without steps.
std::vector<Sentence> TellSteps(const WorkedDivision& division, TellTo to = TellTo::kStop);

}  // namespace longdiv::steps
