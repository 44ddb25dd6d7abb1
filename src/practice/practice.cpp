/*
 * Runs practice as an endless loop: ask for a task, work it, add it to the record, show its end.
 * Prompt makes a Task through the calculator's globals: the line goes into
 * DivisionState.InputLine, TakeTypedLine takes it, and RecordTask gives the task or nothing.
 * DecimalPlaces is shared the same way, so a mere trial of a line must put it back. The level is
 * not stored but read off the record whenever it is needed, so each task added can change the next
 * prompt.
 */
#include "practice/practice.h"

#include <ctime>
#include <optional>

#include "calc/division_state.h"
#include "calc/main_cycle.h"
#include "calc/title_screen.h"
#include "console/console.h"
#include "practice/level.h"
#include "practice/next_task.h"
#include "practice/practice_rows.h"
#include "practice/practice_task.h"
#include "practice/practice_texts.h"
#include "practice/practice_work.h"
#include "practice/prompt_texts.h"
#include "practice/random_tasks.h"
#include "steps/sentences.h"

namespace longdiv::practice {
namespace {

constexpr std::uint8_t kLevelRow = 6;
constexpr std::uint8_t kStopRow = 7;
constexpr std::uint8_t kNoticeRow = 8;
constexpr std::uint8_t kRefusedRow = 9;
constexpr std::size_t kRowWidth = 79;
constexpr std::size_t kJournalShown = 20;
// A level 4 task from "u" stops at so many places, unless "t" chose others.
constexpr std::int16_t kLevelFourPlaces = 2;
// Random tasks always fit; the bound only keeps a fault from spinning.
constexpr int kMostDraws = 20;

void WriteRowAt(std::uint8_t row, std::string_view text) {
  MoveCursor(1, row);
  WriteBytes(text.substr(0, kRowWidth));
}

// What a prompt line asks for.
struct Choice {
  enum class Kind { Typed, FromRecord, Level, Journal } kind = Kind::Typed;
  int level = 0;
};

// "u" alone draws by the record, "u3" at level 3, and "n" alone lists the record. "u5" and "u12"
// fall through to Typed and are tried as ordinary lines.
Choice ChoiceOf(const ShortText& line) {
  if (line.Length() == 1 && UpperCaseChar(line.At(1)) == 'N') return {Choice::Kind::Journal};
  if (line.Empty() || UpperCaseChar(line.At(1)) != 'U') return {};
  if (line.Length() == 1) return {Choice::Kind::FromRecord};
  if (line.Length() == 2 && line.At(2) >= '1' && line.At(2) <= '4') {
    return {Choice::Kind::Level, line.At(2) - '0'};
  }
  return {};
}

// Clears the working state for the next try, the places chosen kept.
void ResetKeepingPlaces() {
  const std::int16_t places = DecimalPlaces;
  ResetDivisionState();
  DecimalPlaces = places;
}

class Prompt {
 public:
  Prompt(JournalStore& journal, RandomTasks& random) : journal_(journal), random_(random) {}

  // The practice prompt, until a line gives a task that can be practised;
  // level is that of a task from "u", else 0.
  Task Ask(int& level);

 private:
  // Where the next task stops: 0 at the remainder.
  int Stop() const {
    if (placesChosen_) return DecimalPlaces;
    return CurrentLevel(journal_.Entries()) == kTopLevel ? kLevelFourPlaces : 0;
  }
  void Write();
  void ShowJournal() const;
  std::optional<Task> TryLine(bool levelFour);
  std::optional<Task> Draw(int level);
  std::optional<Task> FromRecord();
  std::optional<TaskKinds> KindsOfLine(const ShortText& line, bool levelFour);

