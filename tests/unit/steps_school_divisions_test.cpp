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

// One division with its limit and the complete text expected for it. The sentences must match to
// the letter, so they also pin the Hungarian endings and articles inside real sentences: "Az 5-ben
// az 5 megvan 1-szer" in 50:5, "5-ször" but "3-szor" and "2-szer" elsewhere. Changing the wording
// of one kind of sentence means changing it in every case that tells it. When adding a case, work
// out the digits and remainders by hand and not from the program's output, or the test would only
// confirm what the code already says.
struct SchoolCase {
  // The division as typed, with ":" as the sign and a comma for decimals. Its shape decides how
  // the telling starts. A one-digit dividend such as 3:4 gets no sentence about where to begin. In
  // 945:7 the first digit is enough, in 7488:234 the digits 7 and 74 are too small and 748 is the
  // start, and in 172:19 the whole dividend is needed. With a decimal dividend the whole part is
  // named instead, as in 12,6:3; in 1,5:3 even that is too small, so the first quotient digit is
  // 0.
  std::string line;
  // The most decimals to work out, a limit and not a target. 3:4 with a limit of 3 stops at 0,75
  // because the remainder becomes 0 after two digits, and its result carries no dots. 172:19 with
  // a limit of 2 still has remainder 5 after 9,05, so the telling says that it stops there without
  // rounding, and the result ends in "..." with the number of places. 2:3 at 4 places shows the
  // cut plainly: 0,6666, not 0,6667. The first sentence names the limit too, so changing this
  // number changes the text.
  int places;
  // Sentences in the order told: the task, where to begin if there is a choice, the steps, the way
  // it ends, the check and the result. Neighbouring string literals without a comma between them
  // join into one sentence, and a comma starts the next. A lost comma therefore merges two
  // sentences silently and still compiles, and the blank at the end of a split literal is part of
  // the text. Each digit takes one sentence, whether the divisor fits or not; bringing down a
  // digit or writing a 0 beside the remainder takes a sentence of its own.
  Lines told;  // every sentence
};

