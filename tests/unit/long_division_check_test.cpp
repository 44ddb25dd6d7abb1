// The division checked against arithmetic of its own: what it writes as the
// quotient, times the divisor, plus the last remainder it writes, must give
// back the dividend. Also: full-length lines of any characters run through.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/division_state.h"
#include "calc/long_division.h"
#include "console/console.h"
#include "support/big_decimal.h"
#include "support/calc_run.h"
#include "text/code_page.h"

namespace longdiv {
namespace {

using testing::Canonical;
using testing::IsDecimal;

constexpr ShortText kDone = codepage::Text("Kész vagyok!");

// Records the text each console operation put on screen: the cells from the
// cursor before it to the cursor after it, a scroll allowed for. A move
// records whatever lies between; the reader below knows which ops are moves.
class TracingDevice final : public Device {
 public:
  struct Op {
    std::string text;
    int row;  // where the text started
    bool scrolled;
  };

  void StartTrace() {
    ops_.clear();
    position_ = Linear(ConsoleScreen());
    scrolls_ = ConsoleScreen().Scrolls();
    tracing_ = true;
  }
  const std::vector<Op>& Ops() const { return ops_; }

  void Show(const Screen& screen) override {
    if (!tracing_) return;
    const int scrolled = static_cast<int>(screen.Scrolls() - scrolls_);
    const int end = Linear(screen) + Screen::kColumns * scrolled;
    Op op{{}, position_ / Screen::kColumns + 1, scrolled > 0};
    if (end - position_ <= kLongestWrite) {
      for (int cell = position_ - Screen::kColumns * scrolled;
           cell < end - Screen::kColumns * scrolled; ++cell) {
        if (cell < 0) continue;
        op.text.push_back(static_cast<char>(
            screen.At(cell % Screen::kColumns + 1, cell / Screen::kColumns + 1).ch));
      }
    }
    ops_.push_back(std::move(op));
    position_ = Linear(screen);
    scrolls_ = screen.Scrolls();
  }
  bool KeyWaiting() override { return false; }
  Key ReadKey() override { throw std::logic_error("the division reads no key"); }
  bool BreakPending() override { return false; }
  void Pause(std::uint16_t) override {}
  void ToneOn(std::uint16_t) override {}
  void ToneOff() override {}
  void DropKeys() override {}
  [[noreturn]] void Exit(int) override { throw std::logic_error("the division does not exit"); }

 private:
  static constexpr int kLongestWrite = 11;  // "-2147483648"
  static int Linear(const Screen& s) {
    return (s.CursorRow() - 1) * Screen::kColumns + s.CursorColumn() - 1;
  }

