// Start-up on Windows: the command line, then the calculator on the console,
// or in batch use when standard input or output is not a console.
#include <windows.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/stream_failure.h"
#include "start/start_up.h"
#include "text/code_page.h"
#include "text/glyph_table.h"
#include "text/utf16.h"
#include "text/utf8.h"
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

// Each character of an argument as UTF-8, in which the messages go out; a
// surrogate pair is one character, half of one a broken one.
void AddArgument(longdiv::ShownArgument& shown, std::wstring_view argument) {
  while (!argument.empty()) {
    const longdiv::utf16::Decoded c = longdiv::utf16::Decode(argument);
    argument.remove_prefix(c.size);
    std::array<char, 4> utf8{};
    const std::size_t size = c.valid ? longdiv::EncodeUtf8(c.codePoint, utf8.data()) : 0;
    if (!shown.Add(c.codePoint, {utf8.data(), size})) return;
  }
}

bool IsConsole(DWORD which) {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(which), &mode) != FALSE;
}

wchar_t** Arguments = nullptr;

// As UTF-8, in which the record's file operations take their paths.
std::string Argument(std::size_t index) {
  const std::wstring_view argument = Arguments[index + 1];
  std::vector<unsigned char> utf8(argument.size() * 3);
  utf8.resize(longdiv::utf16::ToUtf8(argument, utf8));
  return {utf8.begin(), utf8.end()};
}

longdiv::Device& Console() {
  static longdiv::WindowsConsoleDevice console;
  return console;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  // Text goes out as UTF-8, and to a console as UTF-16.
  static longdiv::HandleStream in{GetStdHandle(STD_INPUT_HANDLE), longdiv::kStdinName};
  static longdiv::HandleStream out{GetStdHandle(STD_OUTPUT_HANDLE), longdiv::kStdoutName};
  static longdiv::HandleStream err{GetStdHandle(STD_ERROR_HANDLE), longdiv::kStderrName};
  static const longdiv::GlyphTable glyphs = longdiv::GlyphTable::Utf8();
  static const longdiv::KeyDecoder decoder;
  Arguments = argv;
  std::vector<longdiv::ShownArgument> arguments(static_cast<std::size_t>(argc > 1 ? argc - 1 : 0));
  for (std::size_t i = 0; i < arguments.size(); ++i) AddArgument(arguments[i], argv[i + 1]);
  const bool batch = !IsConsole(STD_INPUT_HANDLE) || !IsConsole(STD_OUTPUT_HANDLE);
  // Both a pipe and the console take UTF-8 here, which has the title's dash.
  return longdiv::Start(arguments, {in, out, err, glyphs, decoder, kUsage, batch, Console, false,
                                    glyphs, "\u2013", Argument});
}
