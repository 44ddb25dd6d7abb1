#include "practice/practice_task.h"

#include <array>

#include "calc/long_division.h"
#include "calc/main_cycle.h"
#include "console/console.h"
#include "practice/practice_texts.h"
#include "text/conversions.h"

namespace longdiv::practice {
namespace {

constexpr int kLastRow = 22;
constexpr int kLastColumn = 79;

// The cells stand where the visible screen will show them: nothing
// scrolled, above the practice's own rows, left of column 80.
bool Fits(const WrittenCells& at) {
  return at.count == 0 ||
         (at.scrolls == 0 && at.row <= kLastRow && at.column + at.count - 1 <= kLastColumn);
}

// The quotient's cells belong on row 1, beside the line.
bool FitsRow1(const WrittenCells& at) { return at.count == 0 || (Fits(at) && at.row == 1); }

std::string WholeText(std::int32_t value) {
  std::array<unsigned char, kMaxWholeChars> chars{};
  const int length = FormatWhole(value, chars);
  return {reinterpret_cast<const char*>(chars.data()), static_cast<std::size_t>(length)};
}

// The remainder R for the end rows, empty where it is 0.
std::string RemainderLeft(const WorkedDivision& d) {
  return RemainderIsZero(d) ? std::string() : std::string(d.remainder.View());
}

// The step where practice stops.
std::size_t StopStep(const WorkedDivision& division, bool placesChosen) {
  if (!placesChosen) {
    for (std::size_t i = 0; i < division.steps.size(); ++i) {
      if (division.steps[i].zero) return i;
    }
  }
  return division.steps.size() - 1;
}

void Add(Task& task, WorkCell::Kind kind, const WrittenCells& at, std::string text,
         std::size_t step) {
  if (at.count == 0) return;
  task.cells.push_back({kind, at.column, at.row, std::move(text), step});
}

// The cells of step i as the calculator wrote them; false where one does
// not fit. A remainder at the stop stands alone.
bool AddStep(Task& task, std::size_t i, bool alone) {
  const DivisionStep& step = task.division.steps[i];
  if (!FitsRow1(step.quotientAt) || step.quotientAt.count != 1 || !Fits(step.remainderAt)) {
    return false;
  }
  Add(task, WorkCell::Kind::Quotient, step.quotientAt, WholeText(step.quotient), i);
  Add(task, WorkCell::Kind::Remainder, step.remainderAt, WholeText(step.remainder), i);
  if (alone) return true;
  if (!FitsRow1(step.commaAt) || !Fits(step.shownAt)) return false;
  Add(task, WorkCell::Kind::Comma, step.commaAt, ",", i);
  Add(task, WorkCell::Kind::BroughtDown, step.shownAt,
      std::string(1, static_cast<char>(step.broughtDown)), i);
  return true;
}

}  // namespace

std::optional<Task> RecordTask(bool placesChosen) {
  RunOnScratchScreen([] {
    HandOver();
    RunDivision();
  });
  Task task;
  task.division = LastWorkedDivision();
  if (task.division.kind != DividendKind::kDigits) return std::nullopt;
  const std::size_t stop = StopStep(task.division, placesChosen);
  // Without the places chosen, the stop is a division with remainder: its
  // remainder stands alone, no comma and nothing brought down after it.
  const bool cutAtRemainder = task.division.steps[stop].zero && !placesChosen;
  for (std::size_t i = 0; i <= stop; ++i) {
    if (!AddStep(task, i, i == stop && cutAtRemainder)) return std::nullopt;
  }
  // The steps are told of the division as practised, on a screen that
  // never scrolled.
  CutAfterStep(task.division, stop);
  task.toRemainder = !placesChosen;
  task.division.endScrolls = 0;
  if (ResultRow(task).size() > kLastColumn || CheckRow(task).size() > kLastColumn) {
    return std::nullopt;
  }
  return task;
}

std::string ResultRow(const Task& task) {
  const WorkedDivision& d = task.division;
  return ResultText(std::string(d.plainDividend.View()), d.sign, d.divisor,
                    std::string(QuotientNumber(d)), RemainderLeft(d));
}

std::string CheckRow(const Task& task) {
  const WorkedDivision& d = task.division;
  return CheckText(std::string(d.plainDividend.View()), d.divisor, std::string(QuotientNumber(d)),
                   RemainderLeft(d));
}

}  // namespace longdiv::practice
