// The steps of worked divisions as the sentences tell them, and the cells of
// the final screen that each sentence points at. The expected texts follow
// the wording of the steps in words, worked out by hand.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "calc/long_division.h"
#include "steps/sentences.h"
#include "support/calc_run.h"
#include "support/cp852.h"
#include "support/steps_told.h"

namespace longdiv::steps {
namespace {

using testing::Cp852;
using testing::Lines;
using testing::Texts;
using testing::Told;

struct SentenceCase {
  std::string line;
  int places;
  int at;  // from the first sentence, 0 up; from the last, -1 down
  std::string sentence;
};

// Single sentences: what is not the mathematics, and the long and the large.
std::vector<SentenceCase> SentenceCases() {
  const std::string sevens(124, '7');
  const std::string nines(120, '9');  // and ":32767", the longest line
  return {
      // A negative dividend is divided whole, in one step.
      {"-172:19", 15, 1,
       "Az osztandó negatív: a program az egész osztandót egyszerre osztja el, tizedesjegyek "
       "nélkül."},
      {"-172:19", 15, 2, "-172 = -9 × 19 + (-1): a hányados -9, a maradék -1."},
      {"-172:19", 15, 3,
       "A maradék negatív: itt megállunk, negatív osztandónál a program tizedesjegyeket nem "
       "számol."},
      {"-172:19", 15, -1, "Eredmény: -172:19=-9, a maradék -1 (tizedesjegyek nélkül)."},
      {"-10:5", 15, 2, "-10 = -2 × 5: a hányados -2, a maradék 0."},
      {"-10:5", 15, 3, "A maradék 0: az osztás véget ért."},
      {"-10:5", 15, -1, "Eredmény: -10:5=-2."},
      // What the division cannot read it takes as 0.
      {"a:5", 15, 1,
       "Az osztandó (a) nem olyan szám, amellyel a program számolni tud: 0-nak veszi."},
      {"a:5", 15, -1,
       "Eredmény a program szerint: a:5=0. Ez nem a valódi hányados, mert az osztandóban nem "
       "csak számjegyek állnak."},
      {"-99999999999:7", 15, 1,
       "Az osztandó (-99999999999) nem olyan szám, amellyel a program számolni tud: 0-nak "
       "veszi."},
      {"12ab:50", 15, 1,
       "Az osztandó (12ab) nem olyan szám, amellyel a program számolni tud: 0-nak veszi."},
      // Letters brought down.
      {"12ab:5", 15, 3,
       "Lehozzuk az osztandó következő karakterét (a); ez nem számjegy, a program szerint a "
       "következő részosztandó 0."},
      {"12ab:5", 15, -1,
       "Eredmény a program szerint: 12ab:5=200. Ez nem a valódi hányados, mert az osztandóban "
       "nem csak számjegyek állnak."},
      {"12a3:7", 15, -1,
       "Eredmény a program szerint: 12a3:7=100,428571428571428... (15 tizedesjegyig, "
       "kerekítés nélkül). Ez nem a valódi hányados, mert az osztandóban nem csak számjegyek "
       "állnak."},
      {"12a3:7", 15, 7, "Az osztandónak nincs több jegye, a maradék 3."},
      // A number written otherwise: "$" and hex digits, read in full.
      {"$FF:16", 15, 1,
       "A 0-ban és a 15-ben még nincs meg a 16, a 255-ben már megvan: az egész osztandóval "
       "kezdünk."},
      {"$FF:16", 15, 3, "Az osztandónak nincs több jegye, a maradék 15."},
      {"$FF:16", 15, -1, "Eredmény: $FF:16=15,9375."},
      {"+7:7", 15, -1, "Eredmény: +7:7=1."},
      // Leading zeros: the values as read, the dividend written plainly.
      {"0012:5", 15, 1,
       "A 0-ban és az 1-ben még nincs meg az 5, a 12-ben már megvan: az egész osztandóval "
       "kezdünk."},
      {"0012:5", 15, 3,
       "Az osztandónak nincs több jegye: egészekre számolva 12:5 = 2, a maradék 2 (ellenőrzés: "
       "2 × 5 + 2 = 12)."},
      {"0012:5", 15, -2, "Ellenőrzés: 2,4 × 5 = 12."},
      {"005:7", 15, 1, "A 7 nagyobb az 5-nél, ezért az egész osztandóval kezdünk."},
      {"1200:5", 15, 1,
       "Az 1-ben még nincs meg az 5, a 12-ben már megvan: az osztandó első 2 "
       "jegyével kezdünk."},
      {"1234:1000", 15, 1,
       "Az 1-ben, a 12-ben és a 123-ban még nincs meg az 1000, az 1234-ben már megvan: az egész "
       "osztandóval kezdünk."},
      // Dividends of 124 digits: each step reads only its own partial dividend.
      {sevens + ":7", 15, 0,
       "Feladat: " + sevens + ":7. Az osztandó " + sevens +
           ", az osztó 7; legfeljebb 15 tizedesjegyig számolunk."},
      {sevens + ":7", 15, 1, "Az osztandó első jegyében, a 7-ben már megvan a 7: ezzel kezdünk."},
      {sevens + ":7", 15, -2, "Ellenőrzés: " + std::string(124, '1') + " × 7 = " + sevens + "."},
      {nines + ":32767", 15, 1,
       "A 9-ben, a 99-ben, a 999-ben és a 9999-ben még nincs meg a 32767, a 99999-ben már megvan: "
       "az osztandó első 5 jegyével kezdünk."},
      // The largest divisor: partial dividends beyond 16 bits.
      {"10000:32767", 1, 1, "A 32767 nagyobb a 10000-nél, ezért az egész osztandóval kezdünk."},
      {"10000:32767", 1, 5,
       "A 100000-ben a 32767 megvan 3-szor, így a hányados következő jegye 3. Visszaszorzunk: "
       "3-szor 32767 az 98301, a maradék 100000 - 98301 = 1699."},
      {"10000:32767", 1, -2, "Ellenőrzés: 0,3 × 32767 + 169,9 = 10000."},
      {"1:32767", 15, -2, "Ellenőrzés: 0,000030518509475 × 32767 + 0,000000000032675 = 1."},
      // Decimal dividends: the first partial dividend from the whole part, the
      // places counted from the quotient's comma, the unread rest in the check.
      {"17,2:19", 15, 1, "A 19 nagyobb a 17-nél, ezért az osztandó egész részével kezdünk."},
      {"7,5:3", 15, 1, "Az osztandó egész részében, a 7-ben már megvan a 3: ezzel kezdünk."},
      {"100,1:7", 3, 5,
       "Az osztandó tizedesvesszőjéhez értünk: a hányadosba is tizedesvessző kerül."},
      {"1,23456:1", 2, -3,
       "Megvan a kért 2 tizedesjegy: itt megállunk; a további jegyeket nem számoljuk ki, és nem "
       "kerekítünk."},
      {"1,23456:1", 2, -2, "Ellenőrzés: 1,23 × 1 + 0,00456 = 1,23456."},
      {"1,23456:1", 2, -1, "Eredmény: 1,23456:1=1,23... (2 tizedesjegyig, kerekítés nélkül)."},
      {"0.75:3", 15, -2, "Ellenőrzés: 0,25 × 3 = 0,75."},
      {"00,5:3", 2, -2, "Ellenőrzés: 0,16 × 3 + 0,02 = 0,5."},
      {"12,:5", 15, 3,
       "Az osztandónak nincs több jegye: egészekre számolva 12:5 = 2, a maradék 2 (ellenőrzés: 2 × "
       "5 + 2 = 12)."},
      // The cut remainder has the quotient's places: 10 at one place is 1,0.
      {"1:20", 1, -2, "Ellenőrzés: 0,0 × 20 + 1,0 = 1."},
  };
}

TEST(StepsSentences, TellWhatTheDivisionUsed) {
  for (const SentenceCase& c : SentenceCases()) {
    SCOPED_TRACE(c.line + " at " + std::to_string(c.places) + ", sentence " + std::to_string(c.at));
    const Lines told = Texts(Told(c.line, c.places));
    const long index = c.at >= 0 ? c.at : static_cast<long>(told.size()) + c.at;
    ASSERT_TRUE(index >= 0 && index < static_cast<long>(told.size()));
    EXPECT_EQ(told[static_cast<std::size_t>(index)], testing::Cp852(c.sentence));
  }
}

// Where the dividend is not digits, no sentence claims the mathematics.
TEST(StepsSentences, CheckNothingThatIsNotTheMathematics) {
  for (const std::string line : {"-172:19", "a:5", "12ab:5", "12a3:7", "$FF:16", "+7:7"}) {
    SCOPED_TRACE(line);
    for (const std::string& told : Texts(Told(line))) {
      EXPECT_EQ(told.find(testing::Cp852("Ellenőrzés")), std::string::npos) << told;
      EXPECT_EQ(told.find(testing::Cp852("egészekre")), std::string::npos) << told;
    }
  }
}

using Cells = std::vector<ScreenPos>;

TEST(StepsSentences, PointAtWhatEachSentenceSpeaksOf) {
  // 172:19=9,05 on row 1; 1 and its 0 on row 2, 10 and its 0 on row 3, 5 on row 4.
  const std::vector<Sentence> told = Told("172:19", 2);
  ASSERT_EQ(told.size(), 11U);
  EXPECT_TRUE(told[0].cells.empty());
  EXPECT_TRUE(told[1].cells.empty());
  // A step: its partial dividend (the first where the line has it), its
  // quotient digit, its remainder.
  EXPECT_EQ(told[2].cells, (Cells{{1, 1}, {2, 1}, {3, 1}, {8, 1}, {3, 2}}));
  EXPECT_TRUE(told[3].cells.empty());
  // The comma and the 0 beside the remainder.
  EXPECT_EQ(told[4].cells, (Cells{{9, 1}, {4, 2}}));
  EXPECT_EQ(told[5].cells, (Cells{{3, 2}, {4, 2}, {10, 1}, {4, 3}, {5, 3}}));
  // A later zero.
  EXPECT_EQ(told[6].cells, (Cells{{6, 3}}));
  EXPECT_EQ(told[7].cells, (Cells{{4, 3}, {5, 3}, {6, 3}, {11, 1}, {6, 4}}));
  for (std::size_t i = 8; i < told.size(); ++i) EXPECT_TRUE(told[i].cells.empty()) << i;

  // A digit brought down: beside the remainder, and where it stands in the line.
  EXPECT_EQ(Told("945:7")[3].cells, (Cells{{2, 2}, {2, 1}}));
  // After a zero remainder the staircase shows no digit: only its source.
  EXPECT_EQ(Told("1900:19")[3].cells, (Cells{{3, 1}}));

  // The dividend's comma reached: the comma in the quotient and its source.
  const std::vector<Sentence> decimal = Told("12,6:3");
  EXPECT_EQ(decimal[3].cells, (Cells{{9, 1}, {3, 1}}));
  EXPECT_EQ(decimal[4].cells, (Cells{{4, 1}}));
}

TEST(StepsSentences, FollowTheCellsWhenTheScreenScrolls) {
  const std::vector<Sentence> told = Told("235687599266:2344");
  // The last step wrote its remainder on row 25, and it scrolled up with the
  // rest; its quotient digit left the screen with row 1.
  const Sentence& last = told[told.size() - 4];
  ASSERT_GE(last.cells.size(), 3U);
  EXPECT_EQ(Cells(last.cells.end() - 3, last.cells.end()), (Cells{{78, 24}, {79, 24}, {80, 24}}));
}

TEST(StepsSentences, NothingIsToldOfADivisionNotWorked) {
  EXPECT_TRUE(TellSteps(WorkedDivision{}).empty());
}

}  // namespace
}  // namespace longdiv::steps
