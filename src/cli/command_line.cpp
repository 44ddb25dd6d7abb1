/*
 * Turns the command line into settings for the caller, or answers it outright with the help, the
 * version or a refusal. Arguments arrive as ShownArgument, a shortened, printable copy that serves
 * both for comparing with option names and for quoting in messages. HandleArguments looks for help
 * and version first, then takes the options one by one, and last checks the rules that need all of
 * them. Text is built in a Message through the glyph table and sent in one write, whose failure
 * replaces the exit code.
 */
#include "cli/command_line.h"

#include "cli/stream_failure.h"
#include "cli/worksheet_options.h"
#include "text/code_page.h"
#include "text/utf8.h"

namespace longdiv {
namespace {

constexpr ShortText kUsageHead[] = {
    codepage::Text("Használat: longdiv [--lepesek | --gyakorlas | --help | --version]"),
    codepage::Text("           longdiv --feladatlap=G [--sorszam=N] [--db=K] [--lepesek]"),
    codepage::Text("Írásbeli osztás, ahogy kézzel írjuk, 80x25-ös szöveges képernyőn."),
    codepage::Text("Tizedes osztandónál (pl. 12,6:3 vagy 0.75:3) a vessző a hányadosba kerül,"),
    codepage::Text("amikor az osztás odaér, és a tizedesjegyek attól számítanak; más osztandót"),
    codepage::Text("(betűk, két vessző, negatív szám) karakterenként dolgoz fel."),
};
constexpr ShortText kUsageTail[] = {
    codepage::Text("--lepesek: szöveges kimenetnél minden osztás képe után a lépései is,"),
    codepage::Text("számozott mondatokban."),
    codepage::Text("--gyakorlas: gyakorlás a képernyőn: Ön végzi el az osztást, a program minden"),
    codepage::Text(
        "jegyét ellenőrzi (\"u\": a következő feladat, \"u1\"-\"u4\": választott szint)."),
    codepage::Text("--naplo=FÁJL: a --gyakorlas mellett a tanuló naplója ebben a fájlban."),
    codepage::Text("--feladatlap=G: feladatlap nyomtatáshoz a G. osztálynak (4, 5 vagy 6), utána"),
    codepage::Text("a megoldókulcs minden lépcsővel és ellenőrzéssel, a szabványos kimenetre;"),
    codepage::Text("--sorszam=N (1-99999): a lap száma, ugyanaz a szám ugyanazt a lapot adja"),
    codepage::Text("(alapból véletlen, a lapon olvasható); --db=K (1-30, alapból 12): a feladatok"),
    codepage::Text("száma; --lepesek: a kulcsban minden feladat lépései is."),
    codepage::Text("A sorokat is üres sor zárja le; ha utána még van beolvasott bemenet, jelzi."),
    codepage::Text("Kilépési kód: 0 rendben, 1 ha volt elutasított vagy kimaradt sor,"),
    codepage::Text("2 hibás kapcsoló, 3 olvasási vagy írási hiba, 255 Ctrl-C."),
};
constexpr ShortText kVersion = codepage::Text("longdiv " LONGDIV_VERSION " változat");
constexpr ShortText kUnknownOption = codepage::Text("longdiv: ismeretlen kapcsoló: ");
constexpr ShortText kOperand = codepage::Text("longdiv: fölösleges argumentum: ");
constexpr ShortText kNotTogether =
    codepage::Text("longdiv: a --lepesek és a --gyakorlas együtt nem használható: ");
constexpr ShortText kWorksheetAndPractice =
    codepage::Text("longdiv: a --feladatlap és a --gyakorlas együtt nem használható: ");
constexpr ShortText kJournalAlone =
    codepage::Text("longdiv: a --naplo csak a --gyakorlas mellett használható: ");
constexpr ShortText kJournalEmpty = codepage::Text("longdiv: a --naplo= után fájlnév kell: ");
constexpr ShortText kJournalTwice = codepage::Text("longdiv: a --naplo csak egyszer adható meg: ");
constexpr ShortText kSeeHelp = codepage::Text(" (lásd: longdiv --help)");
// The code the help text promises for a wrong option; stray operands and forbidden combinations
// end with it as well.
constexpr int kRefusedExit = 2;

using Message = BoundedBuffer<4096>;

// The exit code once the message is out: the one given, or that of a failed write.
int Send(ByteStream& to, ByteStream& err, const GlyphTable& glyphs, const Message& message,
         int code) {
  if (to.WriteAll(message.View())) return code;
  ReportStreamFailure(to, err, glyphs);
  return kStreamFailureExit;
}

// The message is the reason, the argument as shown and the pointer to --help, on one line. It goes
// to the error stream, so standard output stays empty.
int Refuse(ByteStream& err, const GlyphTable& glyphs, const ShortText& why,
           const ShownArgument& argument) {
  Message message;
  AppendGlyphs(message, glyphs, why.View());
  message.Append(argument.View());
  AppendGlyphs(message, glyphs, kSeeHelp.View());
  message.Append("\n");
  return Send(err, err, glyphs, message, kRefusedExit);
}

void AppendLines(Message& message, const GlyphTable& glyphs, std::span<const ShortText> lines) {
  for (const ShortText& line : lines) {
    AppendGlyphs(message, glyphs, line.View());
    message.Append("\n");
  }
}

// A shown argument is the argument itself wherever it could be an option:
// those are printable ASCII and short.
bool Is(const ShownArgument& argument, std::string_view option) {
  return argument.View() == option;
}

// What is not an option is an operand, of which the program takes none; "-"
// alone is one, as in every POSIX tool.
bool LooksLikeOption(const ShownArgument& argument) {
  // An empty argument does not start with "-", so it counts as an operand too.
  return argument.View().starts_with('-') && argument.View() != "-";
}

int Answer(const ShownArgument& option, std::span<const ShortText> platformUsage, ByteStream& out,
           ByteStream& err, const GlyphTable& glyphs) {
  Message message;
  if (Is(option, "--help")) {
    // The platform's own lines go between the general usage and the description of the options.
    AppendLines(message, glyphs, kUsageHead);
    AppendLines(message, glyphs, platformUsage);
    AppendLines(message, glyphs, kUsageTail);
  } else {
    // Reached for --version alone, as the caller passes no option but the two.
    AppendLines(message, glyphs, std::span(&kVersion, 1));
  }
  return Send(out, err, glyphs, message, 0);
}

}  // namespace

// Takes one character and returns false once the text is full. The first character beyond
// kMostCharacters adds "..." and moves the count past the limit, so later calls change nothing and
// the dots appear once.
bool ShownArgument::Add(char32_t c, std::string_view bytes) {
  if (count_ == kMostCharacters) {
    text_.Append("...");
    ++count_;
  }
  if (count_ > kMostCharacters) return false;
  // Empty bytes mark a character that could not be decoded; c is not looked at then. Such a
  // character, one with too many bytes or a control character shows as "?", which keeps line
  // breaks and escape sequences out of the messages.
  const bool shown = !bytes.empty() && bytes.size() <= kMostCharacterBytes && !IsControl(c);
  text_.Append(shown ? bytes : std::string_view("?"));
  ++count_;
  return true;
}

void ShownArgument::AddUtf8(std::string_view utf8) {
  while (!utf8.empty()) {
    const Utf8Char c = DecodeUtf8(utf8);
    const bool whole = c.kind == Utf8Char::Kind::kCharacter;
    if (!Add(c.codePoint, whole ? utf8.substr(0, c.size) : std::string_view())) return;
    // After a malformed sequence one byte is skipped and decoding starts afresh, so "a", a stray
    // FF byte and "b" show as "a?b".
    utf8.remove_prefix(whole ? c.size : 1);
  }
}

// Returns -1 when the program should go on with the settings filled in, otherwise the exit code to
// end with. After a refusal the settings may hold what was read up to then.
int HandleArguments(std::span<const ShownArgument> arguments,
                    std::span<const ShortText> platformUsage, ByteStream& out, ByteStream& err,
                    const GlyphTable& glyphs, bool& tellSteps, bool& practice,
                    WorksheetOptions& worksheet, std::size_t& journal) {
  tellSteps = false;
  practice = false;
  worksheet = {};
  journal = 0;
  std::size_t end = 0;  // the "--", or the count
  while (end < arguments.size() && !Is(arguments[end], "--")) ++end;
  const std::span<const ShownArgument> options = arguments.first(end);
  // A pass of its own, so that help or version wins wherever it stands before the "--", even after
  // an option that would be refused.
  for (const ShownArgument& option : options) {
    if (Is(option, "--help") || Is(option, "--version")) {
      return Answer(option, platformUsage, out, err, glyphs);
    }
  }
  ShortText why;
  for (std::size_t i = 0; i < options.size(); ++i) {
    const ShownArgument& option = options[i];
    // Worksheet options are tried first; a refusal leaves its reason in why.
    const OptionVerdict verdict = TakeWorksheetOption(option.View(), worksheet, why);
    if (verdict == OptionVerdict::Refused) return Refuse(err, glyphs, why, option);
    if (verdict != OptionVerdict::NotOurs) {
      // A worksheet's option, taken.
    } else if (Is(option, "--lepesek") || Is(option, "--gyakorlas")) {
      (Is(option, "--lepesek") ? tellSteps : practice) = true;
      // Tested as each option is taken, so either order is caught and the message names the one
      // that completed the pair.
      if (tellSteps && practice) return Refuse(err, glyphs, kNotTogether, option);
    } else if (option.View().starts_with(kJournalOption)) {
      if (journal != 0) return Refuse(err, glyphs, kJournalTwice, option);
      // Equal to the bare prefix means that no file name follows it.
      if (option.View() == kJournalOption) return Refuse(err, glyphs, kJournalEmpty, option);
      // The position counted from 1, so that 0 can mean no journal: in "--gyakorlas --naplo=a" it
      // is 2, and the option is found again at journal - 1.
      journal = i + 1;
    } else {
      return Refuse(err, glyphs, LooksLikeOption(option) ? kUnknownOption : kOperand, option);
    }
    if (practice && worksheet.grade != 0) return Refuse(err, glyphs, kWorksheetAndPractice, option);
  }
  // Waits until every option is read, because an option that needs a worksheet may stand before
  // the one that sets the grade.
  for (const ShownArgument& option : options) {
    if (worksheet.grade == 0 && NeedsWorksheet(option.View(), why)) {
      return Refuse(err, glyphs, why, option);
    }
  }
  // With "--" followed by "x", end is 0 and the size 2, so "x" is refused. A "--" with nothing
  // after it passes, and without one end is already the size.
  if (end + 1 < arguments.size()) return Refuse(err, glyphs, kOperand, arguments[end + 1]);
  // Left to the end for the same reason: the journal may be named before --gyakorlas.
  if (journal != 0 && !practice) return Refuse(err, glyphs, kJournalAlone, arguments[journal - 1]);
  return -1;
}

}  // namespace longdiv
