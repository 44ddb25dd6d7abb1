// What the steps tell of a division typed at the calculator's prompt, for
// the tests of the sentences.
#pragma once

#include <string>
#include <vector>

#include "calc/long_division.h"
#include "steps/sentences.h"
#include "support/calc_run.h"
#include "support/cp852.h"

namespace longdiv::steps::testing {

// A single text as code page 852, beside the lines' overload below.
using longdiv::testing::Cp852;

using Lines = std::vector<std::string>;

// Types the line at the prompt (after the places dialog where places is
// not 15): the division it worked.
inline WorkedDivision Heard(const std::string& line, int places = 15) {
  longdiv::testing::CalcRun run;
  if (places != 15) run.device.QueueText("T\r" + std::to_string(places) + "\r");
  run.device.QueueText(line + "\r");
  run.Run();
  return LastWorkedDivision();
}

// The same division's steps in words.
inline std::vector<Sentence> Told(const std::string& line, int places = 15) {
  return TellSteps(Heard(line, places));
}

inline Lines Texts(const std::vector<Sentence>& sentences) {
  Lines texts;
  for (const Sentence& s : sentences) texts.push_back(s.text);
  return texts;
}

inline Lines Cp852(const Lines& utf8) {
  Lines lines;
  for (const std::string& line : utf8) lines.push_back(longdiv::testing::Cp852(line));
  return lines;
}

}  // namespace longdiv::steps::testing