// The divisions of the school year, told whole.
std::vector<SchoolCase> SchoolCases() {
  // Repetition is told once, when a remainder returns while zeros are being added. In 1:7 the
  // remainders run 1, 3, 2, 6, 4, 5 and then 1 again, so the period is 142857; the later returns
  // within the 15 places stay silent. In 1:6 they run 1, 4, 4, so the period is 6 and leaves out
  // the leading 1. In 100:3 the remainder 1 already repeats among the whole digits, but nothing is
  // said there, because the digits still to come from the dividend decide what follows. Only the
  // return after the comma counts.
  return {
      {"172:19",
       2,
       {"Feladat: 172:19. Az osztandó 172, az osztó 19; legfeljebb 2 tizedesjegyig számolunk.",
        "Az 1-ben és a 17-ben még nincs meg a 19, a 172-ben már megvan: az egész osztandóval "
        "kezdünk.",
        "A 172-ben a 19 megvan 9-szer, így a hányados első jegye 9. Visszaszorzunk: 9-szer 19 az "
        "171, a maradék 172 - 171 = 1.",
        "Az osztandónak nincs több jegye: egészekre számolva 172:19 = 9, a maradék 1 (ellenőrzés: "
        "9 × 19 + 1 = 172).",
        "A hányadosba tizedesvessző kerül, és a maradék mellé 0-t írunk, mert 1 egész = 10 tized: "
        "10.",
        "A 10-ben a 19 nincs meg, így a hányados következő jegye 0, a maradék 10.",
        "A maradék mellé 0-t írunk: 100.",
        "A 100-ban a 19 megvan 5-ször, így a hányados következő jegye 5. Visszaszorzunk: 5-ször 19 "
        "az 95, a maradék 100 - 95 = 5.",
        "Megvan a kért 2 tizedesjegy: itt megállunk; a további jegyeket nem számoljuk ki, és nem "
        "kerekítünk.",
        "Ellenőrzés: 9,05 × 19 + 0,05 = 172.",
        "Eredmény: 172:19=9,05... (2 tizedesjegyig, kerekítés nélkül)."}},
      {"945:7",
       15,
       {"Feladat: 945:7. Az osztandó 945, az osztó 7; legfeljebb 15 tizedesjegyig számolunk.",
        "Az osztandó első jegyében, a 9-ben már megvan a 7: ezzel kezdünk.",
        "A 9-ben a 7 megvan 1-szer, így a hányados első jegye 1. Visszaszorzunk: 1-szer 7 az 7, a "
        "maradék 9 - 7 = 2.",
        "Lehozzuk az osztandó következő jegyét (4) a maradék mellé: a következő részosztandó 24.",
        "A 24-ben a 7 megvan 3-szor, így a hányados következő jegye 3. Visszaszorzunk: 3-szor 7 az "
        "21, a maradék 24 - 21 = 3.",
        "Lehozzuk az osztandó következő jegyét (5) a maradék mellé: a következő részosztandó 35.",
        "A 35-ben a 7 megvan 5-ször, így a hányados következő jegye 5. Visszaszorzunk: 5-ször 7 az "
        "35, a maradék 35 - 35 = 0.",
        "Az osztandónak nincs több jegye, és a maradék 0: az osztás maradék nélkül véget ért.",
        "Ellenőrzés: 135 × 7 = 945.", "Eredmény: 945:7=135."}},
      {"1000:8",
       15,
       {"Feladat: 1000:8. Az osztandó 1000, az osztó 8; legfeljebb 15 tizedesjegyig számolunk.",
        "Az 1-ben még nincs meg a 8, a 10-ben már megvan: az osztandó első 2 jegyével kezdünk.",
        "A 10-ben a 8 megvan 1-szer, így a hányados első jegye 1. Visszaszorzunk: 1-szer 8 az 8, a "
        "maradék 10 - 8 = 2.",
        "Lehozzuk az osztandó következő jegyét (0) a maradék mellé: a következő részosztandó 20.",
        "A 20-ban a 8 megvan 2-szer, így a hányados következő jegye 2. Visszaszorzunk: 2-szer 8 az "
        "16, a maradék 20 - 16 = 4.",
        "Lehozzuk az osztandó következő jegyét (0) a maradék mellé: a következő részosztandó 40.",
        "A 40-ben a 8 megvan 5-ször, így a hányados következő jegye 5. Visszaszorzunk: 5-ször 8 az "
        "40, a maradék 40 - 40 = 0.",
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
        "A 30-ban a 4 megvan 7-szer, így a hányados következő jegye 7. Visszaszorzunk: 7-szer 4 az "
        "28, a maradék 30 - 28 = 2.",
        "A maradék mellé 0-t írunk: 20.",
        "A 20-ban a 4 megvan 5-ször, így a hányados következő jegye 5. Visszaszorzunk: 5-ször 4 az "
        "20, a maradék 20 - 20 = 0.",
        "A maradék 0: az osztás véget ért.", "Ellenőrzés: 0,75 × 4 = 3.", "Eredmény: 3:4=0,75."}},
      {"12345:12",
       15,
       {"Feladat: 12345:12. Az osztandó 12345, az osztó 12; legfeljebb 15 tizedesjegyig számolunk.",
        "Az 1-ben még nincs meg a 12, a 12-ben már megvan: az osztandó első 2 jegyével kezdünk.",
        "A 12-ben a 12 megvan 1-szer, így a hányados első jegye 1. Visszaszorzunk: 1-szer 12 az "
        "12, a maradék 12 - 12 = 0.",
        "Lehozzuk az osztandó következő jegyét (3) a maradék mellé: a következő részosztandó 3.",
        "A 3-ban a 12 nincs meg, így a hányados következő jegye 0, a maradék 3.",
        "Lehozzuk az osztandó következő jegyét (4) a maradék mellé: a következő részosztandó 34.",
        "A 34-ben a 12 megvan 2-szer, így a hányados következő jegye 2. Visszaszorzunk: 2-szer 12 "
        "az 24, a maradék 34 - 24 = 10.",
        "Lehozzuk az osztandó következő jegyét (5) a maradék mellé: a következő részosztandó 105.",
        "A 105-ben a 12 megvan 8-szor, így a hányados következő jegye 8. Visszaszorzunk: 8-szor 12 "
        "az 96, a maradék 105 - 96 = 9.",
        "Az osztandónak nincs több jegye: egészekre számolva 12345:12 = 1028, a maradék 9 "
        "(ellenőrzés: 1028 × 12 + 9 = 12345).",
        "A hányadosba tizedesvessző kerül, és a maradék mellé 0-t írunk, mert 9 egész = 90 tized: "
        "90.",
        "A 90-ben a 12 megvan 7-szer, így a hányados következő jegye 7. Visszaszorzunk: 7-szer 12 "
        "az 84, a maradék 90 - 84 = 6.",
        "A maradék mellé 0-t írunk: 60.",
        "A 60-ban a 12 megvan 5-ször, így a hányados következő jegye 5. Visszaszorzunk: 5-ször 12 "
        "az 60, a maradék 60 - 60 = 0.",
        "A maradék 0: az osztás véget ért.", "Ellenőrzés: 1028,75 × 12 = 12345.",
        "Eredmény: 12345:12=1028,75."}},
      {"50:5",
       15,
       {"Feladat: 50:5. Az osztandó 50, az osztó 5; legfeljebb 15 tizedesjegyig számolunk.",
        "Az osztandó első jegyében, az 5-ben már megvan az 5: ezzel kezdünk.",
        "Az 5-ben az 5 megvan 1-szer, így a hányados első jegye 1. Visszaszorzunk: 1-szer 5 az 5, "
        "a maradék 5 - 5 = 0.",
        "Lehozzuk az osztandó következő jegyét (0) a maradék mellé: a következő részosztandó 0.",
        "A 0-ban az 5 nincs meg, így a hányados következő jegye 0, a maradék 0.",
        "Az osztandónak nincs több jegye, és a maradék 0: az osztás maradék nélkül véget ért.",
        "Ellenőrzés: 10 × 5 = 50.", "Eredmény: 50:5=10."}},
      {"7:7",
       15,
       {"Feladat: 7:7. Az osztandó 7, az osztó 7; legfeljebb 15 tizedesjegyig számolunk.",
        "A 7-ben a 7 megvan 1-szer, így a hányados első jegye 1. Visszaszorzunk: 1-szer 7 az 7, a "
        "maradék 7 - 7 = 0.",
        "Az osztandónak nincs több jegye, és a maradék 0: az osztás maradék nélkül véget ért.",
        "Ellenőrzés: 1 × 7 = 7.", "Eredmény: 7:7=1."}},
      {"0:5",
       15,
       {"Feladat: 0:5. Az osztandó 0, az osztó 5; legfeljebb 15 tizedesjegyig számolunk.",
        "A 0-ban az 5 nincs meg, így a hányados első jegye 0, a maradék 0.",
        "Az osztandónak nincs több jegye, és a maradék 0: az osztás maradék nélkül véget ért.",
        "Ellenőrzés: 0 × 5 = 0.", "Eredmény: 0:5=0."}},
      {"100:3",
       2,
       {"Feladat: 100:3. Az osztandó 100, az osztó 3; legfeljebb 2 tizedesjegyig számolunk.",
        "Az 1-ben még nincs meg a 3, a 10-ben már megvan: az osztandó első 2 jegyével kezdünk.",
        "A 10-ben a 3 megvan 3-szor, így a hányados első jegye 3. Visszaszorzunk: 3-szor 3 az 9, a "
        "maradék 10 - 9 = 1.",
        "Lehozzuk az osztandó következő jegyét (0) a maradék mellé: a következő részosztandó 10.",
        "A 10-ben a 3 megvan 3-szor, így a hányados következő jegye 3. Visszaszorzunk: 3-szor 3 az "
        "9, a maradék 10 - 9 = 1.",
        "Az osztandónak nincs több jegye: egészekre számolva 100:3 = 33, a maradék 1 (ellenőrzés: "
        "33 × 3 + 1 = 100).",
        "A hányadosba tizedesvessző kerül, és a maradék mellé 0-t írunk, mert 1 egész = 10 tized: "
        "10.",
        "A 10-ben a 3 megvan 3-szor, így a hányados következő jegye 3. Visszaszorzunk: 3-szor 3 az "
        "9, a maradék 10 - 9 = 1.",
        "A maradék ismét 1: innentől a hányados jegyei ismétlődnek, a hányados végtelen szakaszos "
        "tizedes tört (szakasza: 3).",
        "A maradék mellé 0-t írunk: 10.",
        "A 10-ben a 3 megvan 3-szor, így a hányados következő jegye 3. Visszaszorzunk: 3-szor 3 az "
        "9, a maradék 10 - 9 = 1.",
        "Megvan a kért 2 tizedesjegy: itt megállunk; a további jegyeket nem számoljuk ki, és nem "
        "kerekítünk.",
        "Ellenőrzés: 33,33 × 3 + 0,01 = 100.",
        "Eredmény: 100:3=33,33... (2 tizedesjegyig, kerekítés nélkül)."}},
      {"7488:234",
       15,
       {"Feladat: 7488:234. Az osztandó 7488, az osztó 234; legfeljebb 15 tizedesjegyig számolunk.",
        "A 7-ben és a 74-ben még nincs meg a 234, a 748-ban már megvan: az osztandó első 3 "
        "jegyével kezdünk.",
        "A 748-ban a 234 megvan 3-szor, így a hányados első jegye 3. Visszaszorzunk: 3-szor 234 az "
        "702, a maradék 748 - 702 = 46.",
        "Lehozzuk az osztandó következő jegyét (8) a maradék mellé: a következő részosztandó 468.",
        "A 468-ban a 234 megvan 2-szer, így a hányados következő jegye 2. Visszaszorzunk: 2-szer "
        "234 az 468, a maradék 468 - 468 = 0.",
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
        "A 20-ban a 3 megvan 6-szor, így a hányados következő jegye 6. Visszaszorzunk: 6-szor 3 az "
        "18, a maradék 20 - 18 = 2.",
        "A maradék ismét 2: innentől a hányados jegyei ismétlődnek, a hányados végtelen szakaszos "
        "tizedes tört (szakasza: 6).",
        "A maradék mellé 0-t írunk: 20.",
        "A 20-ban a 3 megvan 6-szor, így a hányados következő jegye 6. Visszaszorzunk: 6-szor 3 az "
        "18, a maradék 20 - 18 = 2.",
        "A maradék mellé 0-t írunk: 20.",
        "A 20-ban a 3 megvan 6-szor, így a hányados következő jegye 6. Visszaszorzunk: 6-szor 3 az "
        "18, a maradék 20 - 18 = 2.",
        "A maradék mellé 0-t írunk: 20.",
        "A 20-ban a 3 megvan 6-szor, így a hányados következő jegye 6. Visszaszorzunk: 6-szor 3 az "
        "18, a maradék 20 - 18 = 2.",
        "Megvan a kért 4 tizedesjegy: itt megállunk; a további jegyeket nem számoljuk ki, és nem "
        "kerekítünk.",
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
        "A 10-ben a 7 megvan 1-szer, így a hányados következő jegye 1. Visszaszorzunk: 1-szer 7 az "
        "7, a maradék 10 - 7 = 3.",
        "A maradék mellé 0-t írunk: 30.",
        "A 30-ban a 7 megvan 4-szer, így a hányados következő jegye 4. Visszaszorzunk: 4-szer 7 az "
        "28, a maradék 30 - 28 = 2.",
        "A maradék mellé 0-t írunk: 20.",
        "A 20-ban a 7 megvan 2-szer, így a hányados következő jegye 2. Visszaszorzunk: 2-szer 7 az "
        "14, a maradék 20 - 14 = 6.",
        "A maradék mellé 0-t írunk: 60.",
        "A 60-ban a 7 megvan 8-szor, így a hányados következő jegye 8. Visszaszorzunk: 8-szor 7 az "
        "56, a maradék 60 - 56 = 4.",
        "A maradék mellé 0-t írunk: 40.",
        "A 40-ben a 7 megvan 5-ször, így a hányados következő jegye 5. Visszaszorzunk: 5-ször 7 az "
        "35, a maradék 40 - 35 = 5.",
        "A maradék mellé 0-t írunk: 50.",
        "Az 50-ben a 7 megvan 7-szer, így a hányados következő jegye 7. Visszaszorzunk: 7-szer 7 "
        "az 49, a maradék 50 - 49 = 1.",
        "A maradék ismét 1: innentől a hányados jegyei ismétlődnek, a hányados végtelen szakaszos "
        "tizedes tört (szakasza: 142857).",
        "A maradék mellé 0-t írunk: 10.",
        "A 10-ben a 7 megvan 1-szer, így a hányados következő jegye 1. Visszaszorzunk: 1-szer 7 az "
        "7, a maradék 10 - 7 = 3.",
        "A maradék mellé 0-t írunk: 30.",
        "A 30-ban a 7 megvan 4-szer, így a hányados következő jegye 4. Visszaszorzunk: 4-szer 7 az "
        "28, a maradék 30 - 28 = 2.",
        "A maradék mellé 0-t írunk: 20.",
        "A 20-ban a 7 megvan 2-szer, így a hányados következő jegye 2. Visszaszorzunk: 2-szer 7 az "
        "14, a maradék 20 - 14 = 6.",
        "A maradék mellé 0-t írunk: 60.",
        "A 60-ban a 7 megvan 8-szor, így a hányados következő jegye 8. Visszaszorzunk: 8-szor 7 az "
        "56, a maradék 60 - 56 = 4.",
        "A maradék mellé 0-t írunk: 40.",
        "A 40-ben a 7 megvan 5-ször, így a hányados következő jegye 5. Visszaszorzunk: 5-ször 7 az "
        "35, a maradék 40 - 35 = 5.",
        "A maradék mellé 0-t írunk: 50.",
        "Az 50-ben a 7 megvan 7-szer, így a hányados következő jegye 7. Visszaszorzunk: 7-szer 7 "
        "az 49, a maradék 50 - 49 = 1.",
        "A maradék mellé 0-t írunk: 10.",
        "A 10-ben a 7 megvan 1-szer, így a hányados következő jegye 1. Visszaszorzunk: 1-szer 7 az "
        "7, a maradék 10 - 7 = 3.",
        "A maradék mellé 0-t írunk: 30.",
        "A 30-ban a 7 megvan 4-szer, így a hányados következő jegye 4. Visszaszorzunk: 4-szer 7 az "
        "28, a maradék 30 - 28 = 2.",
        "A maradék mellé 0-t írunk: 20.",
        "A 20-ban a 7 megvan 2-szer, így a hányados következő jegye 2. Visszaszorzunk: 2-szer 7 az "
        "14, a maradék 20 - 14 = 6.",
        "Megvan a kért 15 tizedesjegy: itt megállunk; a további jegyeket nem számoljuk ki, és nem "
        "kerekítünk.",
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
        "A 10-ben a 6 megvan 1-szer, így a hányados következő jegye 1. Visszaszorzunk: 1-szer 6 az "
        "6, a maradék 10 - 6 = 4.",
        "A maradék mellé 0-t írunk: 40.",
        "A 40-ben a 6 megvan 6-szor, így a hányados következő jegye 6. Visszaszorzunk: 6-szor 6 az "
        "36, a maradék 40 - 36 = 4.",
        "A maradék ismét 4: innentől a hányados jegyei ismétlődnek, a hányados végtelen szakaszos "
        "tizedes tört (szakasza: 6).",
        "A maradék mellé 0-t írunk: 40.",
        "A 40-ben a 6 megvan 6-szor, így a hányados következő jegye 6. Visszaszorzunk: 6-szor 6 az "
        "36, a maradék 40 - 36 = 4.",
        "A maradék mellé 0-t írunk: 40.",
        "A 40-ben a 6 megvan 6-szor, így a hányados következő jegye 6. Visszaszorzunk: 6-szor 6 az "
        "36, a maradék 40 - 36 = 4.",
        "A maradék mellé 0-t írunk: 40.",
        "A 40-ben a 6 megvan 6-szor, így a hányados következő jegye 6. Visszaszorzunk: 6-szor 6 az "
        "36, a maradék 40 - 36 = 4.",
        "A maradék mellé 0-t írunk: 40.",
        "A 40-ben a 6 megvan 6-szor, így a hányados következő jegye 6. Visszaszorzunk: 6-szor 6 az "
        "36, a maradék 40 - 36 = 4.",
        "A maradék mellé 0-t írunk: 40.",
        "A 40-ben a 6 megvan 6-szor, így a hányados következő jegye 6. Visszaszorzunk: 6-szor 6 az "
        "36, a maradék 40 - 36 = 4.",
        "A maradék mellé 0-t írunk: 40.",
        "A 40-ben a 6 megvan 6-szor, így a hányados következő jegye 6. Visszaszorzunk: 6-szor 6 az "
        "36, a maradék 40 - 36 = 4.",
        "A maradék mellé 0-t írunk: 40.",
        "A 40-ben a 6 megvan 6-szor, így a hányados következő jegye 6. Visszaszorzunk: 6-szor 6 az "
        "36, a maradék 40 - 36 = 4.",
        "A maradék mellé 0-t írunk: 40.",
        "A 40-ben a 6 megvan 6-szor, így a hányados következő jegye 6. Visszaszorzunk: 6-szor 6 az "
        "36, a maradék 40 - 36 = 4.",
        "A maradék mellé 0-t írunk: 40.",
        "A 40-ben a 6 megvan 6-szor, így a hányados következő jegye 6. Visszaszorzunk: 6-szor 6 az "
        "36, a maradék 40 - 36 = 4.",
        "A maradék mellé 0-t írunk: 40.",
        "A 40-ben a 6 megvan 6-szor, így a hányados következő jegye 6. Visszaszorzunk: 6-szor 6 az "
        "36, a maradék 40 - 36 = 4.",
        "A maradék mellé 0-t írunk: 40.",
        "A 40-ben a 6 megvan 6-szor, így a hányados következő jegye 6. Visszaszorzunk: 6-szor 6 az "
        "36, a maradék 40 - 36 = 4.",
        "A maradék mellé 0-t írunk: 40.",
        "A 40-ben a 6 megvan 6-szor, így a hányados következő jegye 6. Visszaszorzunk: 6-szor 6 az "
        "36, a maradék 40 - 36 = 4.",
        "A maradék mellé 0-t írunk: 40.",
        "A 40-ben a 6 megvan 6-szor, így a hányados következő jegye 6. Visszaszorzunk: 6-szor 6 az "
        "36, a maradék 40 - 36 = 4.",
        "Megvan a kért 15 tizedesjegy: itt megállunk; a további jegyeket nem számoljuk ki, és nem "
        "kerekítünk.",
        "Ellenőrzés: 0,166666666666666 × 6 + 0,000000000000004 = 1.",
        "Eredmény: 1:6=0,166666666666666... (15 tizedesjegyig, kerekítés nélkül)."}},
      // Decimal dividends: the comma reached goes into the quotient.
      {"12,6:3",
       15,
       {"Feladat: 12,6:3. Az osztandó 12,6, az osztó 3; legfeljebb 15 tizedesjegyig számolunk.",
        "Az 1-ben még nincs meg a 3, a 12-ben már megvan: az osztandó egész részével kezdünk.",
        "A 12-ben a 3 megvan 4-szer, így a hányados első jegye 4. Visszaszorzunk: 4-szer 3 az 12, "
        "a maradék 12 - 12 = 0.",
        "Az osztandó tizedesvesszőjéhez értünk: a hányadosba is tizedesvessző kerül.",
        "Lehozzuk az osztandó következő jegyét (6) a maradék mellé: a következő részosztandó 6.",
        "A 6-ban a 3 megvan 2-szer, így a hányados következő jegye 2. Visszaszorzunk: 2-szer 3 az "
        "6, "
        "a maradék 6 - 6 = 0.",
        "Az osztandónak nincs több jegye, és a maradék 0: az osztás maradék nélkül véget ért.",
        "Ellenőrzés: 4,2 × 3 = 12,6.", "Eredmény: 12,6:3=4,2."}},
      {"1,5:3",
       15,
       {"Feladat: 1,5:3. Az osztandó 1,5, az osztó 3; legfeljebb 15 tizedesjegyig számolunk.",
        "A 3 nagyobb az 1-nél, ezért az osztandó egész részével kezdünk.",
        "Az 1-ben a 3 nincs meg, így a hányados első jegye 0, a maradék 1.",
        "Az osztandó tizedesvesszőjéhez értünk: a hányadosba is tizedesvessző kerül.",
        "Lehozzuk az osztandó következő jegyét (5) a maradék mellé: a következő részosztandó 15.",
        "A 15-ben a 3 megvan 5-ször, így a hányados következő jegye 5. Visszaszorzunk: 5-ször 3 az "
        "15, a maradék 15 - 15 = 0.",
        "Az osztandónak nincs több jegye, és a maradék 0: az osztás maradék nélkül véget ért.",
        "Ellenőrzés: 0,5 × 3 = 1,5.", "Eredmény: 1,5:3=0,5."}},
  };
}

