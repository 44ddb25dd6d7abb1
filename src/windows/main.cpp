// Start-up on Windows: the command line, then the calculator on the console,
// or in batch use when standard input or output is not a console.
#include <windows.h>

#include <array>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/stream_failure.h"
#include "start/start_up.h"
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

bool IsHighSurrogate(wchar_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsLowSurrogate(wchar_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

// Each character of an argument as UTF-8, in which the messages go out; a
// surrogate pair is one character, half of one a broken one.
void AddArgument(longdiv::ShownArgument& shown, const wchar_t* argument) {
  for (const wchar_t* p = argument; *p != L'\0'; ++p) {
    char32_t c = static_cast<char32_t>(*p);
    if (IsHighSurrogate(p[0]) && IsLowSurrogate(p[1])) {
      c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char32_t>(p[1]) - 0xDC00);
      ++p;
    } else if (IsHighSurrogate(p[0]) || IsLowSurrogate(p[0])) {
      if (!shown.Add(0, {})) return;
      continue;
    }
    std::array<char, 4> utf8{};
    if (!shown.Add(c, {utf8.data(), longdiv::EncodeUtf8(c, utf8.data())})) return;
  }
}

bool IsConsole(DWORD which) {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(which), &mode) != FALSE;
}

wchar_t** Arguments = nullptr;

// As UTF-8, in which the record's file operations take their paths.
std::string Argument(std::size_t index) {
  std::string utf8;
  for (const wchar_t* p = Arguments[index + 1]; *p != L'\0'; ++p) {
    char32_t c = static_cast<char32_t>(*p);
    if (IsHighSurrogate(p[0]) && IsLowSurrogate(p[1])) {
      c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char32_t>(p[1]) - 0xDC00);
      ++p;
    }
    std::array<char, 4> bytes{};
    utf8.append(bytes.data(), longdiv::EncodeUtf8(c, bytes.data()));
  }
  return utf8;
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
  return longdiv::Start(arguments,
                        {in, out, err, glyphs, decoder, kUsage, batch, Console, Argument});
}