  std::vector<Op> ops_;
  int position_ = 0;
  std::uint32_t scrolls_ = 0;
  bool tracing_ = false;
};

// What the division wrote.
struct Written {
  std::string quotient;         // as on screen, comma included
  std::string remainder;        // the last one
  bool othersOnRowOne = false;  // a remainder or brought-down digit landed on row 1
};

// How a dividend's digits are worked: the steps up to its last whole digit,
// and its digits after a decimal comma.
struct Shape {
  int integerSteps = 0;
  int decimals = 0;
};

// Takes the trace apart in the order the division writes: per step a move and
// the quotient digit, a move and the remainder; once the whole digits are
// used, where the dividend's decimals follow, a move and the comma; once the
// dividend is used up a move back to the quotient and, where no comma was
// written yet, the comma; after a positive remainder a move and the digit
// brought down. False if the trace differs.
bool ReadTrace(const std::vector<TracingDevice::Op>& ops, const Shape& shape, int places,
               Written& w) {
  std::size_t at = 0;
  bool ok = true;
  auto skipMove = [&] { ok = ok && at++ < ops.size(); };
  auto write = [&](bool quotientRow) {
    if (at >= ops.size() || ops[at].text.empty()) ok = false;
    if (!ok) return std::string();
    const TracingDevice::Op& op = ops[at++];
    if (!quotientRow && (op.row == 1 || op.scrolled)) w.othersOnRowOne = true;
    return op.text;
  };
  bool commaDone = false;
  int zeros = 0;
  for (int step = 1; ok; ++step) {
    skipMove();
    w.quotient += write(true);
    skipMove();
    w.remainder = write(false);
    const bool positive = IsDecimal(w.remainder) && Canonical(w.remainder) != "0";
    // Characters brought down after the comma, this step's included.
    const int after = step - shape.integerSteps + 1;
    if (after == 1 && shape.decimals > 0) {
      skipMove();
      w.quotient += write(true);
      commaDone = true;
    }
    if (after > shape.decimals) {
      skipMove();
      if (!commaDone && positive) w.quotient += write(true);
      commaDone = true;
      ++zeros;
    }
    if (positive && after < places + 1) {
      skipMove();
      write(false);
    }
    if ((zeros > 0 && !positive) || after == places + 1) break;
  }
  return ok && at == ops.size();
}

// Empty if quotient * divisor + remainder rebuilds the dividend scaled by the
// decimals shown, with the remainder below the divisor (cut, not rounded).
// Fewer decimals than places only where the division came out exact after
// the dividend's own decimals.
std::string Verdict(const std::string& dividend, std::uint32_t divisor, int places,
                    const Written& w) {
  const auto comma = w.quotient.find(',');
  const std::string whole = w.quotient.substr(0, comma);
  const std::string decimals = comma == std::string::npos ? "" : w.quotient.substr(comma + 1);
  if (!IsDecimal(whole) || (comma != std::string::npos && !IsDecimal(decimals))) {
    return "not a decimal quotient";
  }
  if (!IsDecimal(w.remainder) || w.remainder.size() > 9) return "not a small remainder";
  const auto remainder = static_cast<std::uint32_t>(std::stoul(w.remainder));
  if (remainder >= divisor) return "remainder not below the divisor";
  const int shown = static_cast<int>(decimals.size());
  const auto ownDecimals = static_cast<int>(testing::DecimalsOf(dividend).size());
  if (shown > places || (shown < places && (remainder > 0 || shown < ownDecimals))) {
    return "wrong number of decimals";
  }
  if (testing::MultiplyAdd(whole + decimals, divisor, remainder) !=
      testing::Scaled(dividend, shown)) {
    return "quotient * divisor + remainder is not the dividend";
  }
  return "";
}

TEST(LongDivisionVerdict, RejectsWhatIsNotTheCutQuotient) {
  EXPECT_EQ(Verdict("1", 7, 15, {"0,142857142857142", "6"}), "");
  EXPECT_EQ(Verdict("172", 4, 15, {"43", "0"}), "");
  EXPECT_EQ(Verdict("1", 8, 3, {"0,125", "0"}), "");
  EXPECT_NE(Verdict("1", 7, 15, {"0,142857142857143", "1"}), "");  // rounded
  EXPECT_NE(Verdict("1", 7, 15, {"0,142857142857143", "6"}), "");
  EXPECT_NE(Verdict("1", 7, 15, {"0,14285714285714", "2"}), "");  // a place short
  EXPECT_NE(Verdict("1", 7, 15, {"0,142857142857141", "13"}), "");
  EXPECT_NE(Verdict("172", 4, 15, {"43,", "0"}), "");
  EXPECT_EQ(Verdict("12,6", 3, 15, {"4,2", "0"}), "");
  EXPECT_EQ(Verdict("0.75", 3, 15, {"0,25", "0"}), "");
  EXPECT_EQ(Verdict("12,", 5, 15, {"2,4", "0"}), "");
  EXPECT_EQ(Verdict("1,23456", 7, 2, {"0,17", "4"}), "");
  EXPECT_EQ(Verdict("1,23456", 1, 2, {"1,23", "0"}), "");
  EXPECT_NE(Verdict("12,6", 3, 15, {"402", "0"}), "");
  EXPECT_NE(Verdict("1,23456", 1, 15, {"1,23", "0"}), "");  // stopped inside the dividend
  EXPECT_NE(Verdict("12,00", 3, 15, {"4", "0"}), "");
}

// The number of digits the first partial dividend takes: the shortest
// leading part that holds the divisor, or all of them.
int FirstPartLength(const std::string& dividend, std::uint32_t divisor) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < dividend.size(); ++i) {
    value = value * 10 + static_cast<std::uint32_t>(dividend[i] - '0');
    if (value >= divisor) return static_cast<int>(i + 1);
  }
  return static_cast<int>(dividend.size());
}

// The main cycle's hand-over: the line and "=" on a clear screen.
void HandOver(const std::string& dividend, const std::string& divisor, int places) {
  ResetDivisionState();
  DecimalPlaces = static_cast<std::int16_t>(places);
  DivisionStateRecord& s = DivisionState;
  s.InputLine = ShortText(dividend + ":" + divisor);
  s.DividendText = ShortText(dividend);
  s.DivisorText = ShortText(divisor);
  ClearScreen();
  WriteText(s.InputLine);
  WriteChar('=');
  s.QuotientCol = CursorColumn();
  s.QuotientRow = CursorRow();
}

int Below(std::mt19937& rng, int n) {
  return static_cast<int>(rng() % static_cast<std::mt19937::result_type>(n));
}

std::uint32_t DrawDivisor(std::mt19937& rng) {
  switch (Below(rng, 3)) {
    case 0:
      return static_cast<std::uint32_t>(1 + Below(rng, 99));  // exact ones and zeros
    case 1:
      return static_cast<std::uint32_t>(3277 + Below(rng, 32767 - 3276));  // past 16 bits
    default:
      return static_cast<std::uint32_t>(1 + Below(rng, 32767));
  }
}

// Digits, a third of them with a decimal comma or point after one of them.
std::string DrawDividend(std::mt19937& rng) {
  std::string digits(static_cast<std::size_t>(1 + Below(rng, 120)), '0');
  for (char& c : digits) c = static_cast<char>('0' + Below(rng, 10));
  if (digits.size() > 1 && digits[0] == '0' && Below(rng, 4) > 0) digits[0] = '7';
  if (Below(rng, 3) == 0) {
    // Mostly a few decimals, as typed; now and then many, or none ("12,").
    const int most = Below(rng, 4) == 0 ? static_cast<int>(digits.size()) : 4;
    const int decimals = Below(rng, std::min(most, static_cast<int>(digits.size()) - 1) + 1);
    digits.insert(digits.size() - static_cast<std::size_t>(decimals), Below(rng, 2) ? "," : ".");
  }
  return digits;
}

