#include "web/web_steps.h"

#include <string>
#include <vector>

#include "steps/sentences.h"
#include "vt/glyph_table.h"
#include "web/web_host.h"

namespace longdiv {

// One line a sentence: its cells as "column,row" items, a tab, the sentence
// in UTF-8.
void WebSteps::Ended(std::uint32_t scrolls) {
  StepRecorder::Ended(scrolls);
  static const GlyphTable glyphs = GlyphTable::Utf8();
  std::string lines;
  for (const steps::Sentence& sentence : steps::TellSteps(Heard())) {
    const char* separator = "";
    for (const steps::Cell& cell : sentence.cells) {
      lines += separator + std::to_string(cell.column) + "," + std::to_string(cell.row);
      separator = " ";
    }
    lines += '\t';
    for (const char c : sentence.text) lines += glyphs[static_cast<unsigned char>(c)];
    lines += '\n';
  }
  // The line and places first, so that the page's link is ready with the steps.
  std::string line;
  for (const char c : Heard().line.View()) line += glyphs[static_cast<unsigned char>(c)];
  webhost::Division(line, Heard().places);
  Clear();
  webhost::Steps(lines);
}

}  // namespace longdiv
