// The school year's divisions told whole, sentence by sentence. The expected
// texts follow the wording of the steps in words, worked out by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/steps_told.h"

namespace longdiv::steps {
namespace {

using testing::Cp852;
using testing::Lines;
using testing::Texts;
using testing::Told;

// 172:19 at 2 places: an estimate corrected up, a 0 after the comma, the cut check.
TEST(StepsSchoolDivisions, TheEstimateCorrectedUp) {
  // The first partial dividend is the whole 172, since 1 and 17 are below 19, so the whole part
  // has one digit. 20 goes 8 times, but 172 - 152 = 20 still holds another 19, which makes the
  // digit 9 and leaves 1. The next partial, 10, is below 19: it gets a single sentence with the
  // digit 0, no estimate and no multiplying back. 100 then gives 5 at once and leaves 5. That 5
  // stands at the second decimal place, so the check adds 0,05: 9,05 × 19 = 171,95, and 171,95 +
  // 0,05 = 172.
  EXPECT_EQ(
      Texts(Told("172:19", 2)),
      Cp852(Lines{
          "Feladat: 172:19. Az osztandó 172, az osztó 19; legfeljebb 2 tizedesjegyig számolunk.",
          "Az 1-ben és a 17-ben még nincs meg a 19, a 172-ben már megvan: az első részosztandó az "
          "egész osztandó, a 172. A hányados egész része egyjegyű lesz.",
          "Hányszor van meg a 19 a 172-ben? Becslés: a 19 helyett 20-szal számolunk, és a 172-ben "
          "a 20 megvan 8-szor. Próba: 8 × 19 = 152, 172 - 152 = 20, ez nem kisebb a 19-nél: eggyel "
          "nagyobb jegy kell. A hányados első jegye 9.",
          "Visszaszorzunk: 9-szer 9 az 81, 82-ig 1, marad 8; 9-szer 1 az 9, meg 8 az 17, 17-ig 0. "
          "A maradék 1.",
          "Az osztandónak nincs több jegye: egészekre számolva 172:19 = 9, a maradék 1 "
          "(ellenőrzés: 9 × 19 + 1 = 172).",
          "A hányadosba tizedesvessző kerül, és a maradék mellé 0-t írunk, mert 1 egész = 10 "
          "tized: 10.",
          "A 10-ben a 19 nincs meg, így a hányados 1. tizedesjegye 0, a maradék 10.",
          "A maradék mellé 0-t írunk, mert 10 tized = 100 század: 100.",
          "Hányszor van meg a 19 a 100-ban? Becslés: a 19 helyett 20-szal számolunk, és a 100-ban "
          "a 20 megvan 5-ször. A hányados 2. tizedesjegye 5.",
          "Visszaszorzunk: 5-ször 9 az 45, 50-ig 5, marad 5; 5-ször 1 az 5, meg 5 az 10, 10-ig 0. "
          "A maradék 5.",
          "Megvan a kért 2 tizedesjegy: itt abbahagyjuk, és nem kerekítünk.",
          "Ellenőrzés: 9,05 × 19 + 0,05 = 172.",
          "Eredmény: 172:19=9,05... (2 tizedesjegyig, kerekítés nélkül)."}));
}

// 945:7: a one-digit divisor: the multiplication table gives each digit.
TEST(StepsSchoolDivisions, AOneDigitDivisor) {
  // With a one-digit divisor the digit and its multiplying back share one sentence, where 172:19
  // above has two, and no estimate is told. The partials run 9, 24, 35 with digits 1, 3, 5 and
  // remainders 2, 3, 0. The leading 9 counts hundreds, which is why three digits are announced
  // before any is found. The remainder is 0 when the dividend's digits run out, so the 15 places
  // allowed are never used: no comma is written, the check has no remainder to add, and the result
  // carries no dots.
  EXPECT_EQ(
      Texts(Told("945:7", 15)),
      Cp852(Lines{
          "Feladat: 945:7. Az osztandó 945, az osztó 7; legfeljebb 15 tizedesjegyig számolunk.",
          "Az első jegyben, a 9-ben megvan a 7, ezért a 9-cel kezdünk. Ez 9 százas, így a hányados "
          "egész része háromjegyű lesz.",
          "A 9-ben a 7 megvan 1-szer, így a hányados első jegye 1. Visszaszorzunk: 1-szer 7 az 7, "
          "9-ig 2. A maradék 2.",
          "Lehozzuk a következő jegyet, a 4-et: az új részosztandó 24.",
          "A 24-ben a 7 megvan 3-szor, így a hányados következő jegye 3. Visszaszorzunk: 3-szor 7 "
          "az 21, 24-ig 3. A maradék 3.",
          "Lehozzuk a következő jegyet, az 5-öt: az új részosztandó 35.",
          "A 35-ben a 7 megvan 5-ször, így a hányados következő jegye 5. Visszaszorzunk: 5-ször 7 "
          "az 35, 35-ig 0. A maradék 0.",
          "Az osztandónak nincs több jegye, és a maradék 0: az osztás maradék nélkül véget ért.",
          "Ellenőrzés: 135 × 7 = 945.", "Eredmény: 945:7=135."}));
}

// 3674:62 at 1 place: an estimate corrected down.
TEST(StepsSchoolDivisions, TheEstimateCorrectedDown) {
  // 3 and 36 are below 62, so the division starts with 367 tens and the whole part has two digits.
  // 60 goes 6 times, but 6 × 62 = 372 is more than 367, so the digit is 5 and 367 - 310 leaves 57.
  // The second digit, 9 from 574, needs no correction, so its text has no trial product. One
  // decimal follows from 160: 2 × 62 = 124 leaves 36, which counts tenths, and the check is 59,2 ×
  // 62 + 3,6 = 3670,4 + 3,6. The article changes with the number as read: "a 367-ben" but "az
  // 574-ben".
  EXPECT_EQ(
      Texts(Told("3674:62", 1)),
      Cp852(Lines{
          "Feladat: 3674:62. Az osztandó 3674, az osztó 62; legfeljebb 1 tizedesjegyig számolunk.",
          "A 3-ban és a 36-ban még nincs meg a 62, a 367-ben már megvan: az első részosztandó a "
          "367. Ez 367 tízes, így a hányados egész része kétjegyű lesz.",
          "Hányszor van meg a 62 a 367-ben? Becslés: a 62 helyett 60-nal számolunk, és a 367-ben a "
          "60 megvan 6-szor. Próba: 6 × 62 = 372, ez több, mint 367: eggyel kisebb jegy kell. A "
          "hányados első jegye 5.",
          "Visszaszorzunk: 5-ször 2 az 10, 17-ig 7, marad 1; 5-ször 6 az 30, meg 1 az 31, 36-ig 5. "
          "A maradék 57.",
          "Lehozzuk a következő jegyet, a 4-et: az új részosztandó 574.",
          "Hányszor van meg a 62 az 574-ben? Becslés: a 62 helyett 60-nal számolunk, és az 574-ben "
          "a 60 megvan 9-szer. A hányados következő jegye 9.",
          "Visszaszorzunk: 9-szer 2 az 18, 24-ig 6, marad 2; 9-szer 6 az 54, meg 2 az 56, 57-ig 1. "
          "A maradék 16.",
          "Az osztandónak nincs több jegye: egészekre számolva 3674:62 = 59, a maradék 16 "
          "(ellenőrzés: 59 × 62 + 16 = 3674).",
          "A hányadosba tizedesvessző kerül, és a maradék mellé 0-t írunk, mert 16 egész = 160 "
          "tized: 160.",
          "Hányszor van meg a 62 a 160-ban? Becslés: a 62 helyett 60-nal számolunk, és a 160-ban a "
          "60 megvan 2-szer. A hányados 1. tizedesjegye 2.",
          "Visszaszorzunk: 2-szer 2 az 4, 10-ig 6, marad 1; 2-szer 6 az 12, meg 1 az 13, 16-ig 3. "
          "A maradék 36.",
          "Megvan a kért 1 tizedesjegy: itt abbahagyjuk, és nem kerekítünk.",
          "Ellenőrzés: 59,2 × 62 + 3,6 = 3674.",
          "Eredmény: 3674:62=59,2... (1 tizedesjegyig, kerekítés nélkül)."}));
}

// 1809:9 at 2 places: a zero inside the quotient, each digit brought down to a remainder 0 alone.
TEST(StepsSchoolDivisions, AZeroInsideTheQuotient) {
  // 18 leaves 0, so the 0 brought down is a partial dividend by itself, and the sentence gives
  // that reason instead of the usual form used for 24 in 945:7. 9 does not go into 0, yet the
  // digit 0 must be written, or the quotient would read 21 instead of 201. That step has no
  // multiplying back. The 9 is then brought down to another remainder 0, with the same wording.
  // The division ends exactly on the last digit, so the 2 places allowed show up only in the
  // opening sentence.
  EXPECT_EQ(
      Texts(Told("1809:9", 2)),
      Cp852(Lines{
          "Feladat: 1809:9. Az osztandó 1809, az osztó 9; legfeljebb 2 tizedesjegyig számolunk.",
          "Az 1-ben még nincs meg a 9, a 18-ban már megvan: az első részosztandó a 18. Ez 18 "
          "százas, így a hányados egész része háromjegyű lesz.",
          "A 18-ban a 9 megvan 2-szer, így a hányados első jegye 2. Visszaszorzunk: 2-szer 9 az "
          "18, 18-ig 0. A maradék 0.",
          "Lehozzuk a következő jegyet, a 0-t; mivel a maradék 0 volt, az új részosztandó maga a "
          "0.",
          "A 0-ban a 9 nincs meg, így a hányados következő jegye 0, a maradék 0.",
          "Lehozzuk a következő jegyet, a 9-et; mivel a maradék 0 volt, az új részosztandó maga a "
          "9.",
          "A 9-ben a 9 megvan 1-szer, így a hányados következő jegye 1. Visszaszorzunk: 1-szer 9 "
          "az 9, 9-ig 0. A maradék 0.",
          "Az osztandónak nincs több jegye, és a maradék 0: az osztás maradék nélkül véget ért.",
          "Ellenőrzés: 201 × 9 = 1809.", "Eredmény: 1809:9=201."}));
}

// 100:3 at 4 places: after the repeat each zero and step in one sentence.
TEST(StepsSchoolDivisions, ARepeatingQuotient) {
  // The remainder 1 already occurs twice in the whole part, after each 10, but the expected text
  // does not call that a repeat. The repeat is announced after the first decimal, when the
  // remainder 1 carried into the decimals comes back. From there each step shrinks to one sentence
  // that joins writing the 0, the digit and the remainder. One decimal is told in full, so three
  // short sentences fill the 4 places. The check closes with 33,3333 × 3 = 99,9999 and the last
  // remainder 1 as 0,0001.
  EXPECT_EQ(
      Texts(Told("100:3", 4)),
      Cp852(Lines{
          "Feladat: 100:3. Az osztandó 100, az osztó 3; legfeljebb 4 tizedesjegyig számolunk.",
          "Az 1-ben még nincs meg a 3, a 10-ben már megvan: az első részosztandó a 10. Ez 10 "
          "tízes, így a hányados egész része kétjegyű lesz.",
          "A 10-ben a 3 megvan 3-szor, így a hányados első jegye 3. Visszaszorzunk: 3-szor 3 az 9, "
          "10-ig 1. A maradék 1.",
          "Lehozzuk a következő jegyet, a 0-t: az új részosztandó 10.",
          "A 10-ben a 3 megvan 3-szor, így a hányados következő jegye 3. Visszaszorzunk: 3-szor 3 "
          "az 9, 10-ig 1. A maradék 1.",
          "Az osztandónak nincs több jegye: egészekre számolva 100:3 = 33, a maradék 1 "
          "(ellenőrzés: 33 × 3 + 1 = 100).",
          "A hányadosba tizedesvessző kerül, és a maradék mellé 0-t írunk, mert 1 egész = 10 "
          "tized: 10.",
          "A 10-ben a 3 megvan 3-szor, így a hányados 1. tizedesjegye 3. Visszaszorzunk: 3-szor 3 "
          "az 9, 10-ig 1. A maradék 1.",
          "A maradék ismét 1: innentől a hányados jegyei ismétlődnek, a hányados végtelen "
          "szakaszos tizedes tört (szakasza: 3).",
          "Ugyanígy: 0-t írunk a maradék mellé, a 10-ben a 3 megvan 3-szor, a maradék 1.",
          "Ugyanígy: 0-t írunk a maradék mellé, a 10-ben a 3 megvan 3-szor, a maradék 1.",
          "Ugyanígy: 0-t írunk a maradék mellé, a 10-ben a 3 megvan 3-szor, a maradék 1.",
          "Megvan a kért 4 tizedesjegy: itt abbahagyjuk, és nem kerekítünk.",
          "Ellenőrzés: 33,3333 × 3 + 0,0001 = 100.",
          "Eredmény: 100:3=33,3333... (4 tizedesjegyig, kerekítés nélkül)."}));
}

// One row of the table: the input of a division and the complete text expected for it. The rows
// fill it by position in braces, so the order of the fields is part of every row, and a new field
// belongs at the end unless the rows are changed too. The sentences are kept as typed in the
// source and are converted with Cp852 only at the comparison, so a row must not convert them
// itself.
struct SchoolCase {
  // The division as typed, dividend and divisor joined by a colon without spaces or result. The
  // dividend may have a decimal comma, as in "12,6:3", and the expected sentences repeat it in
  // that form. The same string labels a failure, so two rows with the same line can be told apart
  // there only by their places.
  std::string line;
  // The most decimal places to work out, not the number that will be written. 3:4 is allowed 3 but
  // stops after 2, at 0,75, because the remainder is 0; 1:7 is allowed 15 and uses all of them.
  // The number also appears in the first sentence ("legfeljebb 15 tizedesjegyig"), so changing it
  // changes the expected text even for a division that comes out exactly, such as 7:7.
  int places;
  // One element is one told step, which may hold several grammatical sentences, from "Feladat:" to
  // "Eredmény:". Adjacent literals join, so only the comma separates elements: a lost one merges
  // two steps and the counts no longer match. The closing wording depends on where the remainder
  // becomes 0. On the dividend's last digit it says the division ended without remainder (1000:8);
  // among added zeros it says only that it ended (3:4). When the places run out first, a stop
  // sentence, a remainder in the check and dots in the result take its place (2:3).
  Lines told;  // every sentence
};

// More divisions of the school year, told whole.
std::vector<SchoolCase> SchoolCases() {
  // Each row brings a different path. In 12345:12, 105 gives 10 by the rounded divisor, is held to
  // 9 and corrected to 8, while 90 needs two corrections, 9 and 8, to reach 7. 7488:234 carries
  // across three divisor digits. In 1:7 the remainder 1 returns after six decimals, so nine short
  // sentences remain of 15. In 1:6 the remainder that returns is 4, not the first 1, so the period
  // is 6 and not 16. In 12,6:3 and 1,5:3 the digit after the comma is brought down from the
  // dividend, with no 0 added.
  return {
      {"1000:8",
       15,
       {"Feladat: 1000:8. Az osztandó 1000, az osztó 8; legfeljebb 15 tizedesjegyig számolunk.",
        "Az 1-ben még nincs meg a 8, a 10-ben már megvan: az első részosztandó a 10. Ez 10 százas, "
        "így a hányados egész része háromjegyű lesz.",
        "A 10-ben a 8 megvan 1-szer, így a hányados első jegye 1. Visszaszorzunk: 1-szer 8 az 8, "
        "10-ig 2. A maradék 2.",
        "Lehozzuk a következő jegyet, a 0-t: az új részosztandó 20.",
        "A 20-ban a 8 megvan 2-szer, így a hányados következő jegye 2. Visszaszorzunk: 2-szer 8 az "
        "16, 20-ig 4. A maradék 4.",
        "Lehozzuk a következő jegyet, a 0-t: az új részosztandó 40.",
        "A 40-ben a 8 megvan 5-ször, így a hányados következő jegye 5. Visszaszorzunk: 5-ször 8 az "
        "40, 40-ig 0. A maradék 0.",
        "Az osztandónak nincs több jegye, és a maradék 0: az osztás maradék nélkül véget ért.",
        "Ellenőrzés: 125 × 8 = 1000.", "Eredmény: 1000:8=125."}},
      {"3:4",
       3,
       {"Feladat: 3:4. Az osztandó 3, az osztó 4; legfeljebb 3 tizedesjegyig számolunk.",
        "A 3-ban a 4 nincs meg, így a hányados első jegye 0, a maradék 3.",
        "Az osztandónak nincs több jegye: egészekre számolva 3:4 = 0, a maradék 3 (ellenőrzés: 0 × "
        "4 + 3 = 3).",
        "A hányadosba tizedesvessző kerül, és a maradék mellé 0-t írunk, mert 3 egész = 30 tized: "
        "30.",
        "A 30-ban a 4 megvan 7-szer, így a hányados 1. tizedesjegye 7. Visszaszorzunk: 7-szer 4 az "
        "28, 30-ig 2. A maradék 2.",
        "A maradék mellé 0-t írunk, mert 2 tized = 20 század: 20.",
        "A 20-ban a 4 megvan 5-ször, így a hányados 2. tizedesjegye 5. Visszaszorzunk: 5-ször 4 az "
        "20, 20-ig 0. A maradék 0.",
        "A maradék 0: az osztás véget ért.", "Ellenőrzés: 0,75 × 4 = 3.", "Eredmény: 3:4=0,75."}},
      {"12345:12",
       15,
       {"Feladat: 12345:12. Az osztandó 12345, az osztó 12; legfeljebb 15 tizedesjegyig számolunk.",
        "Az 1-ben még nincs meg a 12, a 12-ben már megvan: az első részosztandó a 12. Ez 12 ezres, "
        "így a hányados egész része négyjegyű lesz.",
        "Hányszor van meg a 12 a 12-ben? Becslés: a 12 helyett 10-zel számolunk, és a 12-ben a 10 "
        "megvan 1-szer. A hányados első jegye 1.",
        "Visszaszorzunk: 1-szer 2 az 2, 2-ig 0; 1-szer 1 az 1, 1-ig 0. A maradék 0.",
        "Lehozzuk a következő jegyet, a 3-at; mivel a maradék 0 volt, az új részosztandó maga a 3.",
        "A 3-ban a 12 nincs meg, így a hányados következő jegye 0, a maradék 3.",
        "Lehozzuk a következő jegyet, a 4-et: az új részosztandó 34.",
        "Hányszor van meg a 12 a 34-ben? Becslés: a 12 helyett 10-zel számolunk, és a 34-ben a 10 "
        "megvan 3-szor. Próba: 3 × 12 = 36, ez több, mint 34: eggyel kisebb jegy kell. A hányados "
        "következő jegye 2.",
        "Visszaszorzunk: 2-szer 2 az 4, 4-ig 0; 2-szer 1 az 2, 3-ig 1. A maradék 10.",
        "Lehozzuk a következő jegyet, az 5-öt: az új részosztandó 105.",
        "Hányszor van meg a 12 a 105-ben? Becslés: a 12 helyett 10-zel számolunk, és a 105-ben a "
        "10 megvan 10-szer, de a hányados egy jegye legfeljebb 9 lehet: 9-cel próbálkozunk. Próba: "
        "9 × 12 = 108, ez több, mint 105: eggyel kisebb jegy kell. A hányados következő jegye 8.",
        "Visszaszorzunk: 8-szor 2 az 16, 25-ig 9, marad 2; 8-szor 1 az 8, meg 2 az 10, 10-ig 0. A "
        "maradék 9.",
        "Az osztandónak nincs több jegye: egészekre számolva 12345:12 = 1028, a maradék 9 "
        "(ellenőrzés: 1028 × 12 + 9 = 12345).",
        "A hányadosba tizedesvessző kerül, és a maradék mellé 0-t írunk, mert 9 egész = 90 tized: "
        "90.",
        "Hányszor van meg a 12 a 90-ben? Becslés: a 12 helyett 10-zel számolunk, és a 90-ben a 10 "
        "megvan 9-szer. Próba: 9 × 12 = 108, ez több, mint 90: eggyel kisebb jegy kell. Próba: 8 × "
        "12 = 96, ez több, mint 90: eggyel kisebb jegy kell. A hányados 1. tizedesjegye 7.",
        "Visszaszorzunk: 7-szer 2 az 14, 20-ig 6, marad 2; 7-szer 1 az 7, meg 2 az 9, 9-ig 0. A "
        "maradék 6.",
        "A maradék mellé 0-t írunk, mert 6 tized = 60 század: 60.",
        "Hányszor van meg a 12 a 60-ban? Becslés: a 12 helyett 10-zel számolunk, és a 60-ban a 10 "
        "megvan 6-szor. Próba: 6 × 12 = 72, ez több, mint 60: eggyel kisebb jegy kell. A hányados "
        "2. tizedesjegye 5.",
        "Visszaszorzunk: 5-ször 2 az 10, 10-ig 0, marad 1; 5-ször 1 az 5, meg 1 az 6, 6-ig 0. A "
        "maradék 0.",
        "A maradék 0: az osztás véget ért.",
        "Ellenőrzés: 1028,75 × 12 = 12345.",
        "Eredmény: 12345:12=1028,75."}},
      {"50:5",
       15,
       {"Feladat: 50:5. Az osztandó 50, az osztó 5; legfeljebb 15 tizedesjegyig számolunk.",
        "Az első jegyben, az 5-ben megvan az 5, ezért az 5-tel kezdünk. Ez 5 tízes, így a hányados "
        "egész része kétjegyű lesz.",
        "Az 5-ben az 5 megvan 1-szer, így a hányados első jegye 1. Visszaszorzunk: 1-szer 5 az 5, "
        "5-ig 0. A maradék 0.",
        "Lehozzuk a következő jegyet, a 0-t; mivel a maradék 0 volt, az új részosztandó maga a 0.",
        "A 0-ban az 5 nincs meg, így a hányados következő jegye 0, a maradék 0.",
        "Az osztandónak nincs több jegye, és a maradék 0: az osztás maradék nélkül véget ért.",
        "Ellenőrzés: 10 × 5 = 50.", "Eredmény: 50:5=10."}},
      {"7:7",
       15,
       {"Feladat: 7:7. Az osztandó 7, az osztó 7; legfeljebb 15 tizedesjegyig számolunk.",
        "A 7-ben a 7 megvan 1-szer, így a hányados első jegye 1. Visszaszorzunk: 1-szer 7 az 7, "
        "7-ig 0. A maradék 0.",
        "Az osztandónak nincs több jegye, és a maradék 0: az osztás maradék nélkül véget ért.",
        "Ellenőrzés: 1 × 7 = 7.", "Eredmény: 7:7=1."}},
      {"0:5",
       15,
       {"Feladat: 0:5. Az osztandó 0, az osztó 5; legfeljebb 15 tizedesjegyig számolunk.",
        "A 0-ban az 5 nincs meg, így a hányados első jegye 0, a maradék 0.",
        "Az osztandónak nincs több jegye, és a maradék 0: az osztás maradék nélkül véget ért.",
        "Ellenőrzés: 0 × 5 = 0.", "Eredmény: 0:5=0."}},
      {"7488:234",
       15,
       {"Feladat: 7488:234. Az osztandó 7488, az osztó 234; legfeljebb 15 tizedesjegyig számolunk.",
        "A 7-ben és a 74-ben még nincs meg a 234, a 748-ban már megvan: az első részosztandó a "
        "748. Ez 748 tízes, így a hányados egész része kétjegyű lesz.",
        "Hányszor van meg a 234 a 748-ban? Becslés: a 234 helyett 200-zal számolunk, és a 748-ban "
        "a 200 megvan 3-szor. A hányados első jegye 3.",
        "Visszaszorzunk: 3-szor 4 az 12, 18-ig 6, marad 1; 3-szor 3 az 9, meg 1 az 10, 14-ig 4, "
        "marad 1; 3-szor 2 az 6, meg 1 az 7, 7-ig 0. A maradék 46.",
        "Lehozzuk a következő jegyet, a 8-at: az új részosztandó 468.",
        "Hányszor van meg a 234 a 468-ban? Becslés: a 234 helyett 200-zal számolunk, és a 468-ban "
        "a 200 megvan 2-szer. A hányados következő jegye 2.",
        "Visszaszorzunk: 2-szer 4 az 8, 8-ig 0; 2-szer 3 az 6, 6-ig 0; 2-szer 2 az 4, 4-ig 0. A "
        "maradék 0.",
        "Az osztandónak nincs több jegye, és a maradék 0: az osztás maradék nélkül véget ért.",
        "Ellenőrzés: 32 × 234 = 7488.", "Eredmény: 7488:234=32."}},
      {"2:3",
       4,
       {"Feladat: 2:3. Az osztandó 2, az osztó 3; legfeljebb 4 tizedesjegyig számolunk.",
        "A 2-ben a 3 nincs meg, így a hányados első jegye 0, a maradék 2.",
        "Az osztandónak nincs több jegye: egészekre számolva 2:3 = 0, a maradék 2 (ellenőrzés: 0 × "
        "3 + 2 = 2).",
        "A hányadosba tizedesvessző kerül, és a maradék mellé 0-t írunk, mert 2 egész = 20 tized: "
        "20.",
        "A 20-ban a 3 megvan 6-szor, így a hányados 1. tizedesjegye 6. Visszaszorzunk: 6-szor 3 az "
        "18, 20-ig 2. A maradék 2.",
        "A maradék ismét 2: innentől a hányados jegyei ismétlődnek, a hányados végtelen szakaszos "
        "tizedes tört (szakasza: 6).",
        "Ugyanígy: 0-t írunk a maradék mellé, a 20-ban a 3 megvan 6-szor, a maradék 2.",
        "Ugyanígy: 0-t írunk a maradék mellé, a 20-ban a 3 megvan 6-szor, a maradék 2.",
        "Ugyanígy: 0-t írunk a maradék mellé, a 20-ban a 3 megvan 6-szor, a maradék 2.",
        "Megvan a kért 4 tizedesjegy: itt abbahagyjuk, és nem kerekítünk.",
        "Ellenőrzés: 0,6666 × 3 + 0,0002 = 2.",
        "Eredmény: 2:3=0,6666... (4 tizedesjegyig, kerekítés nélkül)."}},
      {"1:7",
       15,
       {"Feladat: 1:7. Az osztandó 1, az osztó 7; legfeljebb 15 tizedesjegyig számolunk.",
        "Az 1-ben a 7 nincs meg, így a hányados első jegye 0, a maradék 1.",
        "Az osztandónak nincs több jegye: egészekre számolva 1:7 = 0, a maradék 1 (ellenőrzés: 0 × "
        "7 + 1 = 1).",
        "A hányadosba tizedesvessző kerül, és a maradék mellé 0-t írunk, mert 1 egész = 10 tized: "
        "10.",
        "A 10-ben a 7 megvan 1-szer, így a hányados 1. tizedesjegye 1. Visszaszorzunk: 1-szer 7 az "
        "7, 10-ig 3. A maradék 3.",
        "A maradék mellé 0-t írunk, mert 3 tized = 30 század: 30.",
        "A 30-ban a 7 megvan 4-szer, így a hányados 2. tizedesjegye 4. Visszaszorzunk: 4-szer 7 az "
        "28, 30-ig 2. A maradék 2.",
        "A maradék mellé 0-t írunk, mert 2 század = 20 ezred: 20.",
        "A 20-ban a 7 megvan 2-szer, így a hányados 3. tizedesjegye 2. Visszaszorzunk: 2-szer 7 az "
        "14, 20-ig 6. A maradék 6.",
        "A maradék mellé 0-t írunk, mert 6 ezred = 60 tízezred: 60.",
        "A 60-ban a 7 megvan 8-szor, így a hányados 4. tizedesjegye 8. Visszaszorzunk: 8-szor 7 az "
        "56, 60-ig 4. A maradék 4.",
        "A maradék mellé 0-t írunk, mert 4 tízezred = 40 százezred: 40.",
        "A 40-ben a 7 megvan 5-ször, így a hányados 5. tizedesjegye 5. Visszaszorzunk: 5-ször 7 az "
        "35, 40-ig 5. A maradék 5.",
        "A maradék mellé 0-t írunk, mert 5 százezred = 50 milliomod: 50.",
        "Az 50-ben a 7 megvan 7-szer, így a hányados 6. tizedesjegye 7. Visszaszorzunk: 7-szer 7 "
        "az 49, 50-ig 1. A maradék 1.",
        "A maradék ismét 1: innentől a hányados jegyei ismétlődnek, a hányados végtelen szakaszos "
        "tizedes tört (szakasza: 142857).",
        "Ugyanígy: 0-t írunk a maradék mellé, a 10-ben a 7 megvan 1-szer, a maradék 3.",
        "Ugyanígy: 0-t írunk a maradék mellé, a 30-ban a 7 megvan 4-szer, a maradék 2.",
        "Ugyanígy: 0-t írunk a maradék mellé, a 20-ban a 7 megvan 2-szer, a maradék 6.",
        "Ugyanígy: 0-t írunk a maradék mellé, a 60-ban a 7 megvan 8-szor, a maradék 4.",
        "Ugyanígy: 0-t írunk a maradék mellé, a 40-ben a 7 megvan 5-ször, a maradék 5.",
        "Ugyanígy: 0-t írunk a maradék mellé, az 50-ben a 7 megvan 7-szer, a maradék 1.",
        "Ugyanígy: 0-t írunk a maradék mellé, a 10-ben a 7 megvan 1-szer, a maradék 3.",
        "Ugyanígy: 0-t írunk a maradék mellé, a 30-ban a 7 megvan 4-szer, a maradék 2.",
        "Ugyanígy: 0-t írunk a maradék mellé, a 20-ban a 7 megvan 2-szer, a maradék 6.",
        "Megvan a kért 15 tizedesjegy: itt abbahagyjuk, és nem kerekítünk.",
        "Ellenőrzés: 0,142857142857142 × 7 + 0,000000000000006 = 1.",
        "Eredmény: 1:7=0,142857142857142... (15 tizedesjegyig, kerekítés nélkül)."}},
      {"1:6",
       15,
       {"Feladat: 1:6. Az osztandó 1, az osztó 6; legfeljebb 15 tizedesjegyig számolunk.",
        "Az 1-ben a 6 nincs meg, így a hányados első jegye 0, a maradék 1.",
        "Az osztandónak nincs több jegye: egészekre számolva 1:6 = 0, a maradék 1 (ellenőrzés: 0 × "
        "6 + 1 = 1).",
        "A hányadosba tizedesvessző kerül, és a maradék mellé 0-t írunk, mert 1 egész = 10 tized: "
        "10.",
        "A 10-ben a 6 megvan 1-szer, így a hányados 1. tizedesjegye 1. Visszaszorzunk: 1-szer 6 az "
        "6, 10-ig 4. A maradék 4.",
        "A maradék mellé 0-t írunk, mert 4 tized = 40 század: 40.",
        "A 40-ben a 6 megvan 6-szor, így a hányados 2. tizedesjegye 6. Visszaszorzunk: 6-szor 6 az "
        "36, 40-ig 4. A maradék 4.",
        "A maradék ismét 4: innentől a hányados jegyei ismétlődnek, a hányados végtelen szakaszos "
        "tizedes tört (szakasza: 6).",
        "Ugyanígy: 0-t írunk a maradék mellé, a 40-ben a 6 megvan 6-szor, a maradék 4.",
        "Ugyanígy: 0-t írunk a maradék mellé, a 40-ben a 6 megvan 6-szor, a maradék 4.",
        "Ugyanígy: 0-t írunk a maradék mellé, a 40-ben a 6 megvan 6-szor, a maradék 4.",
        "Ugyanígy: 0-t írunk a maradék mellé, a 40-ben a 6 megvan 6-szor, a maradék 4.",
        "Ugyanígy: 0-t írunk a maradék mellé, a 40-ben a 6 megvan 6-szor, a maradék 4.",
        "Ugyanígy: 0-t írunk a maradék mellé, a 40-ben a 6 megvan 6-szor, a maradék 4.",
        "Ugyanígy: 0-t írunk a maradék mellé, a 40-ben a 6 megvan 6-szor, a maradék 4.",
        "Ugyanígy: 0-t írunk a maradék mellé, a 40-ben a 6 megvan 6-szor, a maradék 4.",
        "Ugyanígy: 0-t írunk a maradék mellé, a 40-ben a 6 megvan 6-szor, a maradék 4.",
        "Ugyanígy: 0-t írunk a maradék mellé, a 40-ben a 6 megvan 6-szor, a maradék 4.",
        "Ugyanígy: 0-t írunk a maradék mellé, a 40-ben a 6 megvan 6-szor, a maradék 4.",
        "Ugyanígy: 0-t írunk a maradék mellé, a 40-ben a 6 megvan 6-szor, a maradék 4.",
        "Ugyanígy: 0-t írunk a maradék mellé, a 40-ben a 6 megvan 6-szor, a maradék 4.",
        "Megvan a kért 15 tizedesjegy: itt abbahagyjuk, és nem kerekítünk.",
        "Ellenőrzés: 0,166666666666666 × 6 + 0,000000000000004 = 1.",
        "Eredmény: 1:6=0,166666666666666... (15 tizedesjegyig, kerekítés nélkül)."}},
      {"12,6:3",
       15,
       {"Feladat: 12,6:3. Az osztandó 12,6, az osztó 3; legfeljebb 15 tizedesjegyig számolunk.",
        "Az 1-ben még nincs meg a 3, a 12-ben már megvan: az első részosztandó az osztandó egész "
        "része, a 12. A hányados egész része egyjegyű lesz.",
        "A 12-ben a 3 megvan 4-szer, így a hányados első jegye 4. Visszaszorzunk: 4-szer 3 az 12, "
        "12-ig 0. A maradék 0.",
        "Az osztandó tizedesvesszőjéhez értünk: a hányadosba is tizedesvessző kerül.",
        "Lehozzuk a következő jegyet, a 6-ot; mivel a maradék 0 volt, az új részosztandó maga a 6.",
        "A 6-ban a 3 megvan 2-szer, így a hányados 1. tizedesjegye 2. Visszaszorzunk: 2-szer 3 az "
        "6, 6-ig 0. A maradék 0.",
        "Az osztandónak nincs több jegye, és a maradék 0: az osztás maradék nélkül véget ért.",
        "Ellenőrzés: 4,2 × 3 = 12,6.", "Eredmény: 12,6:3=4,2."}},
      {"1,5:3",
       15,
       {"Feladat: 1,5:3. Az osztandó 1,5, az osztó 3; legfeljebb 15 tizedesjegyig számolunk.",
        "Az 1 egészben a 3 nincs meg: a hányadosba 0 egész kerül, a maradék 1.",
        "Az osztandó tizedesvesszőjéhez értünk: a hányadosba is tizedesvessző kerül.",
        "Lehozzuk a következő jegyet, az 5-öt: az új részosztandó 15.",
        "A 15-ben a 3 megvan 5-ször, így a hányados 1. tizedesjegye 5. Visszaszorzunk: 5-ször 3 az "
        "15, 15-ig 0. A maradék 0.",
        "Az osztandónak nincs több jegye, és a maradék 0: az osztás maradék nélkül véget ért.",
        "Ellenőrzés: 0,5 × 3 = 1,5.", "Eredmény: 1,5:3=0,5."}},
  };
}

// Runs every row through the same comparison as the five separate tests above, so another division
// can be covered by adding a row to the table alone. Because the full text is compared, a
// deliberate change of wording in the step sentences has to be carried into each row that contains
// it, and into those five tests as well.
TEST(StepsSchoolDivisions, ToldWhole) {
  // The table is built once for the loop. The range-for keeps the returned vector alive until the
  // loop ends, so the reference c stays valid in the body. That holds because the vector itself is
  // the range; looping over a part reached through a reference into a temporary would not, in
  // general, have the same guarantee before C++23.
  for (const SchoolCase& c : SchoolCases()) {
    // All rows are compared by one statement, so its position in the source cannot show which
    // division failed. The trace adds a label such as "1:7 at 15" to a failure reported during
    // this pass, and it is dropped when the pass ends, so the next row starts with its own.
    SCOPED_TRACE(c.line + " at " + std::to_string(c.places));
    // The two lists must agree in length, order and text, so a missing, extra or swapped sentence
    // fails just as a wrong ending does. Only the expected side is converted here, because the
    // told sentences already come in that encoding; without the conversion the accented letters
    // would not match. EXPECT_EQ rather than ASSERT_EQ lets the remaining rows run after a
    // mismatch, so one run shows which divisions a change in wording touches.
    EXPECT_EQ(Texts(Told(c.line, c.places)), Cp852(c.told));
  }
}

}  // namespace
}  // namespace longdiv::steps
