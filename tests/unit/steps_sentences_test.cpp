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
       "A 0-ban és a 15-ben még nincs meg a 16, a 255-ben már megvan: az első részosztandó az "
       "egész osztandó, a 255."},
      {"$FF:16", 15, 2,
       "A 255-ben a 16 megvan 15-ször, így a hányados első jegye 15. Visszaszorzunk: 15-ször 16 "
       "az 240, a maradék 255 - 240 = 15."},
      {"$FF:16", 15, 3, "Az osztandónak nincs több jegye, a maradék 15."},
      {"$FF:16", 15, -1, "Eredmény: $FF:16=15,9375."},
      {"+7:7", 15, -1, "Eredmény: +7:7=1."},
      // Leading zeros: the values as read, the dividend written plainly.
      {"0012:5", 15, 1,
       "A 0-ban és az 1-ben még nincs meg az 5, a 12-ben már megvan: az első részosztandó az "
       "egész osztandó, a 12. A hányados egész része egyjegyű lesz."},
      {"0012:5", 15, 0,
       "Feladat: 0012:5. Az osztandó 12, az osztó 5; legfeljebb 15 tizedesjegyig számolunk."},
      {"0012:5", 15, 3,
       "Az osztandónak nincs több jegye: egészekre számolva 12:5 = 2, a maradék 2 (ellenőrzés: "
       "2 × 5 + 2 = 12)."},
      {"0012:5", 15, -2, "Ellenőrzés: 2,4 × 5 = 12."},
      {"005:7", 15, 1, "A 7 nagyobb az 5-nél, ezért az egész osztandóval kezdünk."},
      {"1200:5", 15, 1,
       "Az 1-ben még nincs meg az 5, a 12-ben már megvan: az első részosztandó a 12. Ez 12 "
       "százas, így a hányados egész része háromjegyű lesz."},
      {"1234:1000", 15, 1,
       "Az 1-ben, a 12-ben és a 123-ban még nincs meg az 1000, az 1234-ben már megvan: az első "
       "részosztandó az egész osztandó, az 1234. A hányados egész része egyjegyű lesz."},
      // A divisor that is its own rounding: no estimate.
      {"1234:1000", 15, 2,
       "Hányszor van meg az 1000 az 1234-ben? Az 1234-ben az 1000 megvan 1-szer, így a hányados "
       "első jegye 1."},
      {"1234:1000", 15, 3,
       "Visszaszorzunk: 1-szer 0 az 0, 4-ig 4; 1-szer 0 az 0, 3-ig 3; 1-szer 0 az 0, 2-ig 2; "
       "1-szer 1 az 1, 1-ig 0. A maradék 234."},
      // Estimates: above 9, capped; the rounded divisor too big; corrected up twice.
      {"125:14", 15, 2,
       "Hányszor van meg a 14 a 125-ben? Becslés: a 14 helyett 10-zel számolunk, és a 125-ben a "
       "10 megvan 12-szer, de a hányados egy jegye legfeljebb 9 lehet: 9-cel próbálkozunk. "
       "Próba: 9 × 14 = 126, ez több, mint 125: eggyel kisebb jegy kell. A hányados első jegye "
       "8."},
      {"125:14", 15, 3,
       "Visszaszorzunk: 8-szor 4 az 32, 35-ig 3, marad 3; 8-szor 1 az 8, meg 3 az 11, 12-ig 1. "
       "A maradék 13."},
      {"17:15", 15, 2,
       "Hányszor van meg a 15 a 17-ben? Becslés: a 15 helyett 20-szal számolunk, és a 17-ben a "
       "20 nincs meg, de a 15 megvan, tehát a jegy 1. A hányados első jegye 1."},
      {"99:15", 15, 2,
       "Hányszor van meg a 15 a 99-ben? Becslés: a 15 helyett 20-szal számolunk, és a 99-ben a "
       "20 megvan 4-szer. Próba: 4 × 15 = 60, 99 - 60 = 39, ez nem kisebb a 15-nél: eggyel "
       "nagyobb jegy kell. Próba: 5 × 15 = 75, 99 - 75 = 24, ez nem kisebb a 15-nél: eggyel "
       "nagyobb jegy kell. A hányados első jegye 6."},
      // How many digits the quotient's whole part will have.
      {"12345:1", 15, 1,
       "Az első jegyben, az 1-ben megvan az 1, ezért az 1-gyel kezdünk. Ez 1 tízezres, így a "
       "hányados egész része ötjegyű lesz."},
      {"123456:1", 15, 1,
       "Az első jegyben, az 1-ben megvan az 1, ezért az 1-gyel kezdünk. Ez 1 százezres, így a "
       "hányados egész része hatjegyű lesz."},
      {"1234567:1", 15, 1,
       "Az első jegyben, az 1-ben megvan az 1, ezért az 1-gyel kezdünk. A hányados egész részének "
       "7 jegye lesz."},
      // Dividends of 124 digits: each step reads only its own partial dividend.
      {sevens + ":7", 15, 0,
       "Feladat: " + sevens + ":7. Az osztandó " + sevens +
           ", az osztó 7; legfeljebb 15 tizedesjegyig számolunk."},
      {sevens + ":7", 15, 1,
       "Az első jegyben, a 7-ben megvan a 7, ezért a 7-tel kezdünk. A hányados egész részének 124 "
       "jegye lesz."},
      {sevens + ":7", 15, -2, "Ellenőrzés: " + std::string(124, '1') + " × 7 = " + sevens + "."},
      {nines + ":32767", 15, 1,
       "A 9-ben, a 99-ben, a 999-ben és a 9999-ben még nincs meg a 32767, a 99999-ben már megvan: "
       "az első részosztandó a 99999. A hányados egész részének 116 jegye lesz."},
      // The largest divisor: partial dividends beyond 16 bits.
      {"10000:32767", 1, 1, "A 32767 nagyobb a 10000-nél, ezért az egész osztandóval kezdünk."},
      {"10000:32767", 1, 5,
       "Hányszor van meg a 32767 a 100000-ben? Becslés: a 32767 helyett 30000-rel számolunk, és "
       "a 100000-ben a 30000 megvan 3-szor. A hányados 1. tizedesjegye 3."},
      {"10000:32767", 1, 6,
       "Visszaszorzunk: 3-szor 7 az 21, 30-ig 9, marad 3; 3-szor 6 az 18, meg 3 az 21, 30-ig 9, "
       "marad 3; 3-szor 7 az 21, meg 3 az 24, 30-ig 6, marad 3; 3-szor 2 az 6, meg 3 az 9, 10-ig "
       "1, marad 1; 3-szor 3 az 9, meg 1 az 10, 10-ig 0. A maradék 1699."},
      {"10000:32767", 1, -2, "Ellenőrzés: 0,3 × 32767 + 169,9 = 10000."},
      {"1:32767", 15, -2, "Ellenőrzés: 0,000030518509475 × 32767 + 0,000000000032675 = 1."},
      // Decimal dividends: the first partial dividend from the whole part, the
      // places counted from the quotient's comma, the unread rest in the check.
      {"17,2:19", 15, 1, "A 17 egészben a 19 nincs meg: a hányadosba 0 egész kerül, a maradék 17."},
      {"017,2:19", 15, 0,
       "Feladat: 017,2:19. Az osztandó 17,2, az osztó 19; legfeljebb 15 tizedesjegyig számolunk."},
      {"017,2:19", 15, 1,
       "A 17 egészben a 19 nincs meg: a hányadosba 0 egész kerül, a maradék 17."},
      {"0,75:3", 15, 1, "A 0 egészben a 3 nincs meg: a hányadosba 0 egész kerül, a maradék 0."},
      {"7,5:3", 15, 1,
       "Az első jegyben, a 7-ben megvan a 3, ezért a 7-tel kezdünk. A hányados egész része "
       "egyjegyű lesz."},
      {"12,6:3", 15, 1,
       "Az 1-ben még nincs meg a 3, a 12-ben már megvan: az első részosztandó az osztandó egész "
       "része, a 12. A hányados egész része egyjegyű lesz."},
      {"100,1:7", 3, 5,
       "Az osztandó tizedesvesszőjéhez értünk: a hányadosba is tizedesvessző kerül."},
      {"1,23456:1", 2, -3, "Megvan a kért 2 tizedesjegy: itt abbahagyjuk, és nem kerekítünk."},
      {"1,23456:1", 2, -2, "Ellenőrzés: 1,23 × 1 + 0,00456 = 1,23456."},
      {"1,23456:1", 2, -1, "Eredmény: 1,23456:1=1,23... (2 tizedesjegyig, kerekítés nélkül)."},
      {"0.75:3", 15, -2, "Ellenőrzés: 0,25 × 3 = 0,75."},
      {"00,5:3", 2, -2, "Ellenőrzés: 0,16 × 3 + 0,02 = 0,5."},
      {"12,:5", 15, 0,
       "Feladat: 12,:5. Az osztandó 12, az osztó 5; legfeljebb 15 tizedesjegyig számolunk."},
      {"12,:5", 15, 3,
       "Az osztandó tizedesvesszőjéhez értünk, utána nincs több jegye: a hányadosba tizedesvessző "
       "kerül, és a maradék mellé 0-t írunk, mert 2 egész = 20 tized: 20."},
      {"12,:5", 15, -3, "A maradék 0: az osztás véget ért."},
      // Each zero's reason by what the remainder counts.
      {"1:32767", 15, 5, "A maradék mellé 0-t írunk, mert 10 tized = 100 század: 100."},
      {"1:32767", 15, 7, "A maradék mellé 0-t írunk, mert 100 század = 1000 ezred: 1000."},
      {"1:32767", 15, 9, "A maradék mellé 0-t írunk, mert 1000 ezred = 10000 tízezred: 10000."},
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