  JournalStore& journal_;
  RandomTasks& random_;
  bool refused_ = false;
  // Set by a line beginning with T and kept for the life of this Prompt, which RunPractice makes
  // anew for each task.
  bool placesChosen_ = false;
};

void Prompt::Write() {
  ClearScreen();
  for (int row = 1; row <= 3; ++row) {
    WriteBytes(PracticePromptRow(row, DivisionSign));
    NewLine();
  }
  WriteRowAt(kLevelRow, LevelRow(CurrentLevel(journal_.Entries()), journal_.Entries()));
  WriteRowAt(kStopRow, StopRow(Stop()));
  // TakeNotice empties the queue, so a notice is gone when the prompt is next drawn. Converting
  // comes before the cut at 79 bytes, which could otherwise split a UTF-8 character.
  WriteRowAt(kNoticeRow, InCodePage(journal_.TakeNotice()));
  if (refused_) WriteWrapped(kRefusedRow, kRefusedRow + 1, RefusedText());
  MoveCursor(1, 4);
  WriteBytes(PracticePromptRow(4, DivisionSign));
  // The dialog says what row 7 says.
  PlacesNowText = ShortText(PlacesNowRow(Stop()));
}

void Prompt::ShowJournal() const {
  ClearScreen();
  const std::vector<std::string> rows = JournalRows(journal_.Entries(), kJournalShown);
  std::uint8_t row = 1;
  for (const std::string& text : rows) WriteRowAt(row++, text);
  WriteRowAt(static_cast<std::uint8_t>(row + 1), AnyKeyRow());
  DrainKeys();
  // A special key comes as 0 and then a second code; reading both keeps the second from the next
  // prompt.
  if (ReadKeyChar() == 0) ReadKeyChar();
}

// A typed or drawn line (InputLine) as a task. refused_ is set where the
// calculator would divide the line but practice cannot take it; the
// dialogs and the calculator's own refusals bring the prompt back as there.
std::optional<Task> Prompt::TryLine(bool levelFour) {
  refused_ = false;
  if (!TakeTypedLine()) return std::nullopt;
  const bool places = placesChosen_ || levelFour;
  if (levelFour && !placesChosen_) DecimalPlaces = kLevelFourPlaces;
  std::optional<Task> task = RecordTask(places);
  if (!task) {
    refused_ = true;
    ResetKeepingPlaces();
  }
  return task;
}

// A drawn line goes the same way as a typed one, so after a refused draw TryLine has already reset
// the state for the next.
std::optional<Task> Prompt::Draw(int level) {
  for (int draw = 0; draw < kMostDraws; ++draw) {
    DivisionState.InputLine = LevelTask(random_, level, DivisionSign);
    std::optional<Task> task = TryLine(level == kTopLevel);
    if (task) return task;
  }
  return std::nullopt;
}

// Works a line only to learn what it holds, in the same globals as a real task. The reset and the
// restored DecimalPlaces keep the up to 10,000 candidates of NextTask from affecting one another;
// refused_ is left alone.
std::optional<TaskKinds> Prompt::KindsOfLine(const ShortText& line, bool levelFour) {
  const std::int16_t places = DecimalPlaces;
  DivisionState.InputLine = line;
  std::optional<TaskKinds> kinds;
  if (TakeTypedLine()) {
    if (levelFour && !placesChosen_) DecimalPlaces = kLevelFourPlaces;
    const std::optional<Task> task = RecordTask(placesChosen_ || levelFour);
    if (task) kinds = KindsOf(*task);
  }
  ResetDivisionState();
  DecimalPlaces = places;
  return kinds;
}

std::optional<Task> Prompt::FromRecord() {
  const int level = CurrentLevel(journal_.Entries());
  const bool levelFour = level == kTopLevel;
  const ShortText line =
      NextTask(journal_.Entries(), level, DivisionSign,
               [&](const ShortText& candidate) { return KindsOfLine(candidate, levelFour); });
  // The trials overwrote InputLine and reset the state, so the chosen line is put in again and
  // taken for real.
  DivisionState.InputLine = line;
  return TryLine(levelFour);
}

Task Prompt::Ask(int& level) {
  DivisionStateRecord& s = DivisionState;
  for (;;) {
    Write();
    s.InputLine = ReadLine();
    if (s.InputLine.Empty()) ExitProgram(0);
    const Choice choice = ChoiceOf(s.InputLine);
    std::optional<Task> task;
    // Cleared each round, so that the level of a "u" that gave no task does not stick to the line
    // typed next. "u2" leaves it 0 too, and CurrentLevel passes over such tasks.
    level = 0;
    if (choice.kind == Choice::Kind::Journal) {
      ShowJournal();
      continue;
    }
    if (choice.kind == Choice::Kind::Typed) {
      // Read before TryLine, which may reset the state that holds InputLine.
      const bool places = UpperCaseChar(s.InputLine.At(1)) == 'T';
      task = TryLine(false);
      placesChosen_ = placesChosen_ || places;
    } else if (choice.kind == Choice::Kind::Level) {
      task = Draw(choice.level);
    } else {
      level = CurrentLevel(journal_.Entries());
      task = FromRecord();
    }
    if (task) return *std::move(task);
  }
}

// Local time to the second, as the record keeps it.
std::string Now() {
  const std::time_t now = std::time(nullptr);
  const std::tm* local = std::localtime(&now);
  // This text stands where localtime gives null. The format needs 19 characters and the closing
  // zero, well within 32.
  char text[32] = "1970-01-01T00:00:00";
  if (local != nullptr) std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", local);
  return text;
}

JournalEntry EntryOf(const Task& task, const Outcome& outcome, int level) {
  JournalEntry entry;
  entry.when = Now();
  // Dividend, sign and divisor without spaces, such as 4806:6; WantedKinds later reads the divisor
  // back from what follows the sign.
  entry.task = std::string(task.division.plainDividend.View()) +
               static_cast<char>(task.division.sign) + std::to_string(task.division.divisor);
  entry.level = level;
  entry.steps = outcome.result.steps;
  entry.firstTry = outcome.result.firstTime;
  entry.helped = outcome.result.helped;
  entry.misses = outcome.result.missed;
  entry.gaveUp = outcome.result.gaveUp;
  return entry;
}

}  // namespace

void RunPractice(std::uint64_t seed, const StepsShown& shown, JournalStore* journal) {
  // Used where no journal is given: levels and wanted kinds then rest on the tasks of this run
  // alone.
  JournalStore inMemory;
  JournalStore& record = journal != nullptr ? *journal : inMemory;
  RandomTasks random(seed);
  ClearScreen();
  ShowTitle();
  for (;;) {
    ResetDivisionState();
    if (shown) shown({});
    Prompt prompt(record, random);
    int level = 0;
    const Task task = prompt.Ask(level);
    HandOver();
    const steps::TellTo to = task.toRemainder ? steps::TellTo::kRemainder : steps::TellTo::kStop;
    const Outcome outcome = Work(task, steps::TellSteps(task.division, to), shown);
    // Added before ShowEnd, so a stop while the end is on the screen does not lose the task.
    record.Add(EntryOf(task, outcome, level));
    ShowEnd(task, outcome);
  }
}

}  // namespace longdiv::practice
