// Whole numbers of any length as decimal digit strings, schoolbook style, so
// that a check of the division owes nothing to the conversions it uses.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace longdiv::testing {

inline bool IsDecimal(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Digits without leading zeros; "0" for zero.
inline std::string Canonical(std::string_view digits) {
  const auto first = digits.find_first_not_of('0');
  return first == std::string_view::npos ? std::string("0") : std::string(digits.substr(first));
}

// digits * factor + addend, digit by digit from the right.
inline std::string MultiplyAdd(std::string_view digits, std::uint32_t factor,
                               std::uint32_t addend) {
  std::string result;
  std::uint64_t carry = addend;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    carry += static_cast<std::uint64_t>(*it - '0') * factor;
    result.push_back(static_cast<char>('0' + carry % 10));
    carry /= 10;
  }
  for (; carry > 0; carry /= 10) result.push_back(static_cast<char>('0' + carry % 10));
  std::reverse(result.begin(), result.end());
  return Canonical(result);
}

// The digits after a decimal comma or point; none where there is no comma.
inline std::string_view DecimalsOf(std::string_view number) {
  const auto comma = number.find_first_of(",.");
  return comma == std::string_view::npos ? std::string_view() : number.substr(comma + 1);
}

// number * 10^places, the decimals beyond them cut off; number is digits,
// with one decimal comma or point or none.
inline std::string Scaled(std::string_view number, int places) {
  const std::string_view whole = number.substr(0, number.find_first_of(",."));
  std::string decimals(DecimalsOf(number));
  decimals.resize(static_cast<std::size_t>(places), '0');
  return Canonical(std::string(whole) + decimals);
}

}  // namespace longdiv::testing
