// A sentence of a division's steps and the cells of the final screen that
// it speaks of.
#pragma once

#include <string>
#include <vector>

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

}  // namespace longdiv::steps
