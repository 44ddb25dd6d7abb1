// --feladatlap: the worksheet and its key on standard output, whole, in
// UTF-8 on a pipe and in the locale's characters at a terminal; and the
// option combinations refused.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "support/other_charsets.h"
#include "support/program_run.h"

namespace longdiv::testing {
namespace {

const std::string kSheet = "--feladatlap=4";
const std::string kNumber = "--sorszam=1";
const std::string kCount = "--db=3";

ProgramOutput RunWith(std::vector<std::string> args, std::vector<std::string> env = {}) {
  ProgramRun run;
  run.args = std::move(args);
  if (!env.empty()) run.env = std::move(env);
  return RunLongdiv(run);
}

std::string Fixture() {
  return ReadFileOrEmpty(std::string(LONGDIV_BATCH_FIXTURES) + "/worksheet_4_1_3.out");
}

TEST(Worksheet, TheWholeTextOfASmallSheet) {
  const ProgramOutput got = RunWith({kSheet, kNumber, kCount});
  ASSERT_FALSE(Fixture().empty());
  EXPECT_EQ(got.out, Fixture());
  EXPECT_EQ(got.err, "");
  EXPECT_EQ(got.end, ProgramEnd::Exited(0));
}

// The steps in words come under each key entry; the sheet stays the same.
TEST(Worksheet, StepsUnderTheKeyEntries) {
  const ProgramOutput got = RunWith({"--lepesek", kCount, kNumber, kSheet});
  EXPECT_EQ(got.end, ProgramEnd::Exited(0));
  const std::string sheet = Fixture().substr(0, Fixture().find('\f'));
  EXPECT_EQ(got.out.substr(0, sheet.size()), sheet);
  const std::string key = got.out.substr(sheet.size());
  EXPECT_NE(key.find("\n    1. Feladat: "), std::string::npos) << key;
  // Wrapped to the printed width: 78 characters at most.
  std::size_t characters = 0;
  for (const char c : key) {
    if (c == '\n') {
      characters = 0;
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      EXPECT_LE(++characters, 78u);
    }
  }
}

// Without a number one is drawn, and printed: given, it makes the same sheet.
TEST(Worksheet, ADrawnNumberMakesTheSheetAgain) {
  const ProgramOutput drawn = RunWith({"--feladatlap=6"});
  std::smatch number;
  ASSERT_TRUE(std::regex_search(drawn.out, number, std::regex("6\\. osztály – ([0-9]+)\\. ")));
  const ProgramOutput again = RunWith({"--sorszam=" + number[1].str(), "--feladatlap=6"});
  EXPECT_EQ(again.out, drawn.out);
}

// In a pipe it is UTF-8 whatever the locale; at a terminal the locale's
// characters, with a hyphen where the set has no dash.
TEST(Worksheet, Latin2AtATerminalUtf8InAPipe) {
  BuiltLocales locales;
  if (!locales.Build("hu_HU", "ISO-8859-2", "hu_HU.ISO-8859-2")) {
    GTEST_SKIP() << "localedef cannot build hu_HU.ISO-8859-2 here";
  }
  const std::vector<std::string> env = {"LOCPATH=" + locales.Directory(), "LC_ALL=hu_HU.ISO-8859-2",
                                        "PATH=/usr/bin:/bin"};
  EXPECT_EQ(RunWith({kSheet, kNumber, kCount}, env).out, Fixture());
  ProgramRun run;
  run.args = {kSheet, kNumber, kCount};
  run.env = env;
  const ProgramOutput got = RunLongdivOnPty(run, PtySide::kStdout);
  EXPECT_NE(got.out.find("\xCDr\xE1sbeli oszt\xE1s - 4. oszt\xE1ly - 1. sz\xE1m\xFA feladatlap"),
            std::string::npos)
      << got.out;
  EXPECT_EQ(got.end, ProgramEnd::Exited(0));
}

TEST(Worksheet, AFailedWriteIsExit3) {
  ProgramRun run;
  run.args = {kSheet};
  run.out = {StreamKind::kPath, "/dev/full"};
  const ProgramOutput got = RunLongdiv(run);
  EXPECT_TRUE(got.err.starts_with("longdiv: szabványos kimenet: ")) << got.err;
  EXPECT_EQ(got.end, ProgramEnd::Exited(3));
}

TEST(Worksheet, RefusedCombinationsAndValues) {
  const std::string see = " (lásd: longdiv --help)\n";
  const std::string grade = "a --feladatlap értéke 4, 5 vagy 6 (osztály): ";
  const std::string number = "a --sorszam értéke 1 és 99999 közötti egész szám: ";
  const std::string count = "a --db értéke 1 és 30 közötti egész szám: ";
  const std::string notWithPractice = "a --feladatlap és a --gyakorlas együtt nem használható: ";
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"--feladatlap=3"}, grade + "--feladatlap=3"},
      {{"--feladatlap"}, grade + "--feladatlap"},
      {{kSheet, "--sorszam=0"}, number + "--sorszam=0"},
      {{kSheet, "--sorszam=100000"}, number + "--sorszam=100000"},
      {{kSheet, "--sorszam=-5"}, number + "--sorszam=-5"},
      {{kSheet, "--sorszam=1x"}, number + "--sorszam=1x"},
      {{kSheet, "--db=31"}, count + "--db=31"},
      {{kSheet, "--db="}, count + "--db="},
      {{kSheet, "--gyakorlas"}, notWithPractice + "--gyakorlas"},
      {{"--gyakorlas", kSheet}, notWithPractice + "--feladatlap=4"},
      {{kNumber}, "a --sorszam csak a --feladatlap mellett használható: --sorszam=1"},
      {{"--lepesek", kCount}, "a --db csak a --feladatlap mellett használható: --db=3"},
      {{kSheet, "--feladatlap=5"}, "ez a kapcsoló csak egyszer adható meg: --feladatlap=5"},
      {{kSheet, "--", "x"}, "fölösleges argumentum: x"},
  };
  for (const auto& c : cases) {
    const ProgramOutput got = RunWith(c.args);
    EXPECT_EQ(got.err, "longdiv: " + c.err + see);
    EXPECT_EQ(got.out, "");
    EXPECT_EQ(got.end, ProgramEnd::Exited(2));
  }
}

}  // namespace
}  // namespace longdiv::testing
