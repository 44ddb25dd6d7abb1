/*
 * Checks the text and number helpers against tables of inputs with exact expected results.
 * Positions count from 1, which leaves 0 free to mean no error or not found. The values sit at the
 * edges where a change would first go wrong: the ends of the 32-bit and 16-bit ranges, empty text,
 * and the 255-byte limit of a ShortText. Reading and writing numbers are also run against each
 * other.
 */
#include "text/conversions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "text/short_text.h"

namespace longdiv {
namespace {

// On success errorPosition is 0. On failure it is the place where reading stopped and value must
// be 0, so "12a" gives 0 and 3. Text that ends too early reports one past its end: three blanks
// give 4.
struct ReadingCase {
  const char* text;
  std::int32_t value;
  int errorPosition;
};

// Names the case by its text in test listings.
void PrintTo(const ReadingCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class TextToWholeTest : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(TextToWholeTest, ReadsValueAndErrorPosition) {
  const ReadingCase& c = GetParam();
  const WholeReading reading = TextToWhole(ShortText(c.text));
  EXPECT_EQ(reading.value, c.value) << '"' << c.text << '"';
  EXPECT_EQ(reading.errorPosition, c.errorPosition) << '"' << c.text << '"';
}

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// Range errors point at the digit that no longer fits: 214748364 still fits, so the 8 of
// 2147483648 is reported at 10. A minus sign negates the hexadecimal pattern: $FFFFFFFF is -1, so
// -$FFFFFFFF is 1.
INSTANTIATE_TEST_SUITE_P(
    Table, TextToWholeTest,
    ::testing::Values(
        // Plain numbers, signs, blanks, zeros.
        ReadingCase{"172", 172, 0}, ReadingCase{"+19", 19, 0}, ReadingCase{"-5", -5, 0},
        ReadingCase{"   7", 7, 0}, ReadingCase{"007", 7, 0}, ReadingCase{"-0", 0, 0},
        ReadingCase{" -12", -12, 0},
        // Errors and where reading stopped.
        ReadingCase{"", 0, 1}, ReadingCase{"   ", 0, 4}, ReadingCase{"-", 0, 2},
        ReadingCase{"+", 0, 2}, ReadingCase{"$", 0, 2}, ReadingCase{"-$", 0, 3},
        ReadingCase{"7 ", 0, 2}, ReadingCase{"12a", 0, 3}, ReadingCase{"1,5", 0, 2},
        ReadingCase{"- 5", 0, 2}, ReadingCase{"+-5", 0, 2}, ReadingCase{"5-", 0, 2},
        ReadingCase{"$G", 0, 2}, ReadingCase{"1$", 0, 2},
        // The edges of the 32-bit range.
        ReadingCase{"2147483647", 2147483647, 0}, ReadingCase{"2147483648", 0, 10},
        ReadingCase{"-2147483648", kMin, 0}, ReadingCase{"-2147483649", 0, 11},
        ReadingCase{"00000000002147483647", 2147483647, 0}, ReadingCase{"99999999999", 0, 10},
        ReadingCase{"999999999999999999999999999999", 0, 10},
        // Hexadecimal as a two's-complement pattern of at most 32 bits.
        ReadingCase{"$F", 15, 0}, ReadingCase{"$ff", 255, 0},
        ReadingCase{"$7FFFFFFF", 2147483647, 0}, ReadingCase{"$80000000", kMin, 0},
        ReadingCase{"-$80000000", kMin, 0}, ReadingCase{"$FFFFFFFF", -1, 0},
        ReadingCase{"-$FFFFFFFF", 1, 0}, ReadingCase{"$000000001", 1, 0},
        ReadingCase{"$100000000", 0, 10}, ReadingCase{"-$10", -16, 0}));

TEST(WholeToText, WritesEveryValueWithoutPadding) {
  const struct {
    std::int32_t value;
    const char* text;
  } cases[] = {{0, "0"},
               {7, "7"},
               {-7, "-7"},
               {1900, "1900"},
               {2147483647, "2147483647"},
               {kMin, "-2147483648"}};
  for (const auto& c : cases) EXPECT_EQ(WholeToText(c.value).View(), c.text) << c.value;
}

TEST(WholeToText, RoundTripsThroughTextToWhole) {
  // The counter is 64 bits wide because its last step goes past the 32-bit maximum. Steps of
  // 2424869 make 1772 values across the range.
  for (std::int64_t v = kMin; v <= std::numeric_limits<std::int32_t>::max(); v += 65537 * 37) {
    const auto value = static_cast<std::int32_t>(v);
    EXPECT_EQ(TextToWhole(WholeToText(value)).value, value);
  }
}

// A start below 1 counts as 1 without shortening the count, so -5 with 2 gives "17". With 32767
// twice, start plus count would not fit 16 bits.
TEST(Substring, ClampsStartAndCount) {
  const ShortText text("172:19");
  const struct {
    std::int16_t start;
    std::int16_t count;
    const char* result;
  } cases[] = {
      {1, 3, "172"},     {0, 3, "172"}, {-5, 2, "17"}, {5, 100, "19"},   {4, 0, ""},
      {7, 1, ""},        {3, -1, ""},   {6, 1, "9"},   {1, 6, "172:19"}, {-32768, 32767, "172:19"},
      {32767, 32767, ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(Substring(text, c.start, c.count).View(), c.result) << c.start << "," << c.count;
  }
}

TEST(PositionOf, FindsFirstOccurrence) {
  EXPECT_EQ(PositionOf(':', ShortText("1:2:3")), 2);
  EXPECT_EQ(PositionOf(':', ShortText("123")), 0);
  EXPECT_EQ(PositionOf(':', ShortText("")), 0);
  EXPECT_EQ(PositionOf('1', ShortText("1")), 1);
}

// 250 bytes plus 7 would be 257, so the text takes bcdef and loses gh. A further byte on the full
// text is dropped and the last one stays f.
TEST(Append, CutsAt255DroppingTheTail) {
  ShortText text(std::string(250, 'a'));
  Append(text, ShortText("bcdefgh"));
  EXPECT_EQ(text.Length(), 255);
  EXPECT_EQ(text.View(), std::string(250, 'a') + "bcdef");
  Append(text, 'z');
  EXPECT_EQ(text.Length(), 255);
  EXPECT_EQ(text.At(255), 'f');
}

TEST(Equality, NeedsSameLengthAndBytes) {
  EXPECT_EQ(ShortText("0"), ShortText("0"));
  EXPECT_NE(ShortText("0"), ShortText("00"));
  EXPECT_NE(ShortText("t"), ShortText("T"));
  ShortText cut("0x");
  cut.length = 1;  // bytes past the length play no part
  EXPECT_EQ(cut, ShortText("0"));
}

TEST(UpperCaseChar, ChangesOnlyAsciiLetters) {
  for (int c = 0; c < 256; ++c) {
    const auto byte = static_cast<unsigned char>(c);
    const unsigned char expected =
        (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 32) : byte;
    EXPECT_EQ(UpperCaseChar(byte), expected) << c;
  }
}

}  // namespace
}  // namespace longdiv
