// The multiplication back with the subtraction done by adding on, as pupils
// do it in their heads: the divisor's digits from the units up, each product
// with the carry, up to the partial dividend's digit ("9-szer 9 az 81,
// 82-ig 1, marad 8").
#pragma once

#include <cstdint>
#include <vector>

namespace longdiv::steps {

struct Clause {
  std::int32_t divisorDigit = 0;
  std::int64_t product = 0;     // the quotient digit times divisorDigit
  std::int64_t carryIn = 0;     // from the clause before
  std::int64_t sum = 0;         // product + carryIn
  std::int64_t upTo = 0;        // the least number >= sum ending in the partial's digit;
                                // in the last clause the rest of the partial dividend
  std::int64_t difference = 0;  // upTo - sum: a digit of the remainder, the last its head
  std::int64_t carryOut = 0;    // the tens of upTo, carried on; 0 in the last clause
};

// For partial = digit × divisor + remainder, 0 <= remainder < divisor,
// digit > 0. Read from the last clause back, the differences are the remainder.
std::vector<Clause> AddingOn(std::int64_t partial, std::int64_t divisor, std::int32_t digit);

}  // namespace longdiv::steps
