// The telling of one division, sentence by sentence, in the order a teacher
// says them at the board: the start, each step, the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "steps/facts.h"
#include "steps/sentences.h"
#include "steps/teller.h"

namespace longdiv::steps {

class Story {
 public:
  Story(const WorkedDivision& d, TellTo to);
  std::vector<Sentence> Tell();

 private:
  // The start (sentences.cpp).
  void TellTask();
  void TellFirstPartial();
  void TellTries();
  void TellPlaces();
  void TellWholePartFitsNot();

  // A step (step_sentences.cpp).
  void TellStep(std::size_t i);
  void TellQuotientDigit(std::size_t i);
  void TellDigit(std::size_t i);
  void TellFound(std::size_t i);
  void TellEstimate(const DivisionStep& s);
  void TellAddingOn(const DivisionStep& s);
  void TellAsWorked(std::size_t i);
  void TellNegative(const DivisionStep& s);
  void TellSame(std::size_t i);
  void SayWhichDigit(std::size_t i, bool start);
  void MarkPartial(std::size_t i);
  void MarkStep(std::size_t i) {
    MarkPartial(i);
    t_.Mark(steps_[i].quotientAt).Mark(steps_[i].remainderAt);
  }

  // What follows a step, and the end (end_sentences.cpp).
  void TellBroughtDown(std::size_t i);
  void TellZero(const DivisionStep& s, std::int32_t next);
  void TellUsedUp(const DivisionStep& s);
  void TellRepeat(std::size_t i);
  void TellStop(const DivisionStep& s, bool runsOut);
  void TellAtRemainder();
  void TellCheck();
  void TellResult();

  // The quotient as a number: the comma that nothing followed left out.
  std::string QuotientNumber() const;
  // The characters of the dividend that the steps told so far have used.
  int DividendUsed() const { return FirstCharacters(d_) + downs_ + (commaPassed_ ? 1 : 0); }

  // How the division ends: cut at the places; exact, the unread digits all 0;
  // exact; a negative dividend's one step; at the remainder (practice).
  enum class Ending { kCut, kExactZeros, kExact, kNegative, kAtRemainder };
  Ending EndingOf(TellTo to) const;
  bool Cut() const { return ending_ == Ending::kCut; }

  const WorkedDivision& d_;
  const std::vector<DivisionStep>& steps_;
  const std::int32_t divisor_;
  const Facts f_;
  const Ending ending_;
  Teller t_;
  std::string quotient_;      // as written so far
  int decimals_ = 0;          // of quotient_
  bool afterComma_ = false;   // quotient_ has its comma
  bool usedUp_ = false;       // a zero has been brought down
  int downs_ = 0;             // digits of the dividend brought down
  bool commaPassed_ = false;  // the dividend's own comma has been reached
  bool wholeTold_ = false;    // the first step was told with the first partial
  bool repeatTold_ = false;   // the period has been pointed out
};

}  // namespace longdiv::steps