Shape ShapeOf(const std::string& dividend, std::uint32_t divisor) {
  const std::string whole = dividend.substr(0, dividend.find_first_of(",."));
  Shape shape;
  shape.decimals = static_cast<int>(testing::DecimalsOf(dividend).size());
  shape.integerSteps = static_cast<int>(whole.size()) - FirstPartLength(whole, divisor) + 1;
  return shape;
}

TEST(LongDivisionCheck, RandomDivisionsRebuildTheirDividend) {
  static TracingDevice device;  // outlives the test: the console keeps pointing at it
  AttachConsole(device);
  std::mt19937 rng(20240611);
  int failures = 0;
  int rowOneChecks = 0;
  for (int i = 0; i < 2000; ++i) {
    const std::string dividend = DrawDividend(rng);
    const std::uint32_t divisor = DrawDivisor(rng);
    const int places = Below(rng, 2) == 0 ? 15 : 1 + Below(rng, 15);
    const std::string line = dividend + ":" + std::to_string(divisor);
    HandOver(dividend, std::to_string(divisor), places);
    device.StartTrace();
    RunDivision();

    Written w;
    std::string fault = ReadTrace(device.Ops(), ShapeOf(dividend, divisor), places, w)
                            ? Verdict(dividend, divisor, places, w)
                            : "the writes do not follow the steps";
    // Where nothing else reached row 1 it must read as the line, "=" and the quotient.
    if (fault.empty() && !w.othersOnRowOne && line.size() + 1 + w.quotient.size() <= 80) {
      ++rowOneChecks;
      std::string row;
      for (int c = 1; c <= Screen::kColumns; ++c) {
        row.push_back(static_cast<char>(ConsoleScreen().At(c, 1).ch));
      }
      if (row.erase(row.find_last_not_of(' ') + 1) != line + "=" + w.quotient) {
        fault = "row 1 reads " + row;
      }
    }
    if (!fault.empty() && ++failures <= 5) {
      ADD_FAILURE() << line << " with " << places << " places: " << fault << "\nquotient "
                    << w.quotient << ", last remainder " << w.remainder;
    }
  }
  ResetDivisionState();
  EXPECT_EQ(failures, 0);
  EXPECT_GT(rowOneChecks, 100) << "too few cases read back from row 1";
}

// Lines of the full length the prompt takes, of characters the division reads
// as 0 or passes through: they run to the closing wait, all characters used.
TEST(LongDivisionCheck, FullLengthDividendsOfAnyCharacters) {
  const std::string n122(122, '9');
  const std::vector<std::string> dividends = {
      std::string(124, '9'),
      std::string(124, '0'),
      std::string(123, '0') + "9",
      std::string(124, 'z'),
      std::string(62, 'a') + std::string(62, '5'),
      std::string(123, ' ') + "5",
      std::string(60, ' ') + std::string(64, '8'),
      "-" + std::string(123, '9'),
      "+" + std::string(123, '9'),
      "-+" + n122,
      "$" + std::string(123, 'F'),
      "$7FFFFFFF" + std::string(115, '9'),
      "-$80000000" + std::string(114, '7'),
      "$" + std::string(123, '0'),
      "2147483647" + std::string(114, '9'),
      std::string(codepage::Text("áéíóöőúüű").View()) + std::string(115, '3'),
      ",9" + n122,
      "9,9," + std::string(120, '9'),
      "\xFF\x80" + n122,
  };
  for (const std::string& dividend : dividends) {
    for (const char* divisor : {"7", "1"}) {
      const std::string line = dividend + ":" + divisor;
      ASSERT_EQ(line.size(), 126u);
      testing::CalcRun run;
      run.device.QueueText(line + "\r");
      run.Run();
      EXPECT_TRUE(run.outOfKeys) << line;
      EXPECT_EQ(DivisionState.DigitsTaken, 124) << line;
      EXPECT_LE(DivisionState.QuotientCol, 220) << line;
      EXPECT_EQ(run.RowFrom(34, 23).substr(0, kDone.Length()), kDone.View()) << line;
    }
  }
  // A decimal dividend stops reading where its places run out.
  for (const char* divisor : {"7", "1"}) {
    testing::CalcRun run;
    run.device.QueueText("9," + n122 + ":" + divisor + "\r");
    run.Run();
    EXPECT_TRUE(run.outOfKeys) << divisor;
    EXPECT_EQ(DivisionState.DigitsTaken, 2 + kMostDecimalPlaces + 1) << divisor;
  }
  // The longest divisor beside the longest dividend it leaves room for.
  testing::CalcRun run;
  run.device.QueueText(std::string(120, '9') + ":32767\r");
  run.Run();
  EXPECT_TRUE(run.outOfKeys);
  EXPECT_EQ(DivisionState.DigitsTaken, 120);
}

}  // namespace
}  // namespace longdiv
