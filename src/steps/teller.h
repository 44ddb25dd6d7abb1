// Builds the sentences of a division's steps one piece at a time: numbers
// with the article and the endings that their reading takes, and the cells
// of the final screen that each sentence speaks of.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/worked_division.h"
#include "steps/sentence.h"
#include "text/short_text.h"

namespace longdiv::steps {

class Teller {
 public:
  explicit Teller(const WorkedDivision& division) : division_(division) {}

  Teller& Say(std::string_view text) {
    current_.text.append(text);
    return *this;
  }
  Teller& Say(const ShortText& text) { return Say(text.View()); }
  Teller& Say(std::int64_t number) { return Say(std::string_view(std::to_string(number))); }
  Teller& SayChar(unsigned char c) {
    current_.text.push_back(static_cast<char>(c));
    return *this;
  }
  // The article that number takes and a blank: "a ", "az "; "A ", "Az " at
  // a sentence's start.
  Teller& Art(std::int64_t number, bool start = false);
  // "a 19", "az 5".
  Teller& The(std::int64_t number, bool start = false) { return Art(number, start).Say(number); }
  // "172-ben", "30-nál", "5-ször".
  Teller& In(std::int64_t number);
  Teller& At(std::int64_t number);
  Teller& Times(std::int64_t number);
  // "20-szal", "9-cel"; "4-et", "5-öt".
  Teller& With(std::int64_t number);
  Teller& Accusative(std::int64_t number);

  // The cells of a write, where the final screen shows them: a text that ran
  // past column 80 went on in the next row, and every scroll since moved it
  // up a row.
  Teller& Mark(const WrittenCells& at);
  // The characters first..first+count-1 of the typed line on row 1.
  Teller& MarkLine(int first, int count);

  void End() {
    told_.push_back(std::move(current_));
    current_ = {};
  }

  std::vector<Sentence> Told() { return std::move(told_); }

 private:
  void MarkPlaces(int first, int count, std::uint32_t scrolls);

  const WorkedDivision& division_;
  Sentence current_;
  std::vector<Sentence> told_;
};

}  // namespace longdiv::steps
