/*
 * Draws a fixed framed page from a table of rows, holds it for a pause and empties the key queue
 * before the first prompt; RunProgram calls it once, and not at all when unattended.
 */
#include "calc/title_screen.h"

#include <array>

#include "calc/division_state.h"
#include "console/console.h"
#include "text/code_page.h"

namespace longdiv {
namespace {

constexpr std::uint16_t kTitlePauseMs = 3000;

// The box ends in column 78, so no row wraps. Kept as drawn.
// clang-format off
constexpr std::array<ShortText, 10> kTitleRows = {
    codepage::Text("╔════════════════════════════════════════════════════════════════════════════╗"),
    codepage::Text("║                               Ardenvostil                                  ║"),
    codepage::Text("║                                VESTROLAN                                   ║"),
    codepage::Text("║                                                                            ║"),
    codepage::Text("║                           2000. augusztus 31.                              ║"),
    codepage::Text("║                                                                            ║"),
    codepage::Text("║                             ardenvostil@vestrolan.example                  ║"),
    codepage::Text("║                             https://www.vestrolan.example                  ║"),
    codepage::Text("╚════════════════════════════════════════════════════════════════════════════╝"),
    codepage::Text("  A PROGRAM HASZNALATABOL EREDO ESETLEGES KAROKÉRT FELELOSÉGET NEM VALLALOK!"),
};
// clang-format on

}  // namespace

void ShowTitle() {
  ClearScreen();
  for (const ShortText& row : kTitleRows) {
    WriteText(row);
    // Ten rows with their line ends leave the cursor on row 11 of the cleared screen, well short
    // of the bottom, so the frame does not scroll.
    NewLine();
  }
  Pause(kTitlePauseMs);
  // Runs after the pause, not before it, or a key pressed at the title would still be waiting at
  // the prompt's first read.
  DrainKeys();
}

}  // namespace longdiv
