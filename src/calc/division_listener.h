// What a long division can tell as it goes: the values of each step and the
// cells it wrote them to. Nobody listens unless a listener is attached.
#pragma once

#include <cstdint>

#include "text/short_text.h"

namespace longdiv {

// Where a text was written: its first cell as the cursor stood, its length
// (0: nothing written), and the screen's scroll count before the write, so
// that the cells can be found again after later scrolls.
struct WrittenCells {
  std::uint8_t column = 0;
  std::uint8_t row = 0;
  std::uint8_t count = 0;
  std::uint32_t scrolls = 0;
};

// One step: a quotient digit and its remainder, then the character appended
// to that remainder for the next step.
struct DivisionStep {
  std::int32_t partial = 0;
  std::int32_t quotient = 0;
  std::int32_t remainder = 0;  // before the continue rule
  WrittenCells quotientAt;
  WrittenCells remainderAt;
  // One of the dividend's characters, or a 0 once it was used up (zero set,
  // with the comma where one was written).
  unsigned char broughtDown = 0;
  bool zero = false;
  WrittenCells commaAt;
  // Where the staircase shows the character brought down; empty where it does not.
  WrittenCells shownAt;
};

class DivisionListener {
 public:
  virtual ~DivisionListener() = default;

  virtual void Began(const ShortText& line, const ShortText& dividend, std::int32_t divisor,
                     std::int16_t places) = 0;
  // The first partial dividend: so many characters of the dividend, read as value.
  virtual void FirstPartialTaken(std::int32_t characters, std::int32_t value) = 0;
  virtual void Stepped(const DivisionStep& step) = 0;
  // The division has stopped; scrolls is the screen's scroll count by then.
  virtual void Ended(std::uint32_t scrolls) = 0;
};

}  // namespace longdiv
