// A division's steps told in Hungarian sentences, made only from its worked
// division record (nothing worked out again), each with the cells of the
// final screen that its step wrote.
#pragma once

#include <vector>

#include "calc/worked_division.h"
#include "steps/sentence.h"

namespace longdiv::steps {

// Empty for a division without steps.
std::vector<Sentence> TellSteps(const WorkedDivision& division);

}  // namespace longdiv::steps
