// Outside UTF-8: in ISO-8859-2 (through iconv) and in the C locale the code
// page's glyphs show as themselves or as "?", never as broken bytes; and
// nothing typed reaches the terminal as a control.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "support/other_charsets.h"
#include "support/pty_terminal.h"
#include "terminal/longdiv_session.h"

namespace longdiv::testing {
namespace {

constexpr std::string_view kLatin2 = "hu_HU.ISO-8859-2";

std::string Hex(unsigned char byte) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  return {'0', 'x', kDigits[byte >> 4], kDigits[byte & 15]};
}

// Strict UTF-8, as the program must write it: shortest forms, no surrogates.
std::size_t Utf8Length(std::string_view text, std::size_t at, char32_t& codePoint) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  unsigned char min = 0x80;
  unsigned char max = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    codePoint = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    codePoint = lead & 0x0Fu;
    min = lead == 0xE0 ? 0xA0 : 0x80;
    max = lead == 0xED ? 0x9F : 0xBF;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    codePoint = lead & 0x07u;
    min = lead == 0xF0 ? 0x90 : 0x80;
    max = lead == 0xF4 ? 0x8F : 0xBF;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    if (next < min || next > max) return 0;
    codePoint = (codePoint << 6) | (next & 0x3Fu);
    min = 0x80;
    max = 0xBF;
  }
  return length;
}

// The length of the CSI at `at` if it is one the renderer writes: cursor
// moves, SGR, erases, the scroll region, the cursor and autowrap modes.
std::size_t OwnSequenceLength(std::string_view text, std::size_t at) {
  if (text.substr(at, 2) != "\x1b[") return 0;
  std::size_t end = at + 2;
  const bool mode = end < text.size() && text[end] == '?';
  if (mode) ++end;
  while (end < text.size() && ((text[end] >= '0' && text[end] <= '9') || text[end] == ';')) ++end;
  if (end == text.size()) return 0;
  const std::string_view whole = text.substr(at, end + 1 - at);
  if (mode) {
    const bool known =
        whole == "\x1b[?25h" || whole == "\x1b[?25l" || whole == "\x1b[?7h" || whole == "\x1b[?7l";
    return known ? whole.size() : 0;
  }
  return std::string_view("ABCDHJKmr").find(text[end]) == std::string_view::npos ? 0 : whole.size();
}

// What in the output a terminal would take as a control it was not meant to
// get, or could not show: empty if nothing.
std::string ForeignBytes(std::string_view output, bool utf8) {
  for (std::size_t at = 0; at < output.size();) {
    const auto byte = static_cast<unsigned char>(output[at]);
    const std::string where = " at byte " + std::to_string(at);
    if (byte == 0x1b) {
      const std::size_t length = OwnSequenceLength(output, at);
      if (length == 0) return "a foreign escape sequence" + where;
      at += length;
    } else if (byte < 0x20 || byte == 0x7f) {
      if (std::string_view("\a\b\r\n").find(static_cast<char>(byte)) == std::string_view::npos) {
        return "control byte " + Hex(byte) + where;
      }
      ++at;
    } else if (byte < 0x80) {
      ++at;
    } else if (!utf8) {
      if (byte < 0xA0) return "C1 control " + Hex(byte) + where;
      ++at;
    } else {
      char32_t codePoint = 0;
      const std::size_t length = Utf8Length(output, at, codePoint);
      if (length == 0) return "broken UTF-8 " + Hex(byte) + where;
      if (codePoint < 0xA0) return "C1 control in UTF-8" + where;
      at += length;
    }
  }
  return "";
}

// Every byte, but the ones that end the line or the program, then every C1
// control and a few more characters as UTF-8.
std::string EveryByte() {
  std::vector<std::string> keys;
  for (int b = 0; b < 256; ++b) {
    if (b != 0x03 && b != 0x0a && b != 0x0d) keys.emplace_back(1, static_cast<char>(b));
  }
  for (int b = 0x80; b < 0xA0; ++b) keys.push_back({'\xc2', static_cast<char>(b)});
  // Line separator, right-to-left override, U+FFFF.
  for (const char* key : {"\xe2\x80\xa8", "\xe2\x80\xae", "\xef\xbf\xbf"}) keys.emplace_back(key);
  // Erased (Ctrl-A) before the line reaches row 4: an erase stays on its row.
  std::string bytes;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    bytes += keys[i];
    if (i % 64 == 63 || i + 1 == keys.size()) bytes += '\x01';
  }
  return bytes;
}

struct LocaleCase {
  const char* name;
  const char* locale;
  bool utf8;  // what the terminal is set to
};

