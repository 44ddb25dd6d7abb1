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

class DivisionListener {
 public:
  virtual ~DivisionListener() = default;

  virtual void Began(const ShortText& line, const ShortText& dividend, std::int32_t divisor,
                     std::int16_t places) = 0;
  // The first partial dividend: so many characters of the dividend, read as value.
  virtual void FirstPartialTaken(std::int32_t characters, std::int32_t value) = 0;
  virtual void StepWritten(std::int32_t partial, std::int32_t quotient, std::int32_t remainder,
                           const WrittenCells& quotientAt, const WrittenCells& remainderAt) = 0;
  // The character appended to the remainder: one of the dividend's, or a
  // zero once it was used up (with the comma where one was written). shownAt
  // is where the staircase shows it, empty where it does not.
  virtual void BroughtDown(unsigned char c, bool zero, const WrittenCells& commaAt,
                           const WrittenCells& shownAt) = 0;
  // The division has stopped; scrolls is the screen's scroll count by then.
  virtual void Ended(std::uint32_t scrolls) = 0;
};

}  // namespace longdiv
