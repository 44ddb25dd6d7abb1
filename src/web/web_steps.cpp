#include "web/web_steps.h"

#include <string>
#include <vector>

#include "web/web_host.h"

namespace longdiv {

WebSteps::WebSteps(const GlyphTable& glyphs) : glyphs_(glyphs) {
  teller_.Listen([this] { Send(); });
}

// One line a sentence: its cells as "column,row" items, a tab, the sentence
// in UTF-8.
void WebSteps::Send() {
  std::string lines;
  for (const steps::Sentence& sentence : teller_.Take()) {
    const char* separator = "";
    for (const steps::Cell& cell : sentence.cells) {
      lines += separator + std::to_string(cell.column) + "," + std::to_string(cell.row);
      separator = " ";
    }
    lines += '\t';
    for (const char c : sentence.text) lines += glyphs_[static_cast<unsigned char>(c)];
    lines += '\n';
  }
  webhost::Steps(lines);
}

}  // namespace longdiv
