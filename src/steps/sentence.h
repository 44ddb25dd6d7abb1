// A sentence of a division's steps and the cells of the final screen that
// it speaks of.
#pragma once

#include <string>
#include <vector>

namespace longdiv::steps {

// A cell of the screen by its column and row.
struct ScreenPos {
  int column = 0;
  int row = 0;
  friend bool operator==(const ScreenPos&, const ScreenPos&) = default;
};

struct Sentence {
  std::string text;  // code page 852
  std::vector<ScreenPos> cells;
};

// A division that stopped: its typed line, its places and its sentences.
struct ToldDivision {
  std::string line;  // code page 852
  int places = 0;
  std::vector<Sentence> sentences;
};

}  // namespace longdiv::steps
