// The practice's own texts: the prompt, what is asked, the hints and the end
// rows, in code page 852. Pure: numbers in, texts out.
#pragma once

#include <cstdint>
#include <string>

#include "text/short_text.h"

namespace longdiv::practice {

// The practice prompt's rows 1-4, the example with the division sign.
std::string PromptRow(int row, unsigned char sign);
std::string RefusedText();

// A right answer, for the screen reader.
std::string Right();
std::string AskQuotient();
std::string AskRemainder();

// A quotient digit too big or too small for partial.
std::string TooBig(std::int32_t digit, std::int32_t divisor, std::int32_t partial);
std::string TooSmall(std::int32_t digit, std::int32_t divisor, std::int32_t partial);
// A digit where the comma is due: at the dividend's own comma, or once its
// digits are used up.
std::string CommaDue(bool dividendComma);
std::string DigitDue();
// product is quotient × divisor.
std::string WrongRemainder(std::int32_t quotient, std::int32_t divisor, std::int64_t product,
                           std::int32_t partial);

// Row 23 at the end: answered cells, and how many of them at the first try.
std::string DoneText(int answered, int firstTry);
// Rows 24 and 25: the division with its remainder and its check; an empty
// remainder where there is none left.
std::string ResultText(const std::string& dividend, unsigned char sign, std::int32_t divisor,
                       const std::string& quotient, const std::string& remainder);
std::string CheckText(const std::string& dividend, std::int32_t divisor,
                      const std::string& quotient, const std::string& remainder);

}  // namespace longdiv::practice
