#include "practice/practice.h"

#include <optional>

#include "calc/division_state.h"
#include "calc/main_cycle.h"
#include "calc/title_screen.h"
#include "console/console.h"
#include "practice/practice_rows.h"
#include "practice/practice_task.h"
#include "practice/practice_texts.h"
#include "practice/practice_work.h"
#include "practice/random_tasks.h"
#include "steps/sentences.h"

namespace longdiv::practice {
namespace {

constexpr std::uint8_t kRefusedRow = 9;
// Random tasks always fit; the bound only keeps a fault from spinning.
constexpr int kMostDraws = 20;

void WritePrompt(bool refused) {
  ClearScreen();
  for (int row = 1; row <= 3; ++row) {
    WriteBytes(PromptRow(row, DivisionSign));
    NewLine();
  }
  if (refused) {
    WriteWrapped(kRefusedRow, kRefusedRow + 1, RefusedText());
    MoveCursor(1, 4);
  }
  WriteBytes(PromptRow(4, DivisionSign));
}

// Clears the working state for the next try, the places chosen kept.
void ResetKeepingPlaces() {
  const std::int16_t places = DecimalPlaces;
  ResetDivisionState();
  DecimalPlaces = places;
}

// A typed or drawn line (InputLine) as a task. refused is set where the
// calculator would divide the line but practice cannot take it; the
// dialogs and the calculator's own refusals bring the prompt back as there.
std::optional<Task> TryLine(bool placesChosen, bool& refused) {
  refused = false;
  if (!TakeTypedLine()) return std::nullopt;
  std::optional<Task> task = RecordTask(placesChosen);
  if (!task) {
    refused = true;
    ResetKeepingPlaces();
  }
  return task;
}

// The practice prompt, until a line gives a task that can be practised.
Task PromptForTask(RandomTasks& random) {
  DivisionStateRecord& s = DivisionState;
  bool refused = false;
  bool placesChosen = false;
  for (;;) {
    WritePrompt(refused);
    s.InputLine = ReadLine();
    if (s.InputLine.Empty()) ExitProgram(0);
    const int level = RandomTaskLevel(s.InputLine);
    if (level == 0) {
      const bool places = UpperCaseChar(s.InputLine.At(1)) == 'T';
      std::optional<Task> task = TryLine(placesChosen, refused);
      if (task) return *std::move(task);
      placesChosen = placesChosen || places;
      continue;
    }
    for (int draw = 0; draw < kMostDraws; ++draw) {
      s.InputLine = random.Task(level, DivisionSign);
      std::optional<Task> task = TryLine(placesChosen, refused);
      if (task) return *std::move(task);
    }
  }
}

}  // namespace

void RunPractice(std::uint64_t seed, const StepsShown& shown) {
  RandomTasks random(seed);
  ClearScreen();
  ShowTitle();
  for (;;) {
    ResetDivisionState();
    if (shown) shown({});
    const Task task = PromptForTask(random);
    HandOver();
    const steps::TellTo to = task.toRemainder ? steps::TellTo::kRemainder : steps::TellTo::kStop;
    const Outcome outcome = Work(task, steps::TellSteps(task.division, to), shown);
    ShowEnd(task, outcome);
  }
}

}  // namespace longdiv::practice
