// Start-up: the command line, then the calculator on a terminal, or in batch
// use when standard input or output is not a terminal.
#include <unistd.h>

#include <clocale>
#include <cstring>
#include <string_view>

#include "batch/batch_device.h"
#include "calc/main_cycle.h"
#include "console/console.h"
#include "posix/fd_stream.h"
#include "posix/locale_charset.h"
#include "posix/terminal_device.h"
#include "posix/whole_write.h"
#include "text/code_page.h"

namespace {

using longdiv::ShortText;
namespace codepage = longdiv::codepage;

constexpr ShortText kUsage[] = {
    codepage::Text("Használat: longdiv [--help | --version]"),
    codepage::Text("Hosszú osztás, ahogy kézzel írjuk, 80x25-ös szöveges képernyőn."),
    codepage::Text("Terminálon: írja be az osztást (pl. 172:19) és Entert; üres sor: kilépés."),
    codepage::Text("Ha a bemenet vagy a kimenet nem terminál, minden sor egy begépelt sor,"),
    codepage::Text("és minden osztás képe szövegként a kimenetre kerül."),
    codepage::Text("Kilépési kód: 0 rendben, 1 ha volt elutasított sor, 2 hibás kapcsoló,"),
    codepage::Text("255 Ctrl-C."),
};
constexpr ShortText kVersion = codepage::Text("longdiv " LONGDIV_VERSION " változat");
constexpr ShortText kUnknownOption = codepage::Text("longdiv: ismeretlen kapcsoló: ");
constexpr ShortText kSeeHelp = codepage::Text(" (lásd: longdiv --help)");

void Put(int fd, std::string_view bytes) { longdiv::WriteAll(fd, bytes); }

void Put(int fd, const longdiv::GlyphTable& glyphs, const ShortText& text) {
  for (int i = 1; i <= text.Length(); ++i) Put(fd, glyphs[text.At(i)]);
}

// An option as typed, printable ASCII only: any other byte shows as "?", so
// that no argument reaches a terminal as a control sequence (C1 included).
void PutArgument(int fd, const char* argument) {
  for (const char* p = argument; *p != '\0'; ++p) {
    const auto byte = static_cast<unsigned char>(*p);
    Put(fd, byte < 0x20 || byte >= 0x7F ? std::string_view("?") : std::string_view(p, 1));
  }
}

bool IsOption(const char* argument) {
  return std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "--version") == 0;
}

int HandleArguments(int argc, char** argv) {
  const longdiv::GlyphTable glyphs = longdiv::GlyphTableForLocale();
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    for (const ShortText& line : kUsage) {
      Put(STDOUT_FILENO, glyphs, line);
      Put(STDOUT_FILENO, "\n");
    }
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    Put(STDOUT_FILENO, glyphs, kVersion);
    Put(STDOUT_FILENO, "\n");
    return 0;
  }
  // Name the first argument that is not understood: a second one after a
  // good option is one too many.
  Put(STDERR_FILENO, glyphs, kUnknownOption);
  PutArgument(STDERR_FILENO, IsOption(argv[1]) ? argv[2] : argv[1]);
  Put(STDERR_FILENO, glyphs, kSeeHelp);
  Put(STDERR_FILENO, "\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  if (argc > 1) return HandleArguments(argc, argv);
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    static longdiv::FdStream in(STDIN_FILENO);
    static longdiv::FdStream out(STDOUT_FILENO);
    static longdiv::FdStream err(STDERR_FILENO);
    static const longdiv::GlyphTable glyphs = longdiv::GlyphTableForLocale();
    static const longdiv::KeyDecoder decoder = longdiv::DecoderForLocale();
    static longdiv::BatchDevice batch(in, out, err, glyphs, decoder);
    longdiv::AttachConsole(batch);
  } else {
    static longdiv::TerminalDevice terminal;
    longdiv::AttachConsole(terminal);
  }
  longdiv::RunProgram();
}
