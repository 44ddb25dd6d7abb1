// What practice says at one of the pupil's cells: the question of row 23,
// the hint for a wrong answer, the help asked for and the answer. Pure:
// the cell's facts in, texts in code page 852 out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace longdiv::practice {

// A cell to answer, with the facts of its step.
struct CellFacts {
  enum class Kind : std::uint8_t { Digit, Comma, Remainder };
  Kind kind = Kind::Digit;
  std::int32_t partial = 0;
  std::int32_t divisor = 0;
  std::int32_t quotient = 0;  // the step's digit
  std::int32_t remainder = 0;
  std::int64_t product = 0;  // quotient × divisor
  // Which digit: the quotient's first, and after the comma which decimal
  // (from 1), else 0.
  bool first = false;
  int decimal = 0;
  // Which digit of the whole part, or which remainder, from 1.
  int number = 0;
  // A comma at the dividend's own comma, not where its digits ran out.
  bool dividendComma = false;
};

// Row 23: what is asked.
std::string Ask(const CellFacts& cell);

// A wrong key at a digit or the comma: typed is the digit or ','.
std::string CharacterHint(const CellFacts& cell, unsigned char typed);
// A wrong remainder, by its value.
std::string RemainderHint(const CellFacts& cell, std::int64_t typed);

// The digit found and why, never the remainder asked next.
std::string DigitAnswer(const CellFacts& cell);
// The remainder found: the step's multiplication back.
std::string RemainderAnswer(const CellFacts& cell);
// Why the comma comes now.
std::string CommaReason(const CellFacts& cell);

// The help before the answer, a text for each time it is asked.
std::vector<std::string> HelpBeforeAnswer(const CellFacts& cell);

}  // namespace longdiv::practice
