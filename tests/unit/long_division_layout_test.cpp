// Whole screens of worked divisions: every cell of all 25 rows, closing texts
// included, typed at the prompt as a user would.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "support/calc_run.h"
#include "text/code_page.h"

namespace longdiv {
namespace {

// Converted at compile time to one code page byte per character, so size() equals the number of
// screen cells. "Kész vagyok!" is 12 bytes here but 13 in UTF-8, which would shift everything
// ExpectedScreen places by length.
constexpr ShortText kDone = codepage::Text("Kész vagyok!");
constexpr ShortText kPressKey = codepage::Text("A folytatáshoz nyomj meg 1 billentyut!");

struct Entry {
  int row;
  int column;
  std::string text;
};
using Entries = std::vector<Entry>;

struct LayoutCase {
  std::string name;
  std::string line;
  int places;
  // Empty when row 1 is filled from `below` instead, as in the scrolled case, where the typed line
  // has left the screen.
  std::string rowOne;  // from column 1
  Entries below;       // written in order, later ones over earlier ones
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the type's own
// namespace. Without it a failure would show the parameter as raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.line << " (" << c.places << ")"; }

// Blank-separated "row,column:text" items: "2,3:10 3,4:100".
Entries Cells(const std::string& items) {
  Entries entries;
  std::istringstream in(items);
  std::string item;
  while (in >> item) {
    // The first comma and the first colon are the separators. "2,1:0,142857142857142" splits into
    // row 2, column 1 and the text "0,142857142857142", whose own comma survives.
    const auto comma = item.find(',');
    const auto colon = item.find(':');
    entries.push_back({std::stoi(item.substr(0, comma)),
                       std::stoi(item.substr(comma + 1, colon - comma - 1)),
                       item.substr(colon + 1)});
  }
  return entries;
}

// Texts on consecutive rows, each `step` columns right of the one above.
Entries Stair(int row, int column, int step, const std::vector<std::string>& texts) {
  Entries entries;
  for (const std::string& text : texts) {
    entries.push_back({row++, column, text});
    // A step of 1 fits two-digit rows: after "10" in columns 1 and 2 the next text starts in
    // column 2, under the last digit.
    column += step;
  }
  return entries;
}

Entries operator+(Entries a, const Entries& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Entries ShiftedRight(Entries entries, int columns) {
  for (Entry& e : entries) e.column += columns;
  return entries;
}

// Each row is a remainder with the next digit brought down, and it starts under the last digit of
// the row above. 172 - 9 * 19 = 1 goes under the 2 in column 3 and becomes 10; a quotient digit 0
// leaves 10, so 100 starts in column 4; 100 - 5 * 19 = 5 gives 50 in column 6. The last row gets
// no digit: 160 - 8 * 19 = 8.
const Entries kStair172By19 = Cells(
    "2,3:10 3,4:100 4,6:50 5,7:120 6,9:60 7,10:30 8,11:110 9,13:150 10,15:170 11,17:180 "
    "12,19:90 13,20:140 14,22:70 15,23:130 16,25:160 17,27:8");

// 76 zeros and "1:7" make 79 characters, so "=" lands in column 80. The 1 stands in column 77,
// where the staircase begins.
const std::string kLine79 = std::string(76, '0') + "1:7";

// Quotients are cut at the chosen places: 1:7 ends in 142 although the next digit is 8. A zero
// remainder followed by a zero digit keeps its row, so 1900:19 shows "000" on row 2, while in
// 1919:19 the row grows to "019" and the next remainder moves down. With three places 1:8 ends in
// 0, with two it stops at the remainder 4.
std::vector<LayoutCase> LayoutCases() {
  return {
      {"Stair172By19", "172:19", 15, "172:19=9,052631578947368", kStair172By19},
      {"TwoPlaces", "172:19", 2, "172:19=9,05", Cells("2,3:10 3,4:100 4,6:5")},
      {"CutNotRounded", "1:7", 15, "1:7=0,142857142857142",
       Stair(2, 1, 1,
             {"10", "30", "20", "60", "40", "50", "10", "30", "20", "60", "40", "50", "10", "30",
              "20", "6"})},
      {"OnePlace", "15:4", 1, "15:4=3,7", Cells("2,2:30 3,3:2")},
      {"DivisorAboveDividend", "5:19", 15, "5:19=0,263157894736842",
       Cells("2,1:50 3,2:120 4,4:60 5,5:30 6,6:110 7,8:150 8,10:170 9,12:180 10,14:90 "
             "11,15:140 12,17:70 13,18:130 14,20:160 15,22:80 16,23:40 17,24:2")},
      {"Exact", "172:4", 15, "172:4=43", Cells("2,2:12 3,3:0")},
      {"ExactWithinPlaces", "1:8", 3, "1:8=0,125", Cells("2,1:10 3,2:20 4,3:40 5,4:0")},
      {"ExactCutShort", "1:8", 2, "1:8=0,12", Cells("2,1:10 3,2:20 4,3:4")},
      {"ZerosShareARow", "1900:19", 15, "1900:19=100", Cells("2,2:000")},
      {"ZeroThenPositive", "1919:19", 15, "1919:19=101", Cells("2,2:019 3,4:0")},
      {"OneStep", "7:7", 15, "7:7=1", Cells("2,1:0")},
      {"ZeroDividend", "0:19", 15, "0:19=0", Cells("2,1:0")},
      {"AlignedByFirstDigit", "199:20", 15, "199:20=9,95", Cells("2,3:190 3,5:100 4,7:0")},
      {"NearThe16BitLimit", "327:3276", 3, "327:3276=0,099",
       Cells("2,3:3270 3,6:32700 4,10:32160 5,14:2676")},
      {"LeadingZero", "0172:19", 15, "0172:19=9,052631578947368", ShiftedRight(kStair172By19, 1)},
      {"Negative", "-172:19", 15, "-172:19=-9", Cells("2,4:-1")},
      {"NegativeBelowDivisor", "-5:19", 15, "-5:19=0", Cells("2,2:-5")},
      {"NegativeLongQuotient", "-1900:19", 15, "-1900:19=-100", Cells("2,5:0")},
      {"NegativeBeyond32Bits", "-99999999999:7", 15, "-99999999999:7=0", Cells("2,12:0")},
      {"Letters", "12ab:5", 15, "12ab:5=200", Cells("2,2:2a 3,3:00")},
      // A decimal dividend: the comma goes into the quotient when it is
      // reached, never brought down, and the places count from it.
      {"DecimalZeroRemainderGoesOn", "12,6:3", 15, "12,6:3=4,2", Cells("2,2:00")},
      {"DecimalWholePartBelowDivisor", "1,5:3", 15, "1,5:3=0,5", Cells("2,1:15 3,2:0")},
      {"DecimalPositiveRemainder", "4,5:3", 15, "4,5:3=1,5", Cells("2,1:15 3,2:0")},
      {"DecimalPoint", "0.75:3", 15, "0.75:3=0,25", Cells("2,1:015 3,3:0")},
      {"DecimalThenZeros", "172,5:19", 15, "172,5:19=9,078947368421052",
       Cells("2,3:15 3,4:150 4,6:170 5,8:180 6,10:90 7,11:140 8,13:70 9,14:130 10,16:160 "
             "11,18:80 12,19:40 13,20:20 14,21:10 15,22:100 16,24:50 17,25:12")},
      {"DecimalWholePartTaken", "17,2:19", 15, "17,2:19=0,905263157894736",
       Cells("2,2:172 3,4:10 4,5:100 5,7:50 6,8:120 7,10:60 8,11:30 9,12:110 10,14:150 "
             "11,16:170 12,18:180 13,20:90 14,21:140 15,23:70 16,24:130 17,26:16")},
      {"DecimalsCutInTheDividend", "1,23456:1", 2, "1,23456:1=1,23", Cells("2,1:000")},
      {"DecimalsCutWithRemainder", "1,23456:7", 2, "1,23456:7=0,17", Cells("2,1:12 3,2:53 4,3:4")},
      {"DecimalCommaInTheWholePart", "100,1:7", 3, "100,1:7=14,3", Cells("2,2:30 3,3:21 4,4:0")},
      {"DecimalCommaLastExact", "12,:3", 15, "12,:3=4", Cells("2,2:0")},
      {"DecimalCommaLast", "12,:5", 15, "12,:5=2,4", Cells("2,2:20 3,3:0")},
      // Anything else with a comma is worked character by character.
      {"TwoCommas", "1,2,3:4", 15, "1,2,3:4=0", Cells("2,5:0")},
      {"NegativeWithComma", "-1,5:3", 15, "-1,5:3=0", Cells("2,4:0")},
      {"CommaFirst", ",5:3", 15, ",5:3=0", Cells("2,2:0")},
      // Partial dividends above 32767 must not stop the division early.
      {"BeyondTheShortRange", "1:32767", 15, "1:32767=0,000030518509475",
       Cells("2,1:10 3,2:100 4,4:1000 5,7:10000 6,11:100000 7,16:16990 8,20:169900 9,25:60650 "
             "10,29:278830 11,34:166940 12,39:31050 13,43:310500 14,48:155970 15,53:249020 "
             "16,58:196510 17,63:32675")},
      {"FirstPartBeyondTheShortRange", "5000:6000", 15, "5000:6000=0,833333333333333",
       Cells("2,4:50000") + Stair(3, 8, 4, std::vector<std::string>(14, "20000")) +
           Cells("17,64:2000")},
      // The staircase reaches row 26: the ignored move puts the remainder
      // behind the quotient, and the next quotient digits overwrite it.
      {"PastTheBottomRow", "1234567890123:7", 15, "1234567890123:7=176366841446,142857142857142",
       Stair(2, 2, 1, {"53", "44", "25", "46", "47", "58", "29", "10", "31", "32", "43", "10",
                       "30", "20", "60", "40", "50", "10", "30", "20", "60", "40", "50", "10"}) +
           Cells("2,44:20 3,45:6")},
      // The last digit fills column 80 of row 25: one scroll takes the line away.
      {"ScrolledUp", "235687599266:2344", 15, "",
       Cells("1,4:128 2,6:1287 3,9:12875 4,13:11559 5,17:21839 6,21:7432 7,24:4006 "
             "8,27:16626 9,31:2180 10,34:21800 11,38:7040 12,41:80 13,42:800 14,44:8000 "
             "15,47:9680 16,50:3040 17,53:6960 18,56:22720 19,60:16240 20,64:21760 "
             "21,68:6640 22,71:19520 23,75:7680 24,78:648")},
      // "=" in column 80: the quotient starts on row 2, beside the first
      // remainder row; a brought-down digit in column 80 makes the next move
      // fail, so that remainder lands behind the quotient and is overwritten.
      {"Line79", kLine79, 15, kLine79 + "=",
       Cells("2,1:0,142857142857142") + Stair(2, 77, 1, {"10", "30", "20"}) +
           Stair(3, 7, 1, {"40", "50", "10", "30", "20", "60", "40", "50", "10", "30", "20", "6"})},
  };
}

using Rows = std::array<std::string, Screen::kRows>;

Rows ExpectedScreen(const LayoutCase& c) {
  Rows rows;
  rows.fill(std::string(Screen::kColumns, ' '));
  // ASSERT_LE needs a function returning void, which this lambda is. A failure leaves only the
  // lambda, and the remaining texts are still painted. The check matters because replace() would
  // lengthen a row when a text runs past the last column.
  auto put = [&rows](int row, int column, std::string_view text) {
    ASSERT_LE(column - 1 + static_cast<int>(text.size()), Screen::kColumns) << text;
    rows[static_cast<std::size_t>(row - 1)].replace(static_cast<std::size_t>(column - 1),
                                                    text.size(), text);
  };
  put(1, 1, c.rowOne);
  for (const Entry& e : c.below) put(e.row, e.column, e.text);
  // These share their rows with a long staircase: in the scrolled case row 23 holds this text in
  // columns 34 to 45 and "7680" from column 75.
  put(23, 34, kDone.View());
  put(24, 21, kPressKey.View());
  // For a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole row is
  // erased and compares equal to an empty one.
  for (std::string& row : rows) row.erase(row.find_last_not_of(' ') + 1);
  return rows;
}

// Code page 852 bytes as UTF-8, so that a failure shows the screen as seen.
std::string Readable(const std::string& bytes) {
  std::string out;
  for (const char c : bytes) {
    // Where char is signed, accented letters are negative values and would index in front of the
    // table without the cast.
    const char32_t cp = codepage::kGlyphs[static_cast<unsigned char>(c)];
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      // For example é, U+00E9, becomes 0xC0 | 3 and 0x80 | 0x29, the bytes C3 A9.
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      // Three bytes reach U+FFFF, which covers code page 852: the box-drawing line U+2500 becomes
      // E2 94 80.
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

std::string Render(const Rows& rows) {
  std::string out;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    out += (r < 9 ? " " : "") + std::to_string(r + 1) + "|" + Readable(rows[r]) + "\n";
  }
  return out;
}

class LongDivisionLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LongDivisionLayoutTest, LeavesTheWholeScreen) {
  const LayoutCase& c = GetParam();
  testing::CalcRun run;
  // The run starts with kMostDecimalPlaces, so the places dialog is needed only for another value:
  // "T" and Enter open it, the number and Enter answer it.
  if (c.places != kMostDecimalPlaces) {
    run.device.QueueText("T\r");
    run.device.QueueText(std::to_string(c.places) + "\r");
  }
  run.device.QueueText(c.line + "\r");
  run.Run();
  // No key is queued for the closing wait, so the run stops there with the finished screen in
  // place. After any other ending the comparison below would mean nothing.
  ASSERT_TRUE(run.outOfKeys) << "the run did not end in the closing wait";

  const Rows expected = ExpectedScreen(c);
  Rows actual;
  for (int r = 1; r <= Screen::kRows; ++r) actual[static_cast<std::size_t>(r - 1)] = run.Row(r);
  // Compared as a bool because EXPECT_EQ would print code page bytes, while Render shows both
  // screens readably.
  EXPECT_TRUE(actual == expected) << c.line << " with " << c.places << " places\nexpected:\n"
                                  << Render(expected) << "got:\n"
                                  << Render(actual);
}

// GoogleTest wants these names unique and free of blanks and punctuation, so the typed line itself
// could not serve as one.
std::string CaseName(const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Table, LongDivisionLayoutTest, ::testing::ValuesIn(LayoutCases()),
                         CaseName);

}  // namespace
}  // namespace longdiv
