/*
 * Checks, over a table of cells and normal attributes, how CellAttributes merges a cell's colours
 * with the console's normal ones.
 */
#include "windows/cell_attributes.h"

#include <gtest/gtest.h>

namespace longdiv {
namespace {

struct AttributeCase {
  std::uint8_t foreground;
  std::uint8_t background;
  WORD normal;
  WORD attributes;
};

// 0x07: light grey on black, the usual; 0xF0: black on white, a light theme.
TEST(CellAttributesTest, PcColoursStandAndTheNormalColourIsTheConsoles) {
  // The high four bits are the background, the low four the foreground. Foreground 12 over normal
  // 0xF0 gives 0xFC, but 7 gives 0xF0: light grey text counts as the normal foreground.
  const AttributeCase cases[] = {
      {kDefaultColour, kDefaultColour, 0x07, 0x07},
      {kDefaultColour, kDefaultColour, 0xF0, 0xF0},
      {7, kDefaultColour, 0xF0, 0xF0},
      {12, kDefaultColour, 0x07, 0x0C},
      {12, kDefaultColour, 0xF0, 0xFC},
      {15, kDefaultColour, 0x17, 0x1F},
      {0, 4, 0x07, 0x40},
      {14, 1, 0xF0, 0x1E},
  };
  for (const AttributeCase& c : cases) {
    const Cell cell{'x', c.foreground, c.background};
    EXPECT_EQ(CellAttributes(cell, c.normal), c.attributes)
        << "foreground " << int{c.foreground} << ", background " << int{c.background} << ", normal "
        << c.normal;
  }
}

}  // namespace
}  // namespace longdiv
