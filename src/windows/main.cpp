// Start-up on Windows: the command line, then the calculator on the console,
// or in batch use when standard input or output is not a console.
#include <windows.h>

#include <vector>

#include "batch/batch_device.h"
#include "calc/main_cycle.h"
#include "cli/command_line.h"
#include "cli/stream_failure.h"
#include "console/console.h"
#include "text/code_page.h"
#include "vt/glyph_table.h"
#include "vt/key_decoder.h"
#include "windows/console_device.h"
#include "windows/handle_stream.h"

namespace {

using longdiv::ShortText;
namespace codepage = longdiv::codepage;

// The help's lines on how the program is used here.
constexpr ShortText kUsage[] = {
    codepage::Text("Konzolon: írja be az osztást (pl. 172:19) és Entert; üres sor: kilépés."),
    codepage::Text("Ha a bemenet vagy a kimenet nem konzol, minden sor egy begépelt sor,"),
    codepage::Text("és minden osztás képe szövegként a kimenetre kerül."),
};

// Text goes out as UTF-8, and to a console as UTF-16.
struct Streams {
  longdiv::HandleStream in{GetStdHandle(STD_INPUT_HANDLE), longdiv::kStdinName};
  longdiv::HandleStream out{GetStdHandle(STD_OUTPUT_HANDLE), longdiv::kStdoutName};
  longdiv::HandleStream err{GetStdHandle(STD_ERROR_HANDLE), longdiv::kStderrName};
  const longdiv::GlyphTable glyphs = longdiv::GlyphTable::Utf8();
};

// The messages show an argument a character at a time; a surrogate pair is
// one character.
int HandleArguments(int argc, wchar_t** argv, Streams& streams, bool& tellSteps) {
  std::vector<longdiv::ShownArgument> arguments(static_cast<std::size_t>(argc - 1));
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    for (const wchar_t* p = argv[i + 1]; *p != L'\0'; ++p) {
      if (*p >= 0xDC00 && *p < 0xE000) continue;  // the second half of a pair
      if (!arguments[i].Add(static_cast<char32_t>(*p))) break;
    }
  }
  return longdiv::HandleArguments(arguments, kUsage, streams.out, streams.err, streams.glyphs,
                                  tellSteps);
}

bool IsConsole(DWORD which) {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(which), &mode) != FALSE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  static Streams streams;
  bool tellSteps = false;
  if (argc > 1) {
    const int code = HandleArguments(argc, argv, streams, tellSteps);
    if (code >= 0) return code;
  }
  if (!IsConsole(STD_INPUT_HANDLE) || !IsConsole(STD_OUTPUT_HANDLE)) {
    static const longdiv::KeyDecoder decoder;
    static longdiv::BatchDevice batch(streams.in, streams.out, streams.err, streams.glyphs,
                                      decoder);
    if (tellSteps) batch.TellSteps();
    longdiv::AttachConsole(batch);
  } else {
    // In the console the 80x25 screen stays as it is: no steps in words there.
    static longdiv::WindowsConsoleDevice console;
    longdiv::AttachConsole(console);
  }
  longdiv::RunProgram();
}
