// Hands each division's steps in words to the page, for its panel and its
// screen-reader text, before the screen it stopped on is shown.
#pragma once

#include <cstdint>
#include <vector>

#include "steps/sentence.h"
#include "text/glyph_table.h"

namespace longdiv {

class WebSteps {
 public:
  // The page gets the sentences in the characters of glyphs (UTF-8).
  explicit WebSteps(const GlyphTable& glyphs);

  // The steps of a division that has stopped on the screen since the last
  // call, if one has.
  void SendNew();

  // Sentences the page lists as they are, such as a practice task's done so
  // far; an empty list empties the panel.
  void Show(const std::vector<steps::Sentence>& sentences) const;

 private:
  const GlyphTable& glyphs_;
  std::uint32_t told_ = 0;  // the number of the division last sent
};

}  // namespace longdiv