// How a division ends, the first way that matches: the places reached with
// something left; a remainder 0 whose unread digits are all 0; a remainder 0
// in the step that used the dividend's last digit; any other remainder 0.
TEST(StepsSentences, EndTheFirstWayThatMatches) {
  const std::string cut = "Megvan a kért 1 tizedesjegy: itt abbahagyjuk, és nem kerekítünk.";
  const std::string zeros =
      "A maradék 0, és az osztandó hátralévő jegyei is 0-k: az osztás véget ért.";
  const std::string ranOut =
      "Az osztandónak nincs több jegye, és a maradék 0: az osztás maradék nélkül véget ért.";
  const std::string later = "A maradék 0: az osztás véget ért.";
  const struct {
    std::string line;
    int places;
    Lines ending;  // the stop, the check, the result
  } cases[] = {
      {"12,25:1",
       1,
       {cut, "Ellenőrzés: 12,2 × 1 + 0,05 = 12,25.",
        "Eredmény: 12,25:1=12,2... (1 tizedesjegyig, kerekítés nélkül)."}},
      {"1,200:1", 1, {zeros, "Ellenőrzés: 1,2 × 1 = 1,200.", "Eredmény: 1,200:1=1,2."}},
      {"90,00000:1",
       2,
       {zeros, "Ellenőrzés: 90,00 × 1 = 90,00000.", "Eredmény: 90,00000:1=90,00."}},
      {"1,50:3", 1, {zeros, "Ellenőrzés: 0,5 × 3 = 1,50.", "Eredmény: 1,50:3=0,5."}},
      {"6832,1000:1",
       2,
       {zeros, "Ellenőrzés: 6832,10 × 1 = 6832,1000.", "Eredmény: 6832,1000:1=6832,10."}},
      {"945:7", 15, {ranOut, "Ellenőrzés: 135 × 7 = 945.", "Eredmény: 945:7=135."}},
      {"12,6:3", 15, {ranOut, "Ellenőrzés: 4,2 × 3 = 12,6.", "Eredmény: 12,6:3=4,2."}},
      {"12,:3", 15, {ranOut, "Ellenőrzés: 4 × 3 = 12.", "Eredmény: 12,:3=4."}},
      {"99:15", 15, {later, "Ellenőrzés: 6,6 × 15 = 99.", "Eredmény: 99:15=6,6."}},
      {"12,6:4", 2, {later, "Ellenőrzés: 3,15 × 4 = 12,6.", "Eredmény: 12,6:4=3,15."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line + " at " + std::to_string(c.places));
    const Lines told = Texts(Told(c.line, c.places));
    ASSERT_GE(told.size(), 3U);
    EXPECT_EQ(Lines(told.end() - 3, told.end()), Cp852(c.ending));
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
  ASSERT_EQ(told.size(), 13U);
  EXPECT_TRUE(told[0].cells.empty());
  EXPECT_TRUE(told[1].cells.empty());
  // A step in two sentences: how the digit is found marks its partial
  // dividend (the first where the line has it) and the digit; the
  // multiplication back marks the remainder.
  EXPECT_EQ(told[2].cells, (Cells{{1, 1}, {2, 1}, {3, 1}, {8, 1}}));
  EXPECT_EQ(told[3].cells, (Cells{{3, 2}}));
  EXPECT_TRUE(told[4].cells.empty());
  // The comma and the 0 beside the remainder.
  EXPECT_EQ(told[5].cells, (Cells{{9, 1}, {4, 2}}));
  // A step in one sentence: its partial dividend, digit and remainder.
  EXPECT_EQ(told[6].cells, (Cells{{3, 2}, {4, 2}, {10, 1}, {4, 3}, {5, 3}}));
  // A later zero.
  EXPECT_EQ(told[7].cells, (Cells{{6, 3}}));
  EXPECT_EQ(told[8].cells, (Cells{{4, 3}, {5, 3}, {6, 3}, {11, 1}}));
  EXPECT_EQ(told[9].cells, (Cells{{6, 4}}));
  for (std::size_t i = 10; i < told.size(); ++i) EXPECT_TRUE(told[i].cells.empty()) << i;

  // A digit brought down: beside the remainder, and where it stands in the line.
  EXPECT_EQ(Told("945:7")[3].cells, (Cells{{2, 2}, {2, 1}}));
  // After a zero remainder the staircase shows no digit: only its source.
  EXPECT_EQ(Told("1900:19")[4].cells, (Cells{{3, 1}}));

  // The dividend's comma reached: the comma in the quotient and its source.
  const std::vector<Sentence> decimal = Told("12,6:3");
  EXPECT_EQ(decimal[3].cells, (Cells{{9, 1}, {3, 1}}));
  EXPECT_EQ(decimal[4].cells, (Cells{{4, 1}}));
  // A whole part the divisor does not fit: the whole part, the 0, the remainder.
  EXPECT_EQ(Told("1,5:3")[1].cells, (Cells{{1, 1}, {7, 1}, {1, 2}}));

  // After the repeat: the 0 written, the digit and the remainder.
  const std::vector<Sentence> repeating = Told("100:3", 4);
  ASSERT_EQ(repeating.size(), 15U);
  EXPECT_EQ(repeating[9].cells, (Cells{{5, 4}, {11, 1}, {5, 5}}));
  EXPECT_EQ(repeating[11].cells, (Cells{{7, 6}, {13, 1}, {7, 7}}));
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
