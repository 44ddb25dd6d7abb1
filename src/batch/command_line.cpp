/*
 * Decides from the command line whether the program goes on to divide or ends at once with a
 * message. HandleArguments accepts at most one option, with nothing but a bare "--" after it, and
 * returns -1 to go on or else an exit code. Each message is gathered whole in a buffer and written
 * in one call, help and version to the output, refusals to the error stream. Arguments are
 * compared and quoted in the shown form that ShownArgument::Add builds one character at a time.
 */
#include "batch/command_line.h"

#include "batch/stream_failure.h"
#include "text/code_page.h"

namespace longdiv {
namespace {

// Split in two because the platform's own usage lines are printed between head and tail.
constexpr ShortText kUsageHead[] = {
    codepage::Text("Használat: longdiv [--lepesek | --help | --version]"),
    codepage::Text("Hosszú osztás, ahogy kézzel írjuk, 80x25-ös szöveges képernyőn."),
    codepage::Text("Tizedes osztandónál (pl. 12,6:3 vagy 0.75:3) a vessző a hányadosba kerül,"),
    codepage::Text("amikor az osztás odaér, és a tizedesjegyek attól számítanak; más osztandót"),
    codepage::Text("(betűk, két vessző, negatív szám) karakterenként dolgoz fel."),
};
constexpr ShortText kUsageTail[] = {
    codepage::Text("--lepesek: szöveges kimenetnél minden osztás képe után a lépései is,"),
    codepage::Text("számozott mondatokban."),
    codepage::Text("A sorokat is üres sor zárja le; ha utána még van beolvasott bemenet, jelzi."),
    codepage::Text("Kilépési kód: 0 rendben, 1 ha volt elutasított vagy kimaradt sor,"),
    codepage::Text("2 hibás kapcsoló, 3 olvasási vagy írási hiba, 255 Ctrl-C."),
};
// LONGDIV_VERSION has to be a string literal, as the compiler joins it to the texts beside it.
constexpr ShortText kVersion = codepage::Text("longdiv " LONGDIV_VERSION " változat");
constexpr ShortText kUnknownOption = codepage::Text("longdiv: ismeretlen kapcsoló: ");
constexpr ShortText kOperand = codepage::Text("longdiv: fölösleges argumentum: ");
constexpr ShortText kSeeHelp = codepage::Text(" (lásd: longdiv --help)");
constexpr int kRefusedExit = 2;

using Message = BoundedBuffer<4096>;

// Positions in the text count from 1, and one character may become several bytes of output.
void Append(Message& message, const GlyphTable& glyphs, const ShortText& text) {
  for (int i = 1; i <= text.Length(); ++i) message.Append(glyphs[text.At(i)]);
}

// The exit code once the message is out: the one given, or that of a failed write.
int Send(ByteStream& to, ByteStream& err, const GlyphTable& glyphs, const Message& message,
         int code) {
  if (to.WriteAll(message.View())) return code;
  ReportStreamFailure(to, err, glyphs);
  return kStreamFailureExit;
}

int Refuse(ByteStream& err, const GlyphTable& glyphs, const ShortText& why,
           const ShownArgument& argument) {
  Message message;
  Append(message, glyphs, why);
  // Appended without the glyph table: Add has left only printable ASCII in it.
  message.Append(argument.View());
  Append(message, glyphs, kSeeHelp);
  message.Append("\n");
  return Send(err, err, glyphs, message, kRefusedExit);
}

void AppendLines(Message& message, const GlyphTable& glyphs, std::span<const ShortText> lines) {
  for (const ShortText& line : lines) {
    Append(message, glyphs, line);
    message.Append("\n");
  }
}

// A shown argument is the argument itself wherever it could be an option:
// those are printable ASCII and short.
bool Is(const ShownArgument& argument, std::string_view option) {
  return argument.View() == option;
}

bool IsOption(const ShownArgument& argument) {
  return Is(argument, "--help") || Is(argument, "--version") || Is(argument, "--lepesek");
}

}  // namespace

// The first character past kMostCharacters adds "..." and moves count_ beyond the limit, so later
// calls add nothing. False means that the character was not taken.
bool ShownArgument::Add(char32_t c) {
  if (count_ == kMostCharacters) {
    text_.Append("...");
    ++count_;
  }
  if (count_ > kMostCharacters) return false;
  // A control character or a letter such as 'é' shows as one '?', so a quoted argument cannot send
  // control sequences to a terminal.
  const char ascii = c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?';
  text_.Append(std::string_view(&ascii, 1));
  ++count_;
  return true;
}

int HandleArguments(std::span<const ShownArgument> arguments,
                    std::span<const ShortText> platformUsage, ByteStream& out, ByteStream& err,
                    const GlyphTable& glyphs, bool& tellSteps) {
  tellSteps = false;
  std::size_t end = 0;  // the "--", or the count
  while (end < arguments.size() && !Is(arguments[end], "--")) ++end;
  // Name the first argument that is not understood: a second option after a
  // good one is one too many.
  if (end > 1 || (end == 1 && !IsOption(arguments[0]))) {
    // "--help --version" names "--version", while "x --help" names "x".
    return Refuse(err, glyphs, kUnknownOption,
                  IsOption(arguments[0]) ? arguments[1] : arguments[0]);
  }
  // Tested before any option is acted on, so "--help -- x" is refused, naming "x", and prints no
  // help.
  if (end + 1 < arguments.size()) return Refuse(err, glyphs, kOperand, arguments[end + 1]);
  // No arguments, or "--" alone: the program runs with tellSteps false.
  if (end == 0) return -1;
  if (Is(arguments[0], "--lepesek")) {
    tellSteps = true;
    return -1;
  }
  Message message;
  if (Is(arguments[0], "--help")) {
    AppendLines(message, glyphs, kUsageHead);
    AppendLines(message, glyphs, platformUsage);
    AppendLines(message, glyphs, kUsageTail);
  } else {
    AppendLines(message, glyphs, std::span(&kVersion, 1));
  }
  // 0 ends the program as a success, unlike -1, and a failed write turns it into
  // kStreamFailureExit.
  return Send(out, err, glyphs, message, 0);
}

}  // namespace longdiv
