#include "practice/practice_work.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "calc/division_state.h"
#include "console/console.h"
#include "console/key.h"
#include "practice/practice_texts.h"
#include "text/conversions.h"

namespace longdiv::practice {
namespace {

constexpr std::uint8_t kAskRow = 23;
constexpr std::uint8_t kHintRow = 24;
constexpr std::uint8_t kLastRow = 25;
// The practice rows never reach column 80, where a write on row 25 scrolls.
constexpr std::size_t kRowWidth = 79;

void WriteRow(std::uint8_t row, std::string_view text) {
  MoveCursor(1, row);
  const std::string_view shown = text.substr(0, kRowWidth);
  WriteBytes(shown);
  WriteBytes(std::string(kRowWidth - shown.size(), ' '));
}

// From row 24 on, wrapped at a blank; what does not fit on row 25 is cut.
void ShowHint(std::string_view hint) {
  std::string_view first = hint;
  std::string_view rest;
  if (hint.size() > kRowWidth) {
    std::size_t cut = hint.rfind(' ', kRowWidth);
    if (cut == std::string_view::npos || cut == 0) cut = kRowWidth;
    first = hint.substr(0, cut);
    rest = hint.substr(cut);
    if (rest.starts_with(' ')) rest.remove_prefix(1);
  }
  WriteRow(kHintRow, first);
  WriteRow(kLastRow, rest);
}

void ClearHint() { ShowHint({}); }

void Put(const WorkCell& cell) {
  MoveCursor(cell.column, cell.row);
  WriteBytes(cell.text);
}

void PutRed(const WorkCell& cell) {
  SetForeground(colour::kLightRed);
  Put(cell);
  SetForeground(colour::kLightGrey);
}

// The next key's character; a key without one is read whole and gives 0.
unsigned char NextKey() {
  const unsigned char c = ReadKeyChar();
  if (c == 0) ReadKeyChar();
  return c;
}

bool IsComma(unsigned char c) { return c == ',' || c == '.'; }

// The sentence of the steps that speaks of the cell, or else the hint.
std::string SecondMissHint(const WorkCell& cell, const std::vector<steps::Sentence>& sentences,
                           const std::string& hint) {
  for (const steps::Sentence& sentence : sentences) {
    for (const steps::ScreenPos& at : sentence.cells) {
      if (at.column == cell.column && at.row == cell.row) return sentence.text;
    }
  }
  return hint;
}

enum class Answer { FirstTry, Later, GaveUp };

class Walk {
 public:
  Walk(const Task& task, const std::vector<steps::Sentence>& sentences)
      : task_(task), sentences_(sentences) {}

  Answer Ask(const WorkCell& cell) {
    WriteRow(kAskRow, cell.kind == WorkCell::Kind::Remainder ? AskRemainder() : AskQuotient());
    misses_ = 0;
    firstMiss_.reset();
    return cell.kind == WorkCell::Kind::Remainder ? AskRemainderOf(cell) : AskCharacter(cell);
  }

 private:
  const DivisionStep& StepOf(const WorkCell& cell) const { return task_.division.steps[cell.step]; }

  // A miss: the hint the first time, the right value in light red and the
  // step's sentence the second.
  bool Missed(const WorkCell& cell, const std::string& hint, MissKind kind) {
    if (!firstMiss_) firstMiss_ = kind;
    if (++misses_ < 2) {
      ShowHint(hint);
      Announce(hint);
      return false;
    }
    PutRed(cell);
    const std::string sentence = SecondMissHint(cell, sentences_, hint);
    ShowHint(sentence);
    Announce(sentence);
    return true;
  }

  static void Good(const WorkCell& cell) {
    ClearHint();
    Put(cell);
    Announce(Right());
  }

  std::string CharacterHint(const WorkCell& cell, unsigned char c) const {
    const DivisionStep& step = StepOf(cell);
    if (cell.kind == WorkCell::Kind::Comma) return CommaDue(!step.zero);
    if (IsComma(c)) return DigitDue();
    const int digit = c - '0';
    return digit > step.quotient ? TooBig(digit, task_.division.divisor, step.partial)
                                 : TooSmall(digit, task_.division.divisor, step.partial);
  }

  MissKind CharacterMiss(const WorkCell& cell, unsigned char c) const {
    if (cell.kind == WorkCell::Kind::Comma) return MissKind::CommaLeftOut;
    if (IsComma(c)) return MissKind::CommaEarly;
    if (cell.text == "0") return MissKind::ZeroLeftOut;
    return c - '0' > StepOf(cell).quotient ? MissKind::TooBig : MissKind::TooSmall;
  }

