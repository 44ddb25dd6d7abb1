#include "calc/worked_division.h"

#include <array>
#include <span>

#include "text/conversions.h"

namespace longdiv {
namespace {

bool AllDigits(const ShortText& text, int count) {
  for (int i = 1; i <= count; ++i) {
    if (!IsDigit(text.At(i))) return false;
  }
  return true;
}

// Where a dividend of digits with one decimal comma or point, and a digit
// before it, has that comma; 0 for any other dividend, which is worked
// character by character.
std::int32_t DecimalCommaOf(const ShortText& dividend) {
  std::int32_t comma = 0;
  for (std::int32_t i = 1; i <= dividend.Length(); ++i) {
    const unsigned char c = dividend.At(i);
    if (IsDigit(c)) continue;
    if ((c != ',' && c != '.') || comma != 0 || i == 1) return 0;
    comma = i;
  }
  return comma;
}

// The whole part without leading zeros, one 0 where nothing is left; the
// decimals, where there are any, after a ",".
ShortText PlainOf(const ShortText& dividend, std::int32_t comma) {
  const int wholeEnd = comma != 0 ? comma - 1 : dividend.Length();
  int start = 1;
  while (start < wholeEnd && dividend.At(start) == '0') ++start;
  ShortText plain;
  for (int i = start; i <= wholeEnd; ++i) Append(plain, dividend.At(i));
  if (plain.Empty()) Append(plain, '0');
  if (comma != 0 && comma < dividend.Length()) {
    Append(plain, ',');
    for (int i = comma + 1; i <= dividend.Length(); ++i) Append(plain, dividend.At(i));
  }
  return plain;
}

DividendKind KindOf(const WorkedDivision& d) {
  // Of digits, the first partial dividend is digits too: read whole, never
  // negative.
  if (!d.dividend.Empty() && (d.comma != 0 || AllDigits(d.dividend, d.dividend.Length()))) {
    return DividendKind::kDigits;
  }
  const ShortText first = Substring(d.dividend, 1, static_cast<std::int16_t>(d.firstCharacters));
  if (TextToWhole(first).errorPosition != 0) return DividendKind::kNotRead;
  return d.firstValue < 0 ? DividendKind::kNegative : DividendKind::kOtherNumber;
}

void AppendWhole(ShortText& text, std::int32_t value) {
  if (value >= 0 && value <= 9) return Append(text, static_cast<unsigned char>('0' + value));
  std::array<unsigned char, kMaxWholeChars> chars{};
  const int length = FormatWhole(value, chars);
  for (int i = 0; i < length; ++i) Append(text, chars[static_cast<std::size_t>(i)]);
}

// The quotient as written, and how many of its digits stand after its comma.
std::size_t WriteQuotient(WorkedDivision& d) {
  d.quotient.length = 0;
  std::size_t decimals = 0;
  bool afterComma = false;
  for (const DivisionStep& step : d.steps) {
    AppendWhole(d.quotient, step.quotient);
    if (afterComma) ++decimals;
    if (step.commaAt.count > 0) {
      Append(d.quotient, ',');
      afterComma = true;
    }
  }
  return decimals;
}

// The dividend's characters that the steps before the last used: the last
// one's character brought down is never divided.
int DividendUsed(const WorkedDivision& d) {
  int used = d.firstCharacters;
  bool commaPassed = false;
  for (std::size_t i = 0; i + 1 < d.steps.size(); ++i) {
    if (d.steps[i].zero) continue;
    ++used;
    if (d.steps[i].commaAt.count > 0) commaPassed = true;
  }
  return used + (commaPassed ? 1 : 0);
}

// The last remainder in the quotient's last place, the unread digits of the
// dividend after it: A' - Q × d exactly.
void WriteRemainder(WorkedDivision& d, std::size_t decimals) {
  std::array<unsigned char, kMaxWholeChars + ShortText::kCapacity> digits;
  auto count = static_cast<std::size_t>(
      FormatWhole(d.steps.back().remainder,
                  std::span<unsigned char, kMaxWholeChars>(digits.data(), kMaxWholeChars)));
  std::size_t unread = 0;
  d.unreadAllZero = true;
  for (int i = DividendUsed(d) + 1; i <= d.dividend.Length(); ++i) {
    const unsigned char c = d.dividend.At(i);
    if (!IsDigit(c)) continue;
    digits[count++] = c;
    ++unread;
    if (c != '0') d.unreadAllZero = false;
  }
  // Zeros in front where a digit must stand before the comma.
  const std::size_t places = decimals + unread;
  const std::size_t total = count > places ? count : places + 1;
  const std::size_t zeros = total - count;
  d.remainder.length = 0;
  for (std::size_t k = 0; k < total; ++k) {
    if (places > 0 && k == total - places) Append(d.remainder, ',');
    Append(d.remainder, k < zeros ? '0' : digits[k - zeros]);
  }
}

// A remainder seen again once the dividend was used up: at the run-out
// step or later, a positive one, the first time only.
void FindRepeat(WorkedDivision& d) {
  d.repeatFrom = d.repeatAt = 0;
  std::size_t runOut = 0;
  while (runOut < d.steps.size() && !d.steps[runOut].zero) ++runOut;
  for (std::size_t i = runOut + 1; i < d.steps.size(); ++i) {
    const std::int32_t r = d.steps[i].remainder;
    if (r <= 0) continue;
    for (std::size_t j = runOut; j < i; ++j) {
      if (d.steps[j].remainder != r) continue;
      d.repeatFrom = j;
      d.repeatAt = i;
      return;
    }
  }
}

}  // namespace

std::string_view QuotientNumber(const WorkedDivision& division) {
  std::string_view q = division.quotient.View();
  if (!q.empty() && q.back() == ',') q.remove_suffix(1);
  return q;
}

bool RemainderIsZero(const WorkedDivision& division) {
  for (const char c : division.remainder.View()) {
    if (c != '0' && c != ',') return false;
  }
  return true;
}

void ReadDividend(WorkedDivision& division) {
  division.sign = division.line.At(division.dividend.Length() + 1);
  division.comma = DecimalCommaOf(division.dividend);
  division.plainDividend = PlainOf(division.dividend, division.comma);
}

void SettleWorkedDivision(WorkedDivision& division) {
  division.kind = KindOf(division);
  if (division.steps.empty()) return;
  const DivisionStep& last = division.steps.back();
  if (last.remainder < 0) {
    division.stop = DivisionStop::kNegativeRemainder;
  } else if (last.remainder == 0 && last.zero) {
    division.stop = DivisionStop::kRemainderZero;
  } else {
    division.stop = DivisionStop::kPlaces;
  }
  WriteRemainder(division, WriteQuotient(division));
  FindRepeat(division);
}

void CutAfterStep(WorkedDivision& division, std::size_t last) {
  if (last + 1 < division.steps.size()) division.steps.resize(last + 1);
  SettleWorkedDivision(division);
}

}  // namespace longdiv
