// The steps of worked divisions as the sentences tell them, and the cells of
// the final screen that each sentence points at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/long_division.h"
#include "steps/sentences.h"
#include "steps/step_recorder.h"
#include "support/calc_run.h"
#include "support/cp852.h"

namespace longdiv::steps {
namespace {

using Lines = std::vector<std::string>;

// Types the line at the prompt (after the places dialog where places is
// not 15) with a recorder attached, and tells what it heard.
std::vector<Sentence> Told(const std::string& line, int places = 15) {
  StepRecorder recorder;
  SetDivisionListener(&recorder);
  testing::CalcRun run;
  if (places != 15) run.device.QueueText("T\r" + std::to_string(places) + "\r");
  run.device.QueueText(line + "\r");
  run.Run();
  SetDivisionListener(nullptr);
  return TellSteps(recorder.Heard());
}

Lines Texts(const std::vector<Sentence>& sentences) {
  Lines texts;
  for (const Sentence& s : sentences) texts.push_back(s.text);
  return texts;
}

Lines Cp852(const Lines& utf8) {
  Lines lines;
  for (const std::string& line : utf8) lines.push_back(testing::Cp852(line));
  return lines;
}

struct SentencesCase {
  std::string line;
  int places;
  Lines head;  // the first sentences
  Lines tail;  // the last ones; empty where head is all of them
  std::size_t count;
};

std::vector<SentencesCase> Cases() {
  const std::string sevens(124, '7');
  return {
      {"172:19",
       2,
       {"172:19: az osztandó 172, az osztó 19; a kért tizedesjegyek száma 2.",
        "Az osztandó első 3 jegyét vesszük, mert ebben van meg először az osztó: 172.",
        "172-ben a 19 megvan 9-szer: 9 × 19 = 171, a maradék 1.",
        "Elfogytak az osztandó jegyei: a hányadosba tizedesvessző kerül, a maradék mellé 0-t "
        "írunk: 10.",
        "10-ben a 19 megvan 0-szor, a maradék 10.", "A maradék mellé 0-t írunk: 100.",
        "100-ban a 19 megvan 5-ször: 5 × 19 = 95, a maradék 5.",
        "Megvan a kért 2 tizedesjegy: itt megállunk, a többi jegyet levágjuk, nem kerekítünk.",
        "Eredmény: 172:19=9,05"},
       {},
       9},
      {"1:7",
       15,
       {"1:7: az osztandó 1, az osztó 7; a kért tizedesjegyek száma 15.",
        "1-ben a 7 megvan 0-szor, a maradék 1.",
        "Elfogytak az osztandó jegyei: a hányadosba tizedesvessző kerül, a maradék mellé 0-t "
        "írunk: 10.",
        "10-ben a 7 megvan 1-szer: 1 × 7 = 7, a maradék 3.", "A maradék mellé 0-t írunk: 30."},
       {"20-ban a 7 megvan 2-szer: 2 × 7 = 14, a maradék 6.",
        "Megvan a kért 15 tizedesjegy: itt megállunk, a többi jegyet levágjuk, nem kerekítünk.",
        "Eredmény: 1:7=0,142857142857142"},
       1 + 16 * 2 + 1},
      {"1900:19",
       15,
       {"1900:19: az osztandó 1900, az osztó 19; a kért tizedesjegyek száma 15.",
        "Az osztandó első 2 jegyét vesszük, mert ebben van meg először az osztó: 19.",
        "19-ben a 19 megvan 1-szer: 1 × 19 = 19, a maradék 0.",
        "Lehozzuk az osztandó következő jegyét (0): a következő részosztandó 0.",
        "0-ban a 19 megvan 0-szor, a maradék 0.",
        "Lehozzuk az osztandó következő jegyét (0): a következő részosztandó 0.",
        "0-ban a 19 megvan 0-szor, a maradék 0.",
        "Elfogytak az osztandó jegyei, és a maradék 0: az osztás maradék nélkül véget ért.",
        "Eredmény: 1900:19=100"},
       {},
       9},
      // Longer than 32 bits: each step reads only its own partial dividend.
      {"1234567890123:7",
       15,
       {"1234567890123:7: az osztandó 1234567890123, az osztó 7; a kért tizedesjegyek száma 15.",
        "Az osztandó első 2 jegyét vesszük, mert ebben van meg először az osztó: 12.",
        "12-ben a 7 megvan 1-szer: 1 × 7 = 7, a maradék 5.",
        "Lehozzuk az osztandó következő jegyét (3): a következő részosztandó 53."},
       {"A maradék mellé 0-t írunk: 20.", "20-ban a 7 megvan 2-szer: 2 × 7 = 14, a maradék 6.",
        "Megvan a kért 15 tizedesjegy: itt megállunk, a többi jegyet levágjuk, nem kerekítünk.",
        "Eredmény: 1234567890123:7=176366841446,142857142857142"},
       2 + 27 * 2 + 1},
      {"-172:19",
       15,
       {"-172:19: az osztandó -172, az osztó 19; a kért tizedesjegyek száma 15.",
        "Az osztó az osztandó egyik elejében sincs meg, ezért az egészet vesszük: -172.",
        "-172-ben a 19 megvan -9-szer: -9 × 19 = -171, a maradék -1.",
        "Elfogytak az osztandó jegyei; a maradék (-1) nem pozitív, ezért itt megállunk.",
        "Eredmény: -172:19=-9"},
       {},
       5},
      // Letters are brought down as they stand and read as 0.
      {"12ab:5",
       15,
       {"12ab:5: az osztandó 12ab, az osztó 5; a kért tizedesjegyek száma 15.",
        "Az osztandó első 2 jegyét vesszük, mert ebben van meg először az osztó: 12.",
        "12-ben az 5 megvan 2-szer: 2 × 5 = 10, a maradék 2.",
        "Lehozzuk az osztandó következő jegyét (a): a következő részosztandó 0.",
        "0-ban az 5 megvan 0-szor, a maradék 0.",
        "Lehozzuk az osztandó következő jegyét (b): a következő részosztandó 0.",
        "0-ban az 5 megvan 0-szor, a maradék 0.",
        "Elfogytak az osztandó jegyei, és a maradék 0: az osztás maradék nélkül véget ért.",
        "Eredmény: 12ab:5=200"},
       {},
       9},
      // Partial dividends beyond 16 bits are told with the values used.
      {"1:32767",
       15,
       {"1:32767: az osztandó 1, az osztó 32767; a kért tizedesjegyek száma 15.",
        "1-ben a 32767 megvan 0-szor, a maradék 1."},
       {"Eredmény: 1:32767=0,000030518509475"},
       1 + 16 * 2 + 1},
      {"10000:32767",
       1,
       {"10000:32767: az osztandó 10000, az osztó 32767; a kért tizedesjegyek száma 1.",
        "Az osztó az osztandó egyik elejében sincs meg, ezért az egészet vesszük: 10000.",
        "10000-ben a 32767 megvan 0-szor, a maradék 10000.",
        "Elfogytak az osztandó jegyei: a hányadosba tizedesvessző kerül, a maradék mellé 0-t "
        "írunk: 100000.",
        "100000-ben a 32767 megvan 3-szor: 3 × 32767 = 98301, a maradék 1699."},
       {"Megvan a kért 1 tizedesjegy: itt megállunk, a többi jegyet levágjuk, nem kerekítünk.",
        "Eredmény: 10000:32767=0,3"},
       7},
      // Sentences far longer than a screen row or a counted text.
      {sevens + ":7",
       15,
       {sevens + ":7: az osztandó " + sevens + ", az osztó 7; a kért tizedesjegyek száma 15.",
        "7-ben a 7 megvan 1-szer: 1 × 7 = 7, a maradék 0.",
        "Lehozzuk az osztandó következő jegyét (7): a következő részosztandó 7."},
       {"Elfogytak az osztandó jegyei, és a maradék 0: az osztás maradék nélkül véget ért.",
        "Eredmény: " + sevens + ":7=" + std::string(124, '1')},
       1 + 124 * 2 + 1},
  };
}

TEST(StepsSentences, TellEachDivisionFromWhatItUsed) {
  for (const SentencesCase& c : Cases()) {
    SCOPED_TRACE(c.line);
    const Lines told = Texts(Told(c.line, c.places));
    ASSERT_EQ(told.size(), c.count);
    const Lines head = Cp852(c.head);
    const Lines tail = Cp852(c.tail);
    EXPECT_EQ(Lines(told.begin(), told.begin() + static_cast<long>(head.size())), head);
    EXPECT_EQ(Lines(told.end() - static_cast<long>(tail.size()), told.end()), tail);
  }
}

TEST(StepsSentences, PointAtTheCellsEachStepWrote) {
  const std::vector<Sentence> told = Told("172:19", 2);
  // The step: its quotient digit, its remainder, the comma, the zero beside it.
  EXPECT_EQ(told[2].cells, (std::vector<Cell>{{8, 1}, {3, 2}, {9, 1}, {4, 2}}));
  EXPECT_EQ(told[3].cells, (std::vector<Cell>{{9, 1}, {4, 2}}));
  // The last step brings down nothing it shows.
  EXPECT_EQ(told[6].cells, (std::vector<Cell>{{11, 1}, {6, 4}}));
  EXPECT_TRUE(told.back().cells.empty());
}

TEST(StepsSentences, FollowTheCellsWhenTheScreenScrolls) {
  const std::vector<Sentence> told = Told("235687599266:2344");
  // The last remainder was written on row 25 and scrolled up with the rest;
  // its quotient digit left the screen.
  const Sentence& last = told[told.size() - 3];
  EXPECT_EQ(last.cells, (std::vector<Cell>{{78, 24}, {79, 24}, {80, 24}}));
}

TEST(StepsSentences, NothingIsToldOfADivisionNotHeard) {
  EXPECT_TRUE(TellSteps(HeardDivision{}).empty());
}

}  // namespace
}  // namespace longdiv::steps
