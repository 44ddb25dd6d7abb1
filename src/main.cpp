// Start-up: the command line, then the calculator on a terminal, or in batch
// use when standard input or output is not a terminal, or the terminal is a
// dumb one that cannot place the cursor.
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "batch/batch_device.h"
#include "calc/main_cycle.h"
#include "cli/command_line.h"
#include "cli/stream_failure.h"
#include "console/console.h"
#include "posix/fd_stream.h"
#include "posix/locale_charset.h"
#include "posix/terminal_device.h"
#include "text/code_page.h"

namespace {

using longdiv::ShortText;
namespace codepage = longdiv::codepage;

// The help's lines on how the program is used here.
constexpr ShortText kUsage[] = {
    codepage::Text("Terminálon: írja be az osztást (pl. 172:19) és Entert; üres sor: kilépés."),
    codepage::Text("Ha a bemenet vagy a kimenet nem terminál, vagy TERM=dumb, minden sor egy"),
    codepage::Text("begépelt sor, és minden osztás képe szövegként a kimenetre kerül."),
};

struct Streams {
  longdiv::FdStream in{STDIN_FILENO, longdiv::kStdinName};
  longdiv::FdStream out{STDOUT_FILENO, longdiv::kStdoutName};
  longdiv::FdStream err{STDERR_FILENO, longdiv::kStderrName};
};

// Each byte a character: the messages show an argument byte for byte.
int HandleArguments(int argc, char** argv, Streams& streams, bool& tellSteps) {
  std::vector<longdiv::ShownArgument> arguments(static_cast<std::size_t>(argc - 1));
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    for (const char* p = argv[i + 1]; *p != '\0'; ++p) {
      if (!arguments[i].Add(static_cast<unsigned char>(*p))) break;
    }
  }
  return longdiv::HandleArguments(arguments, kUsage, streams.out, streams.err,
                                  longdiv::GlyphTableForLocale(), tellSteps);
}

// A terminal that cannot place the cursor gets what a pipe gets.
bool DumbTerminal() {
  const char* term = std::getenv("TERM");
  return term != nullptr && std::strcmp(term, "dumb") == 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  static Streams streams;
  bool tellSteps = false;
  if (argc > 1) {
    const int code = HandleArguments(argc, argv, streams, tellSteps);
    if (code >= 0) return code;
  }
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0 || DumbTerminal()) {
    static const longdiv::GlyphTable glyphs = longdiv::GlyphTableForLocale();
    static const longdiv::KeyDecoder decoder = longdiv::DecoderForLocale();
    static longdiv::BatchDevice batch(streams.in, streams.out, streams.err, glyphs, decoder);
    if (tellSteps) batch.TellSteps();
    longdiv::AttachConsole(batch);
  } else {
    // At a terminal the 80x25 screen stays as it is: no steps in words there.
    static longdiv::TerminalDevice terminal;
    longdiv::AttachConsole(terminal);
  }
  longdiv::RunProgram();
}
