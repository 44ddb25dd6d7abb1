#include "practice/practice_task.h"

#include "calc/division_state.h"
#include "calc/long_division.h"
#include "calc/main_cycle.h"
#include "console/console.h"

namespace longdiv::practice {
namespace {

constexpr int kLastRow = 22;
constexpr int kLastColumn = 79;

// The cells of each step as written, read at once, before a later write or
// scroll could change them.
struct StepTexts {
  std::string quotient, remainder, comma, shown;
  bool fits = true;
};

class TaskListener final : public steps::StepRecorder {
 public:
  void Stepped(const DivisionStep& step) override {
    StepRecorder::Stepped(step);
    StepTexts texts;
    texts.quotient = Read(step.quotientAt, texts.fits);
    texts.remainder = Read(step.remainderAt, texts.fits);
    texts.comma = Read(step.commaAt, texts.fits);
    texts.shown = Read(step.shownAt, texts.fits);
    texts_.push_back(std::move(texts));
  }
  const std::vector<StepTexts>& Texts() const { return texts_; }

 private:
  static std::string Read(const WrittenCells& cells, bool& fits) {
    std::string text;
    if (cells.count == 0) return text;
    const Screen& screen = ConsoleScreen();
    if (cells.scrolls != 0 || screen.Scrolls() != 0 || cells.row > kLastRow ||
        cells.column + cells.count - 1 > kLastColumn) {
      fits = false;
      return text;
    }
    for (int i = 0; i < cells.count; ++i) {
      text.push_back(static_cast<char>(screen.At(cells.column + i, cells.row).ch));
    }
    return text;
  }
  std::vector<StepTexts> texts_;
};

// Digits with at most one decimal comma or point, and a digit before it.
bool OfDigits(const ShortText& dividend) {
  if (dividend.Empty()) return false;
  bool comma = false;
  for (int i = 1; i <= dividend.Length(); ++i) {
    const unsigned char c = dividend.At(i);
    if (c >= '0' && c <= '9') continue;
    if ((c != ',' && c != '.') || comma || i == 1) return false;
    comma = true;
  }
  return true;
}

// The step where practice stops.
std::size_t StopStep(const steps::HeardDivision& division, bool placesChosen) {
  if (!placesChosen) {
    for (std::size_t i = 0; i < division.steps.size(); ++i) {
      if (division.steps[i].zero) return i;
    }
  }
  return division.steps.size() - 1;
}

void Add(Task& task, WorkCell::Kind kind, const WrittenCells& at, const std::string& text,
         std::size_t step) {
  if (at.count == 0) return;
  task.cells.push_back({kind, at.column, at.row, text, step});
}

}  // namespace

std::string PlainDividend(const ShortText& dividend) {
  std::string plain;
  for (int i = 1; i <= dividend.Length(); ++i) {
    const unsigned char c = dividend.At(i);
    const bool comma = c == ',' || c == '.';
    if (plain == "0" && !comma) plain.clear();  // a leading zero
    if (comma && plain.empty()) plain = "0";
    plain.push_back(comma ? ',' : static_cast<char>(c));
  }
  if (plain.ends_with(',')) plain.pop_back();  // "12," is 12
  return plain;
}

std::optional<Task> RecordTask(bool placesChosen) {
  if (!OfDigits(DivisionState.DividendText)) return std::nullopt;
  TaskListener listener;
  HandOver();
  SetDivisionListener(&listener);
  RunDivision();
  SetDivisionListener(nullptr);

  Task task;
  task.division = listener.Heard();
  task.divisor = task.division.divisor;
  const std::size_t stop = StopStep(task.division, placesChosen);
  // Without the places chosen, the stop is a division with remainder: its
  // remainder stands alone, no comma and nothing brought down after it.
  const bool cutAtRemainder = task.division.steps[stop].zero && !placesChosen;
  for (std::size_t i = 0; i <= stop; ++i) {
    const DivisionStep& step = task.division.steps[i];
    const StepTexts& texts = listener.Texts()[i];
    if (!texts.fits || step.quotientAt.count != 1) return std::nullopt;
    Add(task, WorkCell::Kind::Quotient, step.quotientAt, texts.quotient, i);
    Add(task, WorkCell::Kind::Remainder, step.remainderAt, texts.remainder, i);
    if (i == stop && cutAtRemainder) break;
    Add(task, WorkCell::Kind::Comma, step.commaAt, texts.comma, i);
    Add(task, WorkCell::Kind::BroughtDown, step.shownAt, texts.shown, i);
  }
  for (const WorkCell& cell : task.cells) {
    if (cell.kind == WorkCell::Kind::Quotient || cell.kind == WorkCell::Kind::Comma) {
      task.quotient += cell.text;
    }
  }
  task.lastRemainder = task.division.steps[stop].remainder;
  task.toRemainder = !placesChosen;
  // The steps are told of the division as practised.
  task.division.steps.resize(stop + 1);
  task.division.endScrolls = 0;
  return task;
}

}  // namespace longdiv::practice
