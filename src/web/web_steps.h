// Hands each division's steps in words to the page, for its panel and its
// screen-reader text, as soon as the division has stopped.
#pragma once

#include <vector>

#include "steps/sentence.h"
#include "steps/step_teller.h"
#include "text/glyph_table.h"

namespace longdiv {

class WebSteps {
 public:
  // Listens to every division from now on; the page gets the sentences in
  // the characters of glyphs (UTF-8).
  explicit WebSteps(const GlyphTable& glyphs);

  // Sentences the page lists as they are, such as a practice task's done so
  // far; an empty list empties the panel.
  void Show(const std::vector<steps::Sentence>& sentences) const;

 private:
  void Send();

  const GlyphTable& glyphs_;
  steps::StepTeller teller_;
};

}  // namespace longdiv
