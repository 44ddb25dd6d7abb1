/*
 * Builds a key entry by running the task on the console's screen model and reading the cells back
 * as text. The run goes through the global DivisionState and the one console screen, so entries
 * must be made one at a time, with the scratch device already attached.
 */
#include "worksheet/key_entry.h"

#include "calc/division_state.h"
#include "calc/main_cycle.h"
#include "console/console.h"
#include "practice/practice_texts.h"
#include "practice/practice_work.h"
#include "steps/sentences.h"

namespace longdiv::worksheet {
namespace {

constexpr int kLastStaircaseRow = 22;

std::string RowText(int row) {
  const Screen& screen = ConsoleScreen();
  std::string text;
  for (int column = 1; column <= Screen::kColumns; ++column) {
    text.push_back(static_cast<char>(screen.At(column, row).ch));
  }
  // On a blank row the search gives npos, and npos + 1 wraps to 0, so the text becomes empty,
  // which EndScreen's trimming relies on.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The task given up at once: practice then writes every cell as the
// calculator does, which is its end screen, colours aside.
std::vector<std::string> EndScreen(const practice::Task& task) {
  DivisionState.InputLine = task.division.line;
  HandOver();
  practice::Work(task, {}, {});
  std::vector<std::string> rows;
  // Blank rows between filled ones stay, so rows[i] is screen row i + 1.
  for (int row = 1; row <= kLastStaircaseRow; ++row) rows.push_back(RowText(row));
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

}  // namespace

KeyEntry EntryOf(const practice::Task& task) {
  KeyEntry entry;
  entry.result = practice::ResultRow(task);
  entry.check = practice::CheckRow(task);
  entry.staircase = EndScreen(task);
  const steps::TellTo to = task.toRemainder ? steps::TellTo::kRemainder : steps::TellTo::kStop;
  for (const steps::Sentence& sentence : steps::TellSteps(task.division, to)) {
    entry.steps.push_back(sentence.text);
  }
  return entry;
}

}  // namespace longdiv::worksheet
