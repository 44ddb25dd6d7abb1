// The phrase parts that the steps and practice's help both say: the
// estimate, a try corrected, the multiplication back by adding on. Pure:
// numbers in, texts in code page 852 out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "steps/adding_on.h"
#include "steps/estimate.h"

namespace longdiv::steps {

// A number in digits with an ending of grammar.h: "172-ben", "20-szal".
std::string Ending(std::int64_t number, std::string_view (*suffix)(std::int64_t));
// The number with its article: "a 19", "az 5"; "A 19", "Az 5" at a
// sentence's start.
std::string TheNumber(std::int64_t number, bool start = false);

// "Becslés: a 19 helyett 20-szal <verb>, és a 172-ben a 20", then
// " megvan 8-szor" (or "11-szer" where it is capped), or " nincs meg, de a
// 19 megvan" where the rounded divisor is bigger than the partial dividend.
std::string EstimatePhrase(const Estimate& e, std::int64_t partial, std::int64_t divisor,
                           std::string_view verb);

// "Próba: 8 × 19 = 152, 172 - 152 = 20, ez nem kisebb a 19-nél: eggyel
// nagyobb jegy kell." (or "..., ez több, mint 367: eggyel kisebb jegy kell.").
std::string TryPhrase(const Try& wrong, std::int64_t partial, std::int64_t divisor);

// The first count clauses joined by "; ": "9-szer 9 az 81, 82-ig 1, marad 8".
std::string ClausesPhrase(const std::vector<Clause>& clauses, std::int32_t digit,
                          std::size_t count);

// A step's multiplication back and its remainder: "Visszaszorzunk: 3-szor 7
// az 21, 24-ig 3. A maradék 3."; "A maradék 10." where the digit is 0.
std::string MultiplyBack(std::int64_t partial, std::int64_t divisor, std::int32_t digit,
                         std::int64_t remainder);

}  // namespace longdiv::steps
