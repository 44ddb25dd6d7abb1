// The practice's own texts: the prompt, its refusal and the end rows, in
// code page 852. Pure: numbers in, texts out.
#pragma once

#include <cstdint>
#include <string>

#include "text/short_text.h"

namespace longdiv::practice {

// Why a line cannot be practised.
std::string RefusedText();

// A right answer: for the screen reader, and on the screen.
std::string Right();
std::string Praise();
std::string PressAKey();

// Row 23 at the end: the cells to answer, and how many of them were right
// at the first try; given up, how many were answered.
std::string DoneText(int steps, int firstTime);
std::string GaveUpText(int steps, int done, int firstTime);
// Rows 24 and 25: the division with its remainder and its check; an empty
// remainder where there is none left.
std::string ResultText(const std::string& dividend, unsigned char sign, std::int32_t divisor,
                       const std::string& quotient, const std::string& remainder);
std::string CheckText(const std::string& dividend, std::int32_t divisor,
                      const std::string& quotient, const std::string& remainder);

}  // namespace longdiv::practice
