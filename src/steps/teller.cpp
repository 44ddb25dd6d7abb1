/*
 * Adds numbers with their article or ending to the current sentence, and turns screen writes into
 * cells of the final screen. Mark and MarkLine both reduce to a running place counted from 0,
 * which MarkPlaces shifts by the scrolls that came later.
 */
#include "steps/teller.h"

#include <vector>

#include "console/screen.h"
#include "steps/facts.h"
#include "steps/grammar.h"

namespace longdiv::steps {

Teller& Teller::Art(std::int64_t number, bool start) {
  const std::string_view article = Article(number);
  if (start) {
    Say(article == "az" ? "Az" : "A");
  } else {
    Say(article);
  }
  return Say(" ");
}

Teller& Teller::In(std::int64_t number) { return Say(number).Say("-").Say(InSuffix(number)); }

Teller& Teller::At(std::int64_t number) { return Say(number).Say("-").Say(AtSuffix(number)); }

Teller& Teller::Times(std::int64_t number) { return Say(number).Say("-").Say(TimesSuffix(number)); }

Teller& Teller::With(std::int64_t number) { return Say(number).Say("-").Say(WithSuffix(number)); }

Teller& Teller::Accusative(std::int64_t number) {
  return Say(number).Say("-").Say(AccusativeSuffix(number));
}

Teller& Teller::Mark(const WrittenCells& at) {
  // Row and column count from 1, hence the two subtractions.
  MarkPlaces((at.row - 1) * Screen::kColumns + at.column - 1, at.count, at.scrolls);
  return *this;
}

Teller& Teller::MarkLine(int first, int count) {
  // Nothing scrolled between writing the line and the first quotient digit.
  const std::vector<DivisionStep>& steps = Steps(division_);
  const std::uint32_t scrolls =
      steps.empty() ? EndScrolls(division_) : steps.front().quotientAt.scrolls;
  MarkPlaces(first - 1, count, scrolls);
  return *this;
}

void Teller::MarkPlaces(int first, int count, std::uint32_t scrolls) {
  // scrolls is the count at the time of writing, so the difference is how many rows the text has
  // moved up since.
  const std::uint32_t later = EndScrolls(division_) - scrolls;
  for (int i = 0; i < count; ++i) {
    const int place = first + i;
    // With 80 columns, place 85 is row 2, column 6; one later scroll makes it row 1, and two drop
    // it.
    const int row = place / Screen::kColumns + 1 - static_cast<int>(later);
    if (row >= 1 && row <= Screen::kRows) {
      current_.cells.push_back({place % Screen::kColumns + 1, row});
    }
  }
}

}  // namespace longdiv::steps
