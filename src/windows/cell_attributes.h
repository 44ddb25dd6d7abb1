// A screen cell's colours as a console text attribute. Pure.
#pragma once

#include <windows.h>

#include "console/screen.h"

namespace longdiv {

// The PC colours as they stand, the console's attributes being the PC's;
// but 7 and the start-up colour are the console's normal colour, whatever
// its settings make of it, so that text stays readable on a light one.
constexpr WORD CellAttributes(const Cell& cell, WORD normal) {
  const bool normalForeground =
      cell.foreground == kDefaultColour || cell.foreground == colour::kLightGrey;
  const unsigned foreground = normalForeground ? normal & 0x0Fu : cell.foreground & 0x0Fu;
  const unsigned background =
      cell.background == kDefaultColour ? normal & 0xF0u : (cell.background & 0x07u) << 4;
  return static_cast<WORD>(foreground | background);
}

}  // namespace longdiv
