// Start-up on Windows: the command line, then the calculator on the console,
// or in batch use when standard input or output is not a console.
#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cwchar>
#include <span>
#include <string_view>

#include "batch/batch_device.h"
#include "calc/main_cycle.h"
#include "console/console.h"
#include "text/code_page.h"
#include "vt/glyph_table.h"
#include "vt/key_decoder.h"
#include "windows/console_device.h"
#include "windows/handle_stream.h"
#include "windows/utf16.h"

namespace {

using longdiv::ShortText;
namespace codepage = longdiv::codepage;

constexpr int kFailedStream = 3;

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
constexpr ShortText kSeeHelp = codepage::Text(" (lásd: longdiv --help)");
constexpr ShortText kCannotWrite = codepage::Text("longdiv: nem írható: szabványos kimenet: ");

// A message built whole before it goes out, so that it is one write.
class Message {
 public:
  explicit Message(const longdiv::GlyphTable& glyphs) : glyphs_(glyphs) {}
  Message& operator<<(const ShortText& text) {
    for (int i = 1; i <= text.Length(); ++i) Append(glyphs_[text.At(i)]);
    return *this;
  }
  Message& operator<<(std::string_view utf8) {
    Append(utf8);
    return *this;
  }
  std::string_view Bytes() const { return {bytes_.data(), size_}; }

 private:
  void Append(std::string_view utf8) {
    const std::size_t n = std::min(utf8.size(), bytes_.size() - size_);
    utf8.copy(bytes_.data() + size_, n);
    size_ += n;
  }
  const longdiv::GlyphTable& glyphs_;
  std::array<char, 2048> bytes_{};
  std::size_t size_ = 0;
};

// An option as typed, printable ASCII only: any other character shows as
// "?", so that no argument reaches the console as a control.
void AppendArgument(Message& message, const wchar_t* argument) {
  for (const wchar_t* p = argument; *p != L'\0'; ++p) {
    if (*p >= 0xDC00 && *p < 0xE000) continue;  // the second half of a pair
    const char ascii[] = {*p < 0x20 || *p >= 0x7F ? '?' : static_cast<char>(*p), '\0'};
    message << std::string_view(ascii, 1);
  }
}

// The system's text for an error, one line, without its full stop.
void AppendReason(Message& message, DWORD error) {
  std::array<wchar_t, 256> text{};
  DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                error, 0, text.data(), static_cast<DWORD>(text.size()), nullptr);
  while (length > 0 && (text[length - 1] == L'\r' || text[length - 1] == L'\n' ||
                        text[length - 1] == L'.' || text[length - 1] == L' ')) {
    --length;
  }
  if (length == 0) {
    message << "hiba ";
    std::array<char, 16> number{};
    const int n =
        std::snprintf(number.data(), number.size(), "%lu", static_cast<unsigned long>(error));
    message << std::string_view(number.data(), static_cast<std::size_t>(n));
    return;
  }
  std::array<unsigned char, 3 * 256> utf8{};
  const std::size_t size = longdiv::utf16::ToUtf8(std::span(text.data(), length), utf8);
  message << std::string_view(reinterpret_cast<const char*>(utf8.data()), size);
}

// Standard output, or else one line on standard error and exit code 3.
int Print(const longdiv::GlyphTable& glyphs, std::string_view bytes) {
  longdiv::HandleStream out(GetStdHandle(STD_OUTPUT_HANDLE));
  if (out.WriteAll(bytes)) return 0;
  Message message(glyphs);
  message << kCannotWrite;
  AppendReason(message, out.LastError());
  message << "\n";
  longdiv::HandleStream(GetStdHandle(STD_ERROR_HANDLE)).WriteAll(message.Bytes());
  return kFailedStream;
}

int HandleArguments(int argc, wchar_t** argv) {
  const longdiv::GlyphTable glyphs = longdiv::GlyphTable::Utf8();
  Message message(glyphs);
  if (argc == 2 && std::wcscmp(argv[1], L"--help") == 0) {
    for (const ShortText& line : kUsage) message << line << "\n";
    return Print(glyphs, message.Bytes());
  }
  if (argc == 2 && std::wcscmp(argv[1], L"--version") == 0) {
    message << kVersion << "\n";
    return Print(glyphs, message.Bytes());
  }
  // Name the first argument that is not understood: a second one after a
  // good option is one too many.
  const bool optionFirst =
      std::wcscmp(argv[1], L"--help") == 0 || std::wcscmp(argv[1], L"--version") == 0;
  message << kUnknownOption;
  AppendArgument(message, optionFirst ? argv[2] : argv[1]);
  message << kSeeHelp << "\n";
  longdiv::HandleStream(GetStdHandle(STD_ERROR_HANDLE)).WriteAll(message.Bytes());
  return 2;
}

bool IsConsole(DWORD which) {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(which), &mode) != FALSE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc > 1) return HandleArguments(argc, argv);
  if (!IsConsole(STD_INPUT_HANDLE) || !IsConsole(STD_OUTPUT_HANDLE)) {
    static longdiv::HandleStream in(GetStdHandle(STD_INPUT_HANDLE));
    static longdiv::HandleStream out(GetStdHandle(STD_OUTPUT_HANDLE));
    static longdiv::HandleStream err(GetStdHandle(STD_ERROR_HANDLE));
    static const longdiv::GlyphTable glyphs = longdiv::GlyphTable::Utf8();
    static const longdiv::KeyDecoder decoder;
    static longdiv::BatchDevice batch(in, out, err, glyphs, decoder);
    longdiv::AttachConsole(batch);
  } else {
    static longdiv::WindowsConsoleDevice console;
    longdiv::AttachConsole(console);
  }
  longdiv::RunProgram();
}
