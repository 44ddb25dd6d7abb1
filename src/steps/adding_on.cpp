/*
 * Multiplies back and subtracts digit by digit, units first, each clause handing its carry to the
 * next.
 */
#include "steps/adding_on.h"

namespace longdiv::steps {

std::vector<Clause> AddingOn(std::int64_t partial, std::int64_t divisor, std::int32_t digit) {
  std::vector<Clause> clauses;
  std::int64_t carry = 0;
  for (std::int64_t rest = divisor, left = partial; rest > 0; rest /= 10, left /= 10) {
    Clause c;
    c.divisorDigit = static_cast<std::int32_t>(rest % 10);
    c.product = std::int64_t{digit} * c.divisorDigit;
    c.carryIn = carry;
    c.sum = c.product + carry;
    if (rest < 10) {
      c.upTo = left;
    } else {
      const std::int64_t wanted = left % 10;
      // Adds 0 to 9 to reach the wanted ending: for 62:19 = 3, sum 27 and wanted 2 give 32, carry
      // 3.
      c.upTo = c.sum + (wanted - c.sum % 10 + 10) % 10;
      c.carryOut = (c.upTo - wanted) / 10;
    }
    c.difference = c.upTo - c.sum;
    carry = c.carryOut;
    clauses.push_back(c);
  }
  return clauses;
}

}  // namespace longdiv::steps