// The check sentence must balance exactly. When decimals are cut off, the last remainder is scaled
// down by the number of places: 172:19 at 2 places leaves 5, which counts as 0,05, and 9,05 × 19 =
// 171,95 plus 0,05 gives 172. For 1:7 at 15 places the remainder is 6, so the added part has its 6
// in the fifteenth place. When the remainder is 0 nothing is added, as in 0,75 × 4 = 3. Where the
// whole digits leave a remainder, a first check in whole numbers comes before the comma, such as 9
// × 19 + 1 = 172.
TEST(StepsSchoolDivisions, ToldWhole) {
  // The vector returned by the call lives until the loop ends, so the reference to each case stays
  // valid. The cases also cover zeros that are easy to lose. In 12345:12 the remainder 0 with a 3
  // brought down makes 3, not 03, and the 12 does not fit, so a 0 must still go into the quotient:
  // 1028, not 128. In 50:5 the final 0 brought down beside remainder 0 gives the last digit of 10.
  // In 0:5 the single step yields 0 and the division ends with no decimals.
  for (const SchoolCase& c : SchoolCases()) {
    // Adds a note such as "172:19 at 2" to a failure inside this pass of the loop. The places
    // belong in it because the same line told with another limit gives other sentences. The note
    // goes away at the end of each pass, so it cannot name the wrong case.
    SCOPED_TRACE(c.line + " at " + std::to_string(c.places));
    // Compares the whole lists, so a missing, extra or misplaced sentence fails just as a wrong
    // word does. The expected text is converted to code page 852 first, since the told sentences
    // are held in it; without that every accented letter and the "×" would differ. EXPECT lets the
    // remaining cases run after a failure. Two endings look alike but must stay distinct: 945:7
    // reaches remainder 0 with the dividend's own digits and says that these have run out, while
    // 3:4 reaches it among the added zeros and says only that the remainder is 0.
    EXPECT_EQ(Texts(Told(c.line, c.places)), Cp852(c.told));
  }
}

}  // namespace
}  // namespace longdiv::steps
