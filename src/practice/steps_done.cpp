/*
 * Finds how far the sentences are finished by looking at the screen itself, then announces the new
 * ones and passes them on; told_ only grows, so no sentence is announced twice.
 */
#include "practice/steps_done.h"

#include "console/console.h"

namespace longdiv::practice {
namespace {

bool OnScreen(const steps::Sentence& sentence) {
  const Screen& screen = ConsoleScreen();
  for (const steps::ScreenPos& cell : sentence.cells) {
    // A cell off the screen can never be seen written: it holds nothing up.
    if (cell.column < 1 || cell.column > Screen::kColumns || cell.row < 1 ||
        cell.row > Screen::kRows) {
      continue;
    }
    if (screen.At(cell.column, cell.row).ch == ' ') return false;
  }
  return true;
}

}  // namespace

std::size_t StepsDone::DoneOnScreen() const {
  // Stops at the first unfinished sentence, so a later one already complete waits its turn.
  std::size_t count = told_;
  while (count < sentences_.size() && OnScreen(sentences_[count])) ++count;
  return count;
}

void StepsDone::TellUpTo(std::size_t count) {
  if (count <= told_) return;
  for (std::size_t i = told_; i < count; ++i) Announce(sentences_[i].text);
  told_ = count;
  if (shown_) {
    // The listener gets the whole list from the start, not just the additions.
    shown_(std::vector<steps::Sentence>(sentences_.begin(),
                                        sentences_.begin() + static_cast<std::ptrdiff_t>(count)));
  }
}

}  // namespace longdiv::practice