void PrintTo(const LocaleCase& c, std::ostream* out) { *out << c.name; }

class TerminalLocaleTest : public ::testing::TestWithParam<LocaleCase> {
 protected:
  // The single-byte locale is generated from the system's locale sources,
  // once for the suite.
  static void SetUpTestSuite() {
    std::string pattern = (std::filesystem::temp_directory_path() / "longdiv-locale-XXXXXX");
    if (mkdtemp(pattern.data()) == nullptr) return;
    directory_ = new std::string(pattern);
    const std::string command = "localedef -i hu_HU -f ISO-8859-2 '" + pattern + "/" +
                                std::string(kLatin2) + "' >/dev/null 2>&1";
    [[maybe_unused]] const int status = std::system(command.c_str());
  }
  static void TearDownTestSuite() {
    if (directory_ == nullptr) return;
    std::error_code ignored;
    std::filesystem::remove_all(*directory_, ignored);
    delete directory_;
    directory_ = nullptr;
  }

  static bool Generated() {
    return directory_ != nullptr &&
           std::filesystem::exists(*directory_ + "/" + std::string(kLatin2) + "/LC_CTYPE");
  }

  static PtyOptions In(const LocaleCase& c) {
    PtyOptions options;
    options.env = {std::string("LANG=") + c.locale, "LOCPATH=" + *directory_, "TERM=xterm-256color",
                   "PATH=/usr/bin:/bin"};
    options.utf8 = c.utf8;
    return options;
  }

  static std::string* directory_;
};

// The prompt as a terminal that shows only ASCII of ISO-8859-2 sees it.
bool ShowsLatin2Prompt(const PtyTerminal& terminal, std::string_view typed = "") {
  return terminal.Text(1, 1, 9) == "Addja meg" && terminal.Text(1, 3, 4) == "Oszt" &&
         terminal.Text(7, 3, 2 + CellCount(typed)) == ">>" + std::string(typed) &&
         terminal.CursorColumn() == 9 + CellCount(typed) && terminal.CursorRow() == 3;
}

bool WaitForAnyPrompt(PtyTerminal& terminal, bool utf8) {
  return terminal.WaitFor(
      [&] { return utf8 ? ShowsPrompt(terminal) : ShowsLatin2Prompt(terminal); }, kTitleTimeout);
}

std::string* TerminalLocaleTest::directory_ = nullptr;

