// The keys at one of the pupil's cells: an answer checked at once, a hint
// for a wrong one, help on ? and F1, the answer given after a second miss
// or the last help, and Esc.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "practice/cell_texts.h"
#include "practice/miss_kind.h"
#include "practice/practice_task.h"
#include "steps/sentence.h"

namespace longdiv::practice {

// What happened at a cell.
struct CellLog {
  std::optional<MissKind> firstWrong;  // by what was typed where
  std::string wrongText;               // the first wrong answer in the accusative: "4-et", "32-t"
  bool helped = false;
  bool answerShown = false;  // written by the program, in light red
  bool gaveUp = false;
  bool Answered() const { return !gaveUp && !answerShown; }
  bool FirstTime() const { return Answered() && !helped && !firstWrong; }
};

void Put(const WorkCell& cell);
void PutRed(const WorkCell& cell);

class CellWalk {
 public:
  // sentences: the steps in words, for the answer at a comma.
  explicit CellWalk(const std::vector<steps::Sentence>& sentences) : sentences_(sentences) {}

  // Asks the cell until it is answered, its answer is shown, or Esc.
  CellLog Ask(const WorkCell& cell, const CellFacts& facts);

 private:
  // A hint, help or answer on rows 24-25, and to the screen reader.
  void Show(const std::string& text);
  void Wrong(MissKind kind, std::string typed);
  // The answer in light red and why; the cell is done.
  void GiveAnswer();
  // ? or F1: the next help, or the answer after the last.
  bool Help();
  void Right();
  void AskCharacter();
  void AskRemainder();

  const std::vector<steps::Sentence>& sentences_;
  const WorkCell* cell_ = nullptr;
  CellFacts facts_;
  CellLog log_;
  int misses_ = 0;
  std::size_t helpGiven_ = 0;
};

}  // namespace longdiv::practice
