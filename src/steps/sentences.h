// A division's steps told in Hungarian sentences, made only from what the
// division itself reported (never worked out again), each with the cells of
// the final screen that its step wrote.
#pragma once

#include <string>
#include <vector>

#include "steps/step_recorder.h"

namespace longdiv::steps {

struct Cell {
  int column = 0;
  int row = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

struct Sentence {
  std::string text;  // code page 852
  std::vector<Cell> cells;
};

// Empty for a division that has not ended.
std::vector<Sentence> TellSteps(const HeardDivision& division);

}  // namespace longdiv::steps
