/*
 * Runs the dialogue at one cell: it shows the question, reads keys and ends with a right answer,
 * an answer given by the program, or Esc. Ask resets the state and hands over to one of two key
 * loops, one for a single character and one for a remainder of several digits. Both go through
 * Wrong, Right, Help and GiveAnswer, which draw on the screen or fill log_, and Ask returns that
 * log. Misses and help are counted apart, and either can lead to the answer.
 */
#include "practice/cell_walk.h"

#include <algorithm>
#include <string>

#include "console/console.h"
#include "console/key.h"
#include "practice/practice_rows.h"
#include "practice/practice_texts.h"
#include "steps/grammar.h"
#include "steps/phrases.h"
#include "text/code_page.h"
#include "text/short_text.h"

namespace longdiv::practice {
namespace {

constexpr ShortText kCommaTyped = codepage::Text("tizedesvesszőt");
constexpr int kF1 = kExtendedKey + scan::kF1;

bool IsDigit(int c) { return c >= '0' && c <= '9'; }
bool IsComma(int c) { return c == ',' || c == '.'; }
bool IsHelp(int key) { return key == '?' || key == kF1; }

std::string Accusative(std::int64_t value) { return steps::Ending(value, steps::AccusativeSuffix); }

// The sentence of the steps that speaks of the cell, if any.
const steps::Sentence* SentenceOf(const WorkCell& cell,
                                  const std::vector<steps::Sentence>& sentences) {
  // Matched by screen position. The pointer returned leads into the list passed in and is good
  // only as long as that list is unchanged.
  for (const steps::Sentence& sentence : sentences) {
    for (const steps::ScreenPos& at : sentence.cells) {
      if (at.column == cell.column && at.row == cell.row) return &sentence;
    }
  }
  return nullptr;
}

// Leaves the cursor behind the blanks, so a caller that goes on writing must move it back first.
void Erase(const WorkCell& cell, std::size_t typed) {
  MoveCursor(cell.column, cell.row);
  WriteBytes(std::string(typed, ' '));
}

}  // namespace

void Put(const WorkCell& cell) {
  MoveCursor(cell.column, cell.row);
  WriteBytes(cell.text);
}

void PutRed(const WorkCell& cell) {
  SetForeground(kLightRed);
  Put(cell);
  SetForeground(kNormal);
}

// cell_ points at the caller's cell, which has to live until Ask returns. The log and both
// counters start afresh, so nothing carries over from the cell before.
CellLog CellWalk::Ask(const WorkCell& cell, const CellFacts& facts) {
  cell_ = &cell;
  facts_ = facts;
  log_ = {};
  misses_ = 0;
  helpGiven_ = 0;
  WriteRow(kAskRow, practice::Ask(facts));
  if (facts.kind == CellFacts::Kind::Remainder) {
    AskRemainder();
  } else {
    AskCharacter();
  }
  return log_;
}

void CellWalk::Show(const std::string& text) {
  WriteWrapped(kHintRow, kLastRow, text);
  Announce(text);
}

// Writes the cell's own text, not the keys typed, so a remainder typed as 07 ends up in the cell's
// form.
void CellWalk::Right() {
  Put(*cell_);
  WriteWrapped(kHintRow, kLastRow, Praise(), kLightGreen);
  Announce(practice::Right());
}

void CellWalk::Wrong(MissKind kind, std::string typed) {
  if (log_.firstWrong) return;
  log_.firstWrong = kind;
  log_.wrongText = std::move(typed);
}

void CellWalk::GiveAnswer() {
  log_.answerShown = true;
  PutRed(*cell_);
  switch (facts_.kind) {
    case CellFacts::Kind::Digit:
      Show(DigitAnswer(facts_));
      break;
    case CellFacts::Kind::Remainder:
      Show(RemainderAnswer(facts_));
      break;
    case CellFacts::Kind::Comma: {
      const steps::Sentence* sentence = SentenceOf(*cell_, sentences_);
      Show(sentence != nullptr ? sentence->text : CommaReason(facts_));
      break;
    }
  }
}

// True means that the answer has been shown and the key loop must end. With two texts of help, the
// third request gives the answer; a miss in between does not move helpGiven_.
bool CellWalk::Help() {
  log_.helped = true;
  const std::vector<std::string> help = HelpBeforeAnswer(facts_);
  if (helpGiven_ < help.size()) {
    Show(help[helpGiven_++]);
    return false;
  }
  GiveAnswer();
  return true;
}

void CellWalk::AskCharacter() {
  const bool commaDue = facts_.kind == CellFacts::Kind::Comma;
  for (;;) {
    MoveCursor(cell_->column, cell_->row);
    const int key = NextKey();
    if (key == ascii::kEsc) {
      log_.gaveUp = true;
      return;
    }
    if (IsHelp(key)) {
      if (Help()) return;
      continue;
    }
    // Other keys are passed over without counting as a miss.
    if (!IsDigit(key) && !IsComma(key)) continue;
    if (commaDue ? IsComma(key) : key == cell_->text.front()) {
      Right();
      return;
    }
    // Means nothing for a comma key, but it is used only where the key is a digit: when a comma is
    // due, a comma key has already been accepted above.
    const int digit = key - '0';
    if (commaDue) {
      Wrong(MissKind::CommaLeftOut, Accusative(digit));
    } else if (IsComma(key)) {
      Wrong(MissKind::CommaEarly, std::string(kCommaTyped.View()));
    } else {
      // Where 0 is right, a wrong digit is logged as a left-out zero and not as too big, so this
      // test comes first.
      const MissKind kind = facts_.quotient == 0      ? MissKind::ZeroLeftOut
                            : digit > facts_.quotient ? MissKind::TooBig
                                                      : MissKind::TooSmall;
      Wrong(kind, Accusative(digit));
    }
    if (++misses_ >= 2) {
      GiveAnswer();
      return;
    }
    // A point is handed on as a comma, the only sign CharacterHint tests for.
    Show(CharacterHint(facts_, IsComma(key) ? ',' : static_cast<unsigned char>(key)));
  }
}

void CellWalk::AskRemainder() {
  // At most as many digits as the divisor has, and never into column 80.
  const std::size_t room =
      std::min(std::to_string(facts_.divisor).size(), kRowWidth + 1 - cell_->column);
  std::string typed;
  for (;;) {
    MoveCursor(static_cast<std::uint8_t>(cell_->column + typed.size()), cell_->row);
    const int key = NextKey();
    // Esc is tested first so that it does not ask for help. Help short of the answer keeps the
    // digits typed so far. Once Help has given the answer, Erase may blank part of it, which is
    // why the cell is put in red again.
    if (key == ascii::kEsc || IsHelp(key)) {
      const bool done = key == ascii::kEsc || Help();
      if (!done) continue;
      log_.gaveUp = key == ascii::kEsc;
      Erase(*cell_, typed.size());
      if (log_.answerShown) PutRed(*cell_);
      return;
    }
    if (IsDigit(key) && typed.size() < room) {
      WriteChar(static_cast<unsigned char>(key));
      typed.push_back(static_cast<char>(key));
    } else if (key == ascii::kBackspace && !typed.empty()) {
      // One blank more than the digits left covers the one removed.
      typed.pop_back();
      Erase(*cell_, typed.size() + 1);
      MoveCursor(cell_->column, cell_->row);
      WriteBytes(typed);
    } else if (key == ascii::kCr && !typed.empty()) {
      // Compared by value, then written as the calculator writes it.
      const std::int64_t value = std::stoll(typed);
      Erase(*cell_, typed.size());
      typed.clear();
      if (value == facts_.remainder) {
        Right();
        return;
      }
      Wrong(MissKind::Remainder, Accusative(value));
      if (++misses_ >= 2) {
        GiveAnswer();
        return;
      }
      Show(RemainderHint(facts_, value));
    }
  }
}

}  // namespace longdiv::practice
