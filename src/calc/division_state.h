// The working state of one division and the two settings, shared as plain
// module-level records by the main cycle, the long division and the dialogs.
#pragma once

#include <cstdint>

#include "text/short_text.h"

namespace longdiv {

struct DivisionStateRecord {
  ShortText InputLine;     // the line typed at the prompt; the dialogs' answers too
  ShortText PartialText;   // the last remainder followed by the character brought down
  ShortText DividendText;  // what stands before the division sign
  ShortText DivisorText;   // what stands after it
  std::int32_t PartialValue = 0;
  std::int32_t Remainder = 0;
  std::int32_t DigitsTaken = 0;  // characters of DividendText used so far
  std::uint16_t QuotientCol = 0;
  std::uint16_t QuotientRow = 0;
  std::uint16_t RemainderCol = 0;
  std::uint16_t RemainderRow = 0;
  std::int32_t ZerosBroughtDown = 0;  // zeros appended once the dividend ran out
  std::int32_t CommaAt = 0;           // a decimal dividend's comma or point, else 0
  std::int32_t DecimalsTaken = 0;     // a decimal dividend's digits brought down after it
  std::int32_t QuotientDigit = 0;
  bool CommaDone = false;
  bool FirstStepDone = false;
};

inline DivisionStateRecord DivisionState;

// The most decimal places, and the number used unless another is chosen.
inline constexpr std::int16_t kMostDecimalPlaces = 15;
inline constexpr unsigned char kStartDivisionSign = ':';

// Settings: the sign lasts for the run, the places for the next division only.
inline unsigned char DivisionSign = kStartDivisionSign;
inline std::int16_t DecimalPlaces = kMostDecimalPlaces;
// The places dialog's second row where practice sets one, as practice counts
// places; empty: the calculator's own.
inline ShortText PlacesNowText;

// Clears the working state (QuotientDigit excepted) and sets the places back to 15
// and the places dialog's row back to the calculator's.
void ResetDivisionState();

// The state and both settings as at start-up, for a program started afresh.
void ResetToStart();

// A text as a whole number in -32768..32767, widened; anything else gives 0.
std::int32_t WholeOfText(const ShortText& text);

// Throws away every pending keystroke without waiting.
void DrainKeys();

}  // namespace longdiv
