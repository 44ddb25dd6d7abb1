// Hands each division's steps in words to the page, for its panel and its
// screen-reader text, as soon as the division has stopped.
#pragma once

#include "steps/step_teller.h"
#include "vt/glyph_table.h"

namespace longdiv {

class WebSteps {
 public:
  // Listens to every division from now on; the page gets the sentences in
  // the characters of glyphs (UTF-8).
  explicit WebSteps(const GlyphTable& glyphs);

 private:
  void Send();

  const GlyphTable& glyphs_;
  steps::StepTeller teller_;
};

}  // namespace longdiv
