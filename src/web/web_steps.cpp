#include "web/web_steps.h"

#include <string>
#include <vector>

#include "steps/last_division.h"
#include "web/web_host.h"

namespace longdiv {

WebSteps::WebSteps(const GlyphTable& glyphs) : glyphs_(glyphs) {}

// One line a sentence: its cells as "column,row" items, a tab, the sentence
// in UTF-8.
void WebSteps::Show(const std::vector<steps::Sentence>& sentences) const {
  std::string lines;
  for (const steps::Sentence& sentence : sentences) {
    const char* separator = "";
    for (const steps::ScreenPos& cell : sentence.cells) {
      lines += separator + std::to_string(cell.column) + "," + std::to_string(cell.row);
      separator = " ";
    }
    lines += '\t';
    AppendGlyphs(lines, glyphs_, sentence.text);
    lines += '\n';
  }
  webhost::Steps(lines);
}

void WebSteps::SendNew() {
  if (!steps::NewDivisionSince(told_)) return;
  const steps::ToldDivision told = steps::TellLastDivision();
  // The line and places first, so that the page's link is ready with the steps.
  std::string line;
  AppendGlyphs(line, glyphs_, told.line);
  webhost::Division(line, told.places);
  Show(told.sentences);
}

}  // namespace longdiv
