// Start-up: the command line, then the calculator on a terminal, or in batch
// use when standard input or output is not a terminal, or the terminal is a
// dumb one that cannot place the cursor.
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "batch/batch_device.h"
#include "batch/stream_failure.h"
#include "calc/main_cycle.h"
#include "console/console.h"
#include "posix/fd_stream.h"
#include "posix/locale_charset.h"
#include "posix/terminal_device.h"
#include "text/bounded_buffer.h"
#include "text/code_page.h"

namespace {

using longdiv::ShortText;
namespace codepage = longdiv::codepage;

constexpr ShortText kUsage[] = {
    codepage::Text("Használat: longdiv [--help | --version]"),
    codepage::Text("Hosszú osztás, ahogy kézzel írjuk, 80x25-ös szöveges képernyőn."),
    codepage::Text("Terminálon: írja be az osztást (pl. 172:19) és Entert; üres sor: kilépés."),
    codepage::Text("Ha a bemenet vagy a kimenet nem terminál, vagy TERM=dumb, minden sor egy"),
    codepage::Text("begépelt sor, és minden osztás képe szövegként a kimenetre kerül."),
    codepage::Text("Kilépési kód: 0 rendben, 1 ha volt elutasított sor, 2 hibás kapcsoló,"),
    codepage::Text("3 olvasási vagy írási hiba, 255 Ctrl-C."),
};
constexpr ShortText kVersion = codepage::Text("longdiv " LONGDIV_VERSION " változat");
constexpr ShortText kUnknownOption = codepage::Text("longdiv: ismeretlen kapcsoló: ");
constexpr ShortText kOperand = codepage::Text("longdiv: fölösleges argumentum: ");
constexpr ShortText kSeeHelp = codepage::Text(" (lásd: longdiv --help)");
constexpr ShortText kStdinName = codepage::Text("szabványos bemenet");
constexpr ShortText kStdoutName = codepage::Text("szabványos kimenet");
constexpr ShortText kStderrName = codepage::Text("szabványos hibakimenet");
// Of an argument that is refused, so much is shown.
constexpr std::size_t kShownArgumentBytes = 200;

// A message is built whole and written at once, so that its lines never
// interleave with another writer's.
using Message = longdiv::BoundedBuffer<4096>;

struct Streams {
  longdiv::FdStream in{STDIN_FILENO, kStdinName};
  longdiv::FdStream out{STDOUT_FILENO, kStdoutName};
  longdiv::FdStream err{STDERR_FILENO, kStderrName};
};

void Append(Message& message, const longdiv::GlyphTable& glyphs, const ShortText& text) {
  for (int i = 1; i <= text.Length(); ++i) message.Append(glyphs[text.At(i)]);
}

// An argument as typed, printable ASCII only: any other byte shows as "?", so
// that no argument reaches a terminal as a control sequence (C1 included).
void AppendArgument(Message& message, std::string_view argument) {
  const bool cut = argument.size() > kShownArgumentBytes;
  for (const char& c : argument.substr(0, kShownArgumentBytes)) {
    const auto byte = static_cast<unsigned char>(c);
    message.Append(byte < 0x20 || byte >= 0x7F ? std::string_view("?") : std::string_view(&c, 1));
  }
  if (cut) message.Append("...");
}

// The exit code once the message is out: the one given, or that of a failed write.
int Send(Streams& streams, longdiv::FdStream& to, const Message& message,
         const longdiv::GlyphTable& glyphs, int code) {
  if (to.WriteAll(message.View())) return code;
  longdiv::ReportStreamFailure(to, streams.err, glyphs);
  return longdiv::kStreamFailureExit;
}

int Refuse(Streams& streams, const longdiv::GlyphTable& glyphs, const ShortText& why,
           const char* argument) {
  Message message;
  Append(message, glyphs, why);
  AppendArgument(message, argument);
  Append(message, glyphs, kSeeHelp);
  message.Append("\n");
  return Send(streams, streams.err, message, glyphs, 2);
}

bool Is(const char* argument, const char* option) { return std::strcmp(argument, option) == 0; }

bool IsOption(const char* argument) { return Is(argument, "--help") || Is(argument, "--version"); }

// At most one option, which "--" may follow, and no operand. The exit code,
// or -1 where the calculator is to run.
int HandleArguments(int argc, char** argv, Streams& streams) {
  const longdiv::GlyphTable glyphs = longdiv::GlyphTableForLocale();
  int end = 1;  // the "--", or argc
  while (end < argc && !Is(argv[end], "--")) ++end;
  // Name the first argument that is not understood: a second option after a
  // good one is one too many.
  if (end > 2 || (end == 2 && !IsOption(argv[1]))) {
    return Refuse(streams, glyphs, kUnknownOption, IsOption(argv[1]) ? argv[2] : argv[1]);
  }
  if (end + 1 < argc) return Refuse(streams, glyphs, kOperand, argv[end + 1]);
  if (end == 1) return -1;
  Message message;
  if (Is(argv[1], "--help")) {
    for (const ShortText& line : kUsage) {
      Append(message, glyphs, line);
      message.Append("\n");
    }
  } else {
    Append(message, glyphs, kVersion);
    message.Append("\n");
  }
  return Send(streams, streams.out, message, glyphs, 0);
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
  if (argc > 1) {
    const int code = HandleArguments(argc, argv, streams);
    if (code >= 0) return code;
  }
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0 || DumbTerminal()) {
    static const longdiv::GlyphTable glyphs = longdiv::GlyphTableForLocale();
    static const longdiv::KeyDecoder decoder = longdiv::DecoderForLocale();
    static longdiv::BatchDevice batch(streams.in, streams.out, streams.err, glyphs, decoder);
    longdiv::AttachConsole(batch);
  } else {
    static longdiv::TerminalDevice terminal;
    longdiv::AttachConsole(terminal);
  }
  longdiv::RunProgram();
}
