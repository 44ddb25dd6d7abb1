// The text of a screen model's row, as the tests compare it.
#pragma once

#include <string>

#include "console/screen.h"

namespace longdiv::testing {

// All 80 cells' bytes (code page 852).
inline std::string FullRowText(const Screen& screen, int row) {
  std::string text;
  for (int column = 1; column <= Screen::kColumns; ++column) {
    text.push_back(static_cast<char>(screen.At(column, row).ch));
  }
  return text;
}

// The same with trailing blanks cut.
inline std::string RowText(const Screen& screen, int row) {
  std::string text = FullRowText(screen, row);
  return text.erase(text.find_last_not_of(' ') + 1);
}

}  // namespace longdiv::testing
