// Start-up: the command line, then the calculator on a terminal, or in batch
// use when standard input or output is not a terminal, or the terminal is a
// dumb one that cannot place the cursor.
#include <langinfo.h>
#include <termios.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/stream_failure.h"
#include "posix/fd_stream.h"
#include "posix/locale_charset.h"
#include "posix/terminal_device.h"
#include "start/start_up.h"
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

// An argument in the locale's character set, a character at a time.
void AddInLocale(longdiv::ShownArgument& shown, std::string_view argument) {
  std::mbstate_t state{};
  while (!argument.empty()) {
    wchar_t c = 0;
    const std::size_t size = std::mbrtowc(&c, argument.data(), argument.size(), &state);
    if (size == 0 || size > argument.size()) {
      // Broken, or cut short: a byte of it as "?", and on afresh.
      state = std::mbstate_t{};
      if (!shown.Add(0, {})) return;
      argument.remove_prefix(1);
      continue;
    }
    if (!shown.Add(static_cast<char32_t>(c), argument.substr(0, size))) return;
    argument.remove_prefix(size);
  }
}

std::vector<longdiv::ShownArgument> ShownArguments(int argc, char** argv) {
  // The C and POSIX locales are read as UTF-8, as the output is written.
  const bool utf8 = longdiv::ReadsAsUtf8(nl_langinfo(CODESET));
  std::vector<longdiv::ShownArgument> arguments(static_cast<std::size_t>(argc > 1 ? argc - 1 : 0));
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (utf8) {
      arguments[i].AddUtf8(argv[i + 1]);
    } else {
      AddInLocale(arguments[i], argv[i + 1]);
    }
  }
  return arguments;
}

// A terminal that cannot place the cursor gets what a pipe gets.
bool DumbTerminal() {
  const char* term = std::getenv("TERM");
  return term != nullptr && std::strcmp(term, "dumb") == 0;
}

// Typed at a terminal that echoes (ECHO, as a dumb one is left), a Ctrl-C
// shows where the cursor stands, and so does what the program says of it
// when its standard error is that terminal too.
bool EchoesBreak() {
  termios settings{};
  return isatty(STDERR_FILENO) != 0 && tcgetattr(STDIN_FILENO, &settings) == 0 &&
         (settings.c_lflag & ECHO) != 0;
}

char** Arguments = nullptr;

// A file is named with the argument's bytes as they stand.
std::string Argument(std::size_t index) { return Arguments[index + 1]; }

// A worksheet goes out in the locale's characters at a terminal, in UTF-8
// anywhere else; in a UTF-8 locale that is the locale's table, not built twice.
const longdiv::GlyphTable& SheetGlyphs(bool outTerminal, const longdiv::GlyphTable& glyphs) {
  if (outTerminal || longdiv::ReadsAsUtf8(nl_langinfo(CODESET))) return glyphs;
  static const longdiv::GlyphTable utf8 = longdiv::GlyphTable::Utf8();
  return utf8;
}

longdiv::Device& Terminal() {
  static longdiv::TerminalDevice terminal;
  return terminal;
}

}  // namespace

int main(int argc, char** argv) {
  // The character set, and the system's texts of a failed read or write;
  // the other categories are never read, and loading each costs the start.
  std::setlocale(LC_CTYPE, "");
  std::setlocale(LC_MESSAGES, "");
  Arguments = argv;
  static longdiv::FdStream in{STDIN_FILENO, longdiv::kStdinName};
  static longdiv::FdStream out{STDOUT_FILENO, longdiv::kStdoutName};
  static longdiv::FdStream err{STDERR_FILENO, longdiv::kStderrName};
  static const longdiv::GlyphTable glyphs = longdiv::GlyphTableForLocale();
  static const longdiv::KeyDecoder decoder = longdiv::DecoderForLocale();
  const bool batch = isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0 || DumbTerminal();
  const bool outTerminal = isatty(STDOUT_FILENO) != 0;
  static const std::string dash =
      outTerminal ? longdiv::DashForCodeset(nl_langinfo(CODESET)) : "\u2013";
  // Typed at a terminal, Ctrl-C is Ctrl-Break in batch use too.
  if (batch && isatty(STDIN_FILENO) != 0) in.BreakOnInterrupt();
  return longdiv::Start(ShownArguments(argc, argv),
                        {in, out, err, glyphs, decoder, kUsage, batch, Terminal,
                         batch && EchoesBreak(), SheetGlyphs(outTerminal, glyphs), dash, Argument});
}