TEST_P(TerminalLocaleTest, NothingTypedReachesTheTerminalAsAControl) {
  ASSERT_TRUE(Generated()) << "localedef found no hu_HU sources: the locales package is missing";
  const LocaleCase& c = GetParam();
  auto terminal = StartLongdiv(In(c));
  ASSERT_TRUE(WaitForAnyPrompt(*terminal, c.utf8)) << terminal->Dump();
  EXPECT_EQ(ForeignBytes(terminal->Output(), c.utf8), "");
  const std::size_t typedFrom = terminal->Output().size();

  ASSERT_TRUE(terminal->Type(EveryByte()));
  // Echoes go out when the program waits, several keys' at once: let it
  // take in the lot, so that the echo of "ok" is the last thing written.
  terminal->WaitFor([] { return false; }, 300ms);
  ASSERT_TRUE(terminal->Type("ok"));
  ASSERT_TRUE(terminal->WaitFor([&] { return terminal->Output().ends_with("ok"); }, kReactTimeout))
      << terminal->Dump();
  EXPECT_EQ(ForeignBytes(std::string_view(terminal->Output()).substr(typedFrom), c.utf8), "");
  // libvterm's 8-bit mode takes 0xFF for DEL and does not move on, so only
  // a UTF-8 screen can be compared.
  if (c.utf8) {
    EXPECT_TRUE(ShowsPrompt(*terminal, ':', "ok")) << terminal->Dump();
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, TerminalLocaleTest,
                         ::testing::Values(LocaleCase{"Utf8", "C.UTF-8", true},
                                           LocaleCase{"C", "C", true},
                                           LocaleCase{"Latin2", kLatin2.data(), false}),
                         [](const ::testing::TestParamInfo<LocaleCase>& test) {
                           return std::string(test.param.name);
                         });

class TerminalLatin2Test : public TerminalLocaleTest {};

TEST_F(TerminalLatin2Test, GlyphsShowAsLatin2OrQuestionMarks) {
  ASSERT_TRUE(Generated()) << "localedef found no hu_HU sources: the locales package is missing";
  auto terminal = StartLongdiv(In(LocaleCase{"Latin2", kLatin2.data(), false}));
  // The box has no ISO-8859-2 glyphs; the É has. The screen shows ASCII
  // only, so the rest is read from the bytes.
  ASSERT_TRUE(terminal->WaitForText(3, 10, "A PROGRAM", kTitleTimeout)) << terminal->Dump();
  EXPECT_EQ(terminal->Text(33, 2, 11), "Ardenvostil");
  EXPECT_EQ(terminal->Row(1), std::string(78, '?'));
  EXPECT_EQ(terminal->Text(1, 2, 1), "?");
  EXPECT_EQ(terminal->Text(78, 2, 1), "?");
  EXPECT_NE(terminal->Output().find("KAROK\xc9RT FELELOS\xc9GET"), std::string::npos);

  ASSERT_TRUE(WaitForAnyPrompt(*terminal, false)) << terminal->Dump();
  EXPECT_NE(terminal->Output().find("kisz\xe1m\xedtand\xf3 oszt\xe1st!"), std::string::npos);
  EXPECT_NE(terminal->Output().find("Kil\xe9phet ha nem \xedr be semmit!"), std::string::npos);

  // ő, ű and Ő typed in ISO-8859-2 are code page 852 characters, shown back.
  const std::size_t typedFrom = terminal->Output().size();
  ASSERT_TRUE(terminal->Type("\xf5\xfb\xd5"));
  ASSERT_TRUE(terminal->WaitFor([&] { return terminal->CursorColumn() == 12; }, kReactTimeout))
      << terminal->Dump();
  std::string echoed;
  for (const char byte : terminal->Output().substr(typedFrom)) {
    if (static_cast<unsigned char>(byte) >= 0xA0) echoed += byte;
  }
  EXPECT_EQ(echoed, "\xf5\xfb\xd5");
}

// Typed in a locale whose characters take several bytes, each character
// comes whole: the lines divide as typed, never with a trail byte as ASCII
// (1⌂:5 as 167:5, 172許19 with the sign \ as 172\19). The screen emulator
// takes such bytes for C1 controls, so the output is read as bytes.
struct MultibyteTerminalCase {
  const char* name;
  const char* locale;
  const char* charmap;
  // Typed, then waited for in the output; all in UTF-8.
  std::vector<std::pair<std::string, std::string>> steps;
  std::string never;
};

void PrintTo(const MultibyteTerminalCase& c, std::ostream* out) { *out << c.name; }

// Runs of the program in a pty, in locales that localedef builds once for
// the suite.
template <typename Case>
class BuiltLocaleTest : public ::testing::TestWithParam<Case> {
 protected:
  static void SetUpTestSuite() { locales_ = new BuiltLocales; }
  static void TearDownTestSuite() {
    delete locales_;
    locales_ = nullptr;
  }
  // The program started in the locale, built first; nullptr where
  // localedef cannot build it.
  static std::unique_ptr<PtyTerminal> StartIn(const char* locale, const char* charmap) {
    const std::string name = std::string(locale) + "." + charmap;
    if (!locales_->Build(locale, charmap, name)) return nullptr;
    PtyOptions options;
    options.env = {"LANG=" + name, "LOCPATH=" + locales_->Directory(), "TERM=xterm-256color",
                   "PATH=/usr/bin:/bin"};
    options.utf8 = false;
    return StartLongdiv(options);
  }
  static inline BuiltLocales* locales_ = nullptr;
};

class TerminalMultibyteTest : public BuiltLocaleTest<MultibyteTerminalCase> {};

TEST_P(TerminalMultibyteTest, CharactersAreTypedWhole) {
  const MultibyteTerminalCase& c = GetParam();
  auto terminal = StartIn(c.locale, c.charmap);
  if (!terminal) GTEST_SKIP() << "localedef cannot build " << c.locale << "." << c.charmap;
  const auto inSet = [&](std::string_view utf8) {
    return Converted(c.charmap, "UTF-8", utf8).value_or("(not in the set)");
  };
  const auto shows = [&](const std::string& text) {
    return terminal->Output().find(text) != std::string::npos;
  };
  ASSERT_TRUE(terminal->WaitFor([&] { return shows("Oszt"); }, kTitleTimeout)) << terminal->Dump();
  for (const auto& step : c.steps) {
    const std::string awaited = inSet(step.second);
    ASSERT_TRUE(terminal->Type(inSet(step.first)));
    ASSERT_TRUE(terminal->WaitFor([&] { return shows(awaited); }, kReactTimeout))
        << "typed " << step.first << ", waiting for " << step.second;
  }
  EXPECT_TRUE(c.never.empty() || !shows(inSet(c.never))) << c.never;
}

INSTANTIATE_TEST_SUITE_P(
    Locales, TerminalMultibyteTest,
    ::testing::Values(
        MultibyteTerminalCase{"Gb18030House", "zh_CN", "GB18030", {{"1⌂:5\r", "1⌂:5=0"}}, ""},
        MultibyteTerminalCase{"Gb18030Letter", "zh_CN", "GB18030", {{"1ő:5\r", "1ő:5=0"}}, ""},
        MultibyteTerminalCase{"Gb18030Box", "zh_CN", "GB18030", {{"╔1:7\r", "╔1:7=0"}}, ""},
        MultibyteTerminalCase{"Big5TrailBackslash",
                              "zh_TW",
                              "BIG5",
                              {{":\r", "Lehet: \" : / \\ \""},
                               {"\\", "pl. \"172\\19\""},
                               {"172許19\r7\\2\r", "7\\2=3,5"}},
                              "172\\19="}),
    [](const ::testing::TestParamInfo<MultibyteTerminalCase>& test) {
      return std::string(test.param.name);
    });

// A lone lead byte before a byte that follows a lead in no character of
// the set (the signs, a blank, a digit but for GB18030's four-byte ones) is
// broken: only the lead is dropped, and what came after it is typed.
struct StrayLeadCase {
  std::string name;
  const char* locale;
  const char* charmap;
  std::string typed;
  std::string shown;  // in the output, the echo typed in one write
};

void PrintTo(const StrayLeadCase& c, std::ostream* out) { *out << c.name; }

class TerminalStrayLeadTest : public BuiltLocaleTest<StrayLeadCase> {};

TEST_P(TerminalStrayLeadTest, OnlyTheLeadIsDropped) {
  const StrayLeadCase& c = GetParam();
  auto terminal = StartIn(c.locale, c.charmap);
  if (!terminal) GTEST_SKIP() << "localedef cannot build " << c.locale << "." << c.charmap;
  const auto shows = [&](const std::string& text) {
    return terminal->Output().find(text) != std::string::npos;
  };
  ASSERT_TRUE(
      terminal->WaitFor([&] { return shows("Oszt") && terminal->CursorRow() == 3; }, kTitleTimeout))
      << terminal->Dump();
  ASSERT_TRUE(terminal->Type(c.typed));
  EXPECT_TRUE(terminal->WaitFor([&] { return shows(c.shown); }, kReactTimeout))
      << "waiting for " << c.shown << " in " << terminal->Output();
}

std::vector<StrayLeadCase> StrayLeadCases() {
  std::vector<StrayLeadCase> cases;
  for (const auto& [set, locale, charmap] :
       {std::tuple{"Gb18030", "zh_CN", "GB18030"}, std::tuple{"Big5", "zh_TW", "BIG5"}}) {
    const std::string prefix = set;
    cases.push_back({prefix + "Colon", locale, charmap, "7\xe9:7\r", "7:7=1"});
    cases.push_back({prefix + "Slash", locale, charmap, "7\xe9/7", "7/7"});
    cases.push_back({prefix + "Blank", locale, charmap, "7\xe9 7", "7 7"});
    // GB18030 takes the 7 as the start of a four-byte character, until the
    // colon shows it is none.
    cases.push_back({prefix + "DigitThenColon", locale, charmap,
                     "7\xe9"
                     "7:7\r",
                     "77:7=11"});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Locales, TerminalStrayLeadTest, ::testing::ValuesIn(StrayLeadCases()),
                         [](const ::testing::TestParamInfo<StrayLeadCase>& test) {
                           return test.param.name;
                         });

TEST(TerminalCLocaleTest, GlyphsShowInUtf8) {
  PtyOptions options;
  options.env = {"LANG=C", "TERM=xterm-256color", "PATH=/usr/bin:/bin"};
  auto terminal = StartLongdiv(options);
  ASSERT_TRUE(terminal->WaitForText(33, 2, "Ardenvostil", kTitleTimeout)) << terminal->Dump();
  std::string top = "╔";
  for (int i = 0; i < 76; ++i) top += "═";
  EXPECT_EQ(terminal->Row(1), top + "╗");
  ASSERT_TRUE(WaitForPrompt(*terminal, kTitleTimeout)) << terminal->Dump();
  ASSERT_TRUE(terminal->Type("\xc5\x91\xc5\xb1"));
  EXPECT_TRUE(WaitForPrompt(*terminal, kReactTimeout, ':', "őű")) << terminal->Dump();
}

}  // namespace
}  // namespace longdiv::testing
