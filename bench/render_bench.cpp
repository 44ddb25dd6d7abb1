// The renderer on the paths that count: one echoed key at the prompt, and a
// whole division screen.
#include <benchmark/benchmark.h>

#include <string_view>

#include "console/screen.h"
#include "text/glyph_table.h"
#include "vt/vt_renderer.h"

namespace longdiv {
namespace {

void Write(Screen& screen, std::string_view text) {
  for (const char c : text) screen.Write(static_cast<unsigned char>(c));
}

void BM_RenderEcho(benchmark::State& state) {
  const GlyphTable glyphs = GlyphTable::Utf8();
  VtRenderer output(glyphs);
  Screen screen;
  Write(screen, "Addja meg a kisz\xA0m\xA1tand\xA2 oszt\xA0st! pl. \"172:19\"\r\n");
  Write(screen, "Kil\x82phet ha nem \xA1r be semmit!\r\nOszt\xA0s>>");
  output.Render(screen);
  int typed = 0;
  for (auto _ : state) {
    if (++typed == 60) {  // the line editor's Esc: back to the prompt
      for (; typed > 1; --typed) Write(screen, "\b \b");
      output.Render(screen);
    }
    screen.Write('5');
    benchmark::DoNotOptimize(output.Render(screen));
  }
}
BENCHMARK(BM_RenderEcho);

}  // namespace
}  // namespace longdiv