 public:
  const std::optional<MissKind>& FirstMiss() const { return firstMiss_; }

 private:
  Answer AskCharacter(const WorkCell& cell) {
    for (;;) {
      MoveCursor(cell.column, cell.row);
      const unsigned char c = NextKey();
      if (c == ascii::kEsc) return Answer::GaveUp;
      if (!IsDigit(c) && !IsComma(c)) continue;
      const bool right = cell.kind == WorkCell::Kind::Comma
                             ? IsComma(c)
                             : static_cast<char>(c) == cell.text.front();
      if (right) {
        Good(cell);
        return misses_ == 0 ? Answer::FirstTry : Answer::Later;
      }
      if (Missed(cell, CharacterHint(cell, c), CharacterMiss(cell, c))) return Answer::Later;
    }
  }

  // At most as many digits as the divisor has, and never into column 80.
  std::size_t RemainderRoom(const WorkCell& cell) const {
    const std::size_t digits = std::to_string(task_.division.divisor).size();
    const std::size_t room = kRowWidth + 1 - cell.column;
    return digits < room ? digits : room;
  }

  void Erase(const WorkCell& cell, std::size_t typed) {
    MoveCursor(cell.column, cell.row);
    WriteBytes(std::string(typed, ' '));
  }

  Answer AskRemainderOf(const WorkCell& cell) {
    const DivisionStep& step = StepOf(cell);
    std::string typed;
    for (;;) {
      MoveCursor(static_cast<std::uint8_t>(cell.column + typed.size()), cell.row);
      const unsigned char c = NextKey();
      if (c == ascii::kEsc) {
        Erase(cell, typed.size());
        return Answer::GaveUp;
      }
      if (IsDigit(c) && typed.size() < RemainderRoom(cell)) {
        WriteChar(c);
        typed.push_back(static_cast<char>(c));
      } else if (c == ascii::kBackspace && !typed.empty()) {
        typed.pop_back();
        Erase(cell, typed.size() + 1);
        MoveCursor(cell.column, cell.row);
        WriteBytes(typed);
      } else if (c == ascii::kCr && !typed.empty()) {
        // Compared by value, then written as the calculator writes it.
        const bool right = std::stol(typed) == step.remainder;
        Erase(cell, typed.size());
        typed.clear();
        if (right) {
          Good(cell);
          return misses_ == 0 ? Answer::FirstTry : Answer::Later;
        }
        if (Missed(
                cell,
                WrongRemainder(step.quotient, task_.division.divisor, step.product, step.partial),
                MissKind::Remainder)) {
          return Answer::Later;
        }
      }
    }
  }

  const Task& task_;
  const std::vector<steps::Sentence>& sentences_;
  int misses_ = 0;
  std::optional<MissKind> firstMiss_;
};

}  // namespace

Outcome Work(const Task& task, const std::vector<steps::Sentence>& sentences,
             const StepsShown& shown) {
  Outcome outcome;
  Walk walk(task, sentences);
  StepsDone done(sentences, shown);
  done.Update();
  bool gaveUp = false;
  int number = 0;
  for (const WorkCell& cell : task.cells) {
    if (cell.kind != WorkCell::Kind::BroughtDown) ++number;
    if (gaveUp || cell.kind == WorkCell::Kind::BroughtDown) {
      if (gaveUp && cell.kind != WorkCell::Kind::BroughtDown) {
        outcome.misses.push_back({number, MissKind::GivenUp});
      }
      Put(cell);
      done.Update();
      continue;
    }
    const Answer answer = walk.Ask(cell);
    if (walk.FirstMiss() || answer == Answer::GaveUp) {
      outcome.misses.push_back({number, walk.FirstMiss().value_or(MissKind::GivenUp)});
    }
    if (answer == Answer::GaveUp) {
      gaveUp = true;
      outcome.gaveUp = true;
      Put(cell);
      done.Update();
      continue;
    }
    done.Update();
    ++outcome.answered;
    if (answer == Answer::FirstTry) ++outcome.firstTry;
  }
  done.Finish();
  return outcome;
}

void ShowEnd(const Task& task, const Outcome& outcome) {
  const std::string done = DoneText(outcome.answered, outcome.firstTry);
  WriteRow(kAskRow, done);
  WriteRow(kHintRow, ResultRow(task));
  WriteRow(kLastRow, CheckRow(task));
  // After row 23's text: nothing typed now (the ^C of a Ctrl-Break) can scroll.
  MoveCursor(static_cast<std::uint8_t>(std::min(done.size(), kRowWidth) + 1), kAskRow);
  DrainKeys();
  NextKey();
}

}  // namespace longdiv::practice
