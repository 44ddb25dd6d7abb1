#include "practice/practice_work.h"

#include <algorithm>

#include "calc/division_state.h"
#include "console/console.h"
#include "practice/cell_walk.h"
#include "practice/missed_texts.h"
#include "practice/practice_rows.h"
#include "practice/practice_texts.h"
#include "text/code_page.h"
#include "text/short_text.h"

namespace longdiv::practice {
namespace {

constexpr ShortText kDone = codepage::Text("kész");
constexpr ShortText kGivenUp = codepage::Text("feladva");
// The screen of what was missed: its title, at most this many rows, a key.
constexpr std::size_t kMostMissedRows = 20;

// The facts of each cell as the walk reaches it: which digit, which remainder.
class FactsOfCells {
 public:
  explicit FactsOfCells(const Task& task) : task_(task) {}

  CellFacts Next(const WorkCell& cell) {
    const DivisionStep& step = task_.division.steps[cell.step];
    CellFacts f;
    f.partial = step.partial;
    f.divisor = task_.division.divisor;
    f.quotient = step.quotient;
    f.remainder = step.remainder;
    f.product = step.product;
    switch (cell.kind) {
      case WorkCell::Kind::Quotient:
        f.kind = CellFacts::Kind::Digit;
        f.first = digits_ == 0 && decimals_ == 0;
        if (afterComma_) {
          f.decimal = ++decimals_;
        } else {
          f.number = ++digits_;
        }
        break;
      case WorkCell::Kind::Remainder:
        f.kind = CellFacts::Kind::Remainder;
        f.number = ++remainders_;
        break;
      default:
        f.kind = CellFacts::Kind::Comma;
        f.dividendComma = !step.zero;
        afterComma_ = true;
        break;
    }
    return f;
  }

 private:
  const Task& task_;
  bool afterComma_ = false;
  int digits_ = 0;
  int decimals_ = 0;
  int remainders_ = 0;
};

// number: the cell's, counting the pupil's cells from 1.
void Count(Outcome& outcome, int number, const CellFacts& facts, const CellLog& log) {
  TaskResult& r = outcome.result;
  if (log.Answered()) ++outcome.answered;
  if (log.FirstTime()) ++r.firstTime;
  if (log.helped) ++r.helped;
  if (Listed(log)) {
    r.missed.push_back({number, KindOf(log)});
    outcome.missedRows.push_back(MissedRow(facts, log));
  }
}

void ShowMissed(const Outcome& outcome) {
  ClearScreen();
  WriteRow(1, MissedTitle());
  std::uint8_t row = 2;
  for (std::size_t i = 0; i < outcome.missedRows.size() && i < kMostMissedRows; ++i) {
    WriteRow(row++, outcome.missedRows[i]);
  }
  const std::string press = PressAKey();
  WriteRow(++row, press);
  MoveCursor(static_cast<std::uint8_t>(press.size() + 1), row);
  NextKey();
}

}  // namespace

std::string EndWord(const TaskResult& result) {
  return std::string(result.gaveUp ? kGivenUp.View() : kDone.View());
}

Outcome Work(const Task& task, const std::vector<steps::Sentence>& sentences,
             const StepsShown& shown) {
  Outcome outcome;
  CellWalk walk(sentences);
  FactsOfCells facts(task);
  StepsDone done(sentences, shown);
  done.Update();
  // The cells never reached count as steps too, neither done nor missed.
  outcome.result.steps = static_cast<int>(
      std::count_if(task.cells.begin(), task.cells.end(),
                    [](const WorkCell& cell) { return cell.kind != WorkCell::Kind::BroughtDown; }));
  int number = 0;
  bool gaveUp = false;
  for (const WorkCell& cell : task.cells) {
    if (gaveUp) {
      PutRed(cell);
    } else if (cell.kind == WorkCell::Kind::BroughtDown) {
      Put(cell);
    } else {
      const CellFacts f = facts.Next(cell);
      const CellLog log = walk.Ask(cell, f);
      Count(outcome, ++number, f, log);
      // The rest of the task, this cell on, is written as given up.
      if (log.gaveUp) {
        gaveUp = true;
        PutRed(cell);
      }
    }
    done.Update();
  }
  outcome.result.gaveUp = gaveUp;
  done.Finish();
  return outcome;
}

void ShowEnd(const Task& task, const Outcome& outcome) {
  const TaskResult& r = outcome.result;
  const std::string done = r.gaveUp ? GaveUpText(r.steps, outcome.answered, r.firstTime)
                                    : DoneText(r.steps, r.firstTime);
  WriteRow(kAskRow, done);
  WriteRow(kHintRow, ResultRow(task));
  WriteRow(kLastRow, CheckRow(task));
  // After row 23's text: nothing typed now (the ^C of a Ctrl-Break) can scroll.
  MoveCursor(static_cast<std::uint8_t>(std::min(done.size(), kRowWidth) + 1), kAskRow);
  DrainKeys();
  NextKey();
  if (!outcome.missedRows.empty()) ShowMissed(outcome);
}

}  // namespace longdiv::practice
