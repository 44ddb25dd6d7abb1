#include "steps/facts.h"

#include <cstddef>
#include <string_view>

#include "text/conversions.h"

namespace longdiv::steps {
namespace {

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

bool AllDigits(const ShortText& text) {
  for (int i = 1; i <= text.Length(); ++i) {
    if (!IsDigit(text.At(i))) return false;
  }
  return true;
}

// Digits with one decimal comma or point and a digit before it, as the
// division finds it: its place, else 0.
int DecimalCommaOf(const ShortText& dividend) {
  int comma = 0;
  for (int i = 1; i <= dividend.Length(); ++i) {
    const unsigned char c = dividend.At(i);
    if (IsDigit(c)) continue;
    if ((c != ',' && c != '.') || comma != 0 || i == 1) return 0;
    comma = i;
  }
  return comma;
}

// The quotient's digits after its comma.
int QuotientDecimals(const std::vector<DivisionStep>& steps) {
  int decimals = -1;
  for (const DivisionStep& s : steps) {
    if (decimals >= 0) ++decimals;
    if (s.commaAt.count > 0 && decimals < 0) decimals = 0;
  }
  return decimals < 0 ? 0 : decimals;
}

// digits / 10^places: 1 at 2 places is 0,01.
std::string Scaled(std::string digits, int places) {
  if (places <= 0) return digits;
  const auto need = static_cast<std::size_t>(places) + 1;
  if (digits.size() < need) digits.insert(0, need - digits.size(), '0');
  digits.insert(digits.size() - static_cast<std::size_t>(places), ",");
  return digits;
}

}  // namespace

// Worked out here from the typed text until the division's record gives it.
std::string PlainDividend(const HeardDivision& d) {
  const std::string_view text = Dividend(d).View();
  const int comma = DecimalCommaOf(Dividend(d));
  const auto whole = comma != 0 ? static_cast<std::size_t>(comma - 1) : text.size();
  const std::size_t start = text.substr(0, whole).find_first_not_of('0');
  std::string plain =
      start == std::string_view::npos ? "0" : std::string(text.substr(start, whole - start));
  if (comma != 0 && whole + 1 < text.size()) plain.append(",").append(text.substr(whole + 1));
  return plain;
}

std::string UnreadDigits(const HeardDivision& d) {
  const std::vector<DivisionStep>& steps = Steps(d);
  int used = FirstCharacters(d);
  bool comma = false;
  // The last step's character is never used: the division stopped there.
  for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
    if (steps[i].zero) continue;
    ++used;
    if (steps[i].commaAt.count > 0) comma = true;
  }
  if (comma) ++used;
  std::string rest;
  const std::string_view text = Dividend(d).View();
  for (std::size_t i = static_cast<std::size_t>(used); i < text.size(); ++i) {
    if (IsDigit(static_cast<unsigned char>(text[i]))) rest.push_back(text[i]);
  }
  return rest;
}

// Worked out here from the steps until the division's record gives it.
std::string CutRemainder(const HeardDivision& d) {
  const std::string rest = UnreadDigits(d);
  const std::string r = std::to_string(Steps(d).back().remainder) + rest;
  return Scaled(r, QuotientDecimals(Steps(d)) + static_cast<int>(rest.size()));
}

Facts FactsOf(const HeardDivision& d) {
  Facts f;
  const ShortText& dividend = Dividend(d);
  f.sign = Line(d).At(dividend.Length() + 1);
  f.comma = DecimalCommaOf(dividend);
  f.wholeLength = f.comma != 0 ? f.comma - 1 : dividend.Length();
  const ShortText first = Substring(dividend, 1, static_cast<std::int16_t>(FirstCharacters(d)));
  if (TextToWhole(first).errorPosition != 0) {
    f.kind = Kind::kNotRead;
  } else if (FirstValue(d) < 0) {
    f.kind = Kind::kNegative;
  } else if (f.comma == 0 && !AllDigits(dividend)) {
    f.kind = Kind::kOtherNumber;
  }
  const std::vector<DivisionStep>& steps = Steps(d);
  for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
    if (!steps[i].zero && !IsDigit(steps[i].broughtDown)) f.strangeDown = true;
  }
  f.plain = PlainDividend(d);
  return f;
}

}  // namespace longdiv::steps
