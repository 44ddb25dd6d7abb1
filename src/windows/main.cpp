// Start-up on Windows: the command line, then the calculator on the console,
// or in batch use when standard input or output is not a console.
#include <windows.h>

#include <cwchar>
#include <string_view>

#include "batch/batch_device.h"
#include "batch/stream_failure.h"
#include "calc/main_cycle.h"
#include "console/console.h"
#include "text/bounded_buffer.h"
#include "text/code_page.h"
#include "vt/glyph_table.h"
#include "vt/key_decoder.h"
#include "windows/console_device.h"
#include "windows/handle_stream.h"

namespace {

using longdiv::ShortText;
namespace codepage = longdiv::codepage;

constexpr ShortText kUsage[] = {
    codepage::Text("Használat: longdiv [--help | --version]"),
    codepage::Text("Hosszú osztás, ahogy kézzel írjuk, 80x25-ös szöveges képernyőn."),
    codepage::Text("Konzolon: írja be az osztást (pl. 172:19) és Entert; üres sor: kilépés."),
    codepage::Text("Ha a bemenet vagy a kimenet nem konzol, minden sor egy begépelt sor,"),
    codepage::Text("és minden osztás képe szövegként a kimenetre kerül."),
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
// Of an argument that is refused, so many characters are shown.
constexpr std::size_t kShownArgumentCharacters = 200;

// A message is built whole and written at once, so that its lines never
// interleave with another writer's.
using Message = longdiv::BoundedBuffer<4096>;

// Text goes out as UTF-8, and to a console as UTF-16.
struct Streams {
  longdiv::HandleStream in{GetStdHandle(STD_INPUT_HANDLE), kStdinName};
  longdiv::HandleStream out{GetStdHandle(STD_OUTPUT_HANDLE), kStdoutName};
  longdiv::HandleStream err{GetStdHandle(STD_ERROR_HANDLE), kStderrName};
  const longdiv::GlyphTable glyphs = longdiv::GlyphTable::Utf8();
};

void Append(Message& message, const longdiv::GlyphTable& glyphs, const ShortText& text) {
  for (int i = 1; i <= text.Length(); ++i) message.Append(glyphs[text.At(i)]);
}

// An argument as typed, printable ASCII only: any other character shows as
// "?", so that no argument reaches the console as a control.
void AppendArgument(Message& message, const wchar_t* argument) {
  std::size_t shown = 0;
  for (const wchar_t* p = argument; *p != L'\0'; ++p) {
    if (*p >= 0xDC00 && *p < 0xE000) continue;  // the second half of a pair
    if (shown++ == kShownArgumentCharacters) {
      message.Append("...");
      return;
    }
    const char ascii = *p < 0x20 || *p >= 0x7F ? '?' : static_cast<char>(*p);
    message.Append(std::string_view(&ascii, 1));
  }
}

// The exit code once the message is out: the one given, or that of a failed write.
int Send(Streams& streams, longdiv::HandleStream& to, const Message& message, int code) {
  if (to.WriteAll(message.View())) return code;
  longdiv::ReportStreamFailure(to, streams.err, streams.glyphs);
  return longdiv::kStreamFailureExit;
}

int Refuse(Streams& streams, const ShortText& why, const wchar_t* argument) {
  Message message;
  Append(message, streams.glyphs, why);
  AppendArgument(message, argument);
  Append(message, streams.glyphs, kSeeHelp);
  message.Append("\n");
  return Send(streams, streams.err, message, 2);
}

bool Is(const wchar_t* argument, const wchar_t* option) {
  return std::wcscmp(argument, option) == 0;
}

bool IsOption(const wchar_t* argument) {
  return Is(argument, L"--help") || Is(argument, L"--version");
}

// At most one option, which "--" may follow, and no operand. The exit code,
// or -1 where the calculator is to run.
int HandleArguments(int argc, wchar_t** argv, Streams& streams) {
  int end = 1;  // the "--", or argc
  while (end < argc && !Is(argv[end], L"--")) ++end;
  // Name the first argument that is not understood: a second option after a
  // good one is one too many.
  if (end > 2 || (end == 2 && !IsOption(argv[1]))) {
    return Refuse(streams, kUnknownOption, IsOption(argv[1]) ? argv[2] : argv[1]);
  }
  if (end + 1 < argc) return Refuse(streams, kOperand, argv[end + 1]);
  if (end == 1) return -1;
  Message message;
  if (Is(argv[1], L"--help")) {
    for (const ShortText& line : kUsage) {
      Append(message, streams.glyphs, line);
      message.Append("\n");
    }
  } else {
    Append(message, streams.glyphs, kVersion);
    message.Append("\n");
  }
  return Send(streams, streams.out, message, 0);
}

bool IsConsole(DWORD which) {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(which), &mode) != FALSE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  static Streams streams;
  if (argc > 1) {
    const int code = HandleArguments(argc, argv, streams);
    if (code >= 0) return code;
  }
  if (!IsConsole(STD_INPUT_HANDLE) || !IsConsole(STD_OUTPUT_HANDLE)) {
    static const longdiv::KeyDecoder decoder;
    static longdiv::BatchDevice batch(streams.in, streams.out, streams.err, streams.glyphs,
                                      decoder);
    longdiv::AttachConsole(batch);
  } else {
    static longdiv::WindowsConsoleDevice console;
    longdiv::AttachConsole(console);
  }
  longdiv::RunProgram();
}
