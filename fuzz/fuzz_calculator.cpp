// The whole calculator fed random key streams, its steps told. Checked on
// every key taken: the cursor is on the screen, and every finished division
// of digits (or of a decimal number) shows the quotient that an independent
// schoolbook division gives, cut to its places, and tells that quotient in
// its result sentence.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "calc/division_state.h"
#include "calc/long_division.h"
#include "calc/main_cycle.h"
#include "console/console.h"
#include "console/device.h"
#include "steps/sentences.h"
#include "support/calc_run.h"
#include "text/code_page.h"

namespace longdiv {
namespace {

struct Number {
  std::string whole;     // empty: not a number the check divides
  std::string decimals;  // after a decimal comma or point
};

// Digits only (after optional blanks and a "+"), or digits with one decimal
// comma or point after at least one of them.
Number NumberOf(const ShortText& dividend) {
  int i = 1;
  while (i <= dividend.Length() && dividend.At(i) == ' ') ++i;
  if (i <= dividend.Length() && dividend.At(i) == '+') ++i;
  const bool prefixed = i > 1;
  Number n;
  bool comma = false;
  for (; i <= dividend.Length(); ++i) {
    const unsigned char c = dividend.At(i);
    if (c >= '0' && c <= '9') {
      (comma ? n.decimals : n.whole).push_back(static_cast<char>(c));
    } else if ((c == ',' || c == '.') && !comma && !prefixed && !n.whole.empty()) {
      comma = true;
    } else {
      return {};
    }
  }
  return n;
}

// The quotient as written by hand: the whole part, then a comma and the
// decimals, at most `places` of them: the dividend's own decimals, then
// zeros while the remainder is positive.
std::string ExpectedQuotient(const Number& n, std::uint32_t divisor, int places) {
  std::string quotient;
  std::uint64_t remainder = 0;
  for (const char c : n.whole) {
    remainder = remainder * 10 + static_cast<std::uint64_t>(c - '0');
    const std::uint64_t q = remainder / divisor;
    if (!quotient.empty() || q > 0) quotient.push_back(static_cast<char>('0' + q));
    remainder %= divisor;
  }
  if (quotient.empty()) quotient = "0";
  if (remainder == 0 && n.decimals.empty()) return quotient;
  quotient.push_back(',');
  for (std::size_t k = 0; k < static_cast<std::size_t>(places); ++k) {
    const bool own = k < n.decimals.size();
    if (!own && remainder == 0) break;
    remainder = remainder * 10 + static_cast<std::uint64_t>(own ? n.decimals[k] - '0' : 0);
    quotient.push_back(static_cast<char>('0' + remainder / divisor));
    remainder %= divisor;
  }
  return quotient;
}

class FuzzDevice final : public Device {
 public:
  FuzzDevice(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  void Show(const Screen& screen) override {
    if (screen.CursorColumn() < 1 || screen.CursorColumn() > Screen::kColumns ||
        screen.CursorRow() < 1 || screen.CursorRow() > Screen::kRows) {
      std::abort();
    }
    // A staircase that leaves the screen (row 26, column 0 or past 80) has
    // its next remainder written behind the quotient.
    const DivisionStateRecord& s = DivisionState;
    if (s.QuotientRow != 0 && (s.RemainderRow > Screen::kRows || s.RemainderCol < 1 ||
                               s.RemainderCol > Screen::kColumns)) {
      staircaseOverflowed_ = true;
    }
  }
  bool KeyWaiting() override { return false; }
  Key ReadKey() override {
    CheckFinishedDivision();
    if (next_ >= size_) throw ProgramExit{1, true};
    const std::uint8_t byte = data_[next_++];
    // 0xFF introduces a key without a character, its scan code next.
    if (byte == 0xFF && next_ < size_) return Key::Extended(data_[next_++]);
    return Key::Char(byte);
  }
  bool BreakPending() override { return false; }
  void Pause(std::uint16_t) override {}
  void ToneOn(std::uint16_t) override {}
  void ToneOff() override {}
  void DropKeys() override {}
  [[noreturn]] void Exit(int code) override { throw ProgramExit{code, false}; }

 private:
  void CheckFinishedDivision();
  static void CheckResultSentence(const std::string& expected);

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t next_ = 0;
  bool checked_ = false;
  bool staircaseOverflowed_ = false;
  std::uint32_t scrollsAtStart_ = 0;
};

// The last sentence names the line and the quotient, then ends or goes on
// to say where it was cut.
void FuzzDevice::CheckResultSentence(const std::string& expected) {
  const std::vector<steps::Sentence> told = steps::TellSteps(LastWorkedDivision());
  if (told.empty()) std::abort();
  static constexpr ShortText kResult = codepage::Text("Eredmény: ");
  const std::string said =
      std::string(kResult.View()) + std::string(DivisionState.InputLine.View()) + "=" + expected;
  const std::string& result = told.back().text;
  if (result.compare(0, said.size(), said) != 0) std::abort();
  if (result.size() <= said.size() || result[said.size()] != '.') std::abort();
}

// Right after a division, the closing wait takes a key with the state intact.
void FuzzDevice::CheckFinishedDivision() {
  const DivisionStateRecord& s = DivisionState;
  if (!s.FirstStepDone) {
    checked_ = false;
    staircaseOverflowed_ = false;
    scrollsAtStart_ = ConsoleScreen().Scrolls();
    return;
  }
  if (checked_) return;
  checked_ = true;
  const Screen& screen = ConsoleScreen();
  const int start = s.InputLine.Length() + 2;
  const Number number = NumberOf(s.DividendText);
  if (number.whole.empty()) return;
  const auto divisor = static_cast<std::uint32_t>(WholeOfText(s.DivisorText));
  const std::string expected = ExpectedQuotient(number, divisor, DecimalPlaces);
  CheckResultSentence(expected);
  // Only where row 1 holds nothing but the line and the whole quotient.
  const bool clean = start + static_cast<int>(expected.size()) - 1 <= Screen::kColumns &&
                     !staircaseOverflowed_ && screen.Scrolls() == scrollsAtStart_;
  if (!clean) return;
  std::string shown;
  for (int column = start; column <= Screen::kColumns; ++column) {
    shown.push_back(static_cast<char>(screen.At(column, 1).ch));
  }
  shown.erase(shown.find_last_not_of(' ') + 1);
  if (shown != expected) std::abort();
}

}  // namespace
}  // namespace longdiv

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace longdiv;
  FuzzDevice device(data, size);
  testing::RunCalculator(device, RunProgram);
  return 0;
}
