// Batch use end to end: the real program with its input and output on pipes.
// Each case is fixtures/NAME.in fed to standard input, compared whole with
// NAME.out and NAME.err (an absent file stands for no output).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

#include "support/program_run.h"

namespace longdiv::testing {
namespace {

struct BatchCase {
  const char* name;
  const char* fixture;
  const char* locale;  // LC_ALL
  int exitCode;
  // What the fixture shows.
  const char* shows;
  const char* option = nullptr;
};

constexpr BatchCase kCases[] = {
    {"TwoDivisions", "two_divisions", "C.UTF-8", 0,
     "each layout from row 1 to its last row, then one empty line"},
    {"DecimalComma", "decimal_comma", "C.UTF-8", 0,
     "a decimal comma or point goes into the quotient; places count from it; two commas "
     "are worked as characters"},
    {"Warning", "warning", "C.UTF-8", 1,
     "LINE: WARNING on stderr: divisor 0, no sign, a divisor over 32767, a trailing blank"},
    {"SilentRefusal", "silent_refusal", "C.UTF-8", 1,
     "lines refused without the warning still make the exit code 1"},
    {"Dialogs", "dialogs", "C.UTF-8", 0,
     "answers from the following lines; places hold over a sign change, reset after a division"},
    {"DialogRefusals", "dialog_refusals", "C.UTF-8", 1,
     "rejected answers ask again, also after an empty line; the sign is its first character"},
    {"LongLine", "long_line", "C.UTF-8", 0,
     "a 5125-character line is cut to 126 (7:0..07, not 7:0..070) and the next line is whole"},
    {"CrLf", "crlf", "C.UTF-8", 0, "CR LF lines, and a last line without LF"},
    {"LoneCr", "lone_cr", "C.UTF-8", 1,
     "a lone CR ends a line as LF and CR LF do; the empty line after them ends the run"},
    {"EmptyLineEnds", "empty_line_ends", "C.UTF-8", 1,
     "an empty CR LF line ends the program; the line after it is reported as not taken"},
    {"OnlyIgnoredKeys", "only_ignored_keys", "C.UTF-8", 1,
     "a line of a Tab alone is empty: it ends the run, and the division after it is reported"},
    {"LineEndsAfterEmptyLine", "line_ends_after_empty_line", "C.UTF-8", 0,
     "only line ends after the empty line (LF, CR LF): nothing is lost, exit code 0"},
    {"Utf8", "utf8", "C.UTF-8", 1,
     "UTF-8 in and out, on stderr too; a character code page 852 lacks is dropped"},
    {"Utf8InCLocale", "utf8", "C", 1, "the C locale reads and writes UTF-8"},
    {"Utf8InPosixLocale", "utf8", "POSIX", 1, "and so does POSIX"},
    {"ControlBytes", "control_bytes", "C.UTF-8", 0,
     "escape sequences and control bytes typed in a line never reach the output"},
    {"EmptyInput", "empty_input", "C.UTF-8", 0, "no input, no output"},
    {"EndInDialog", "end_in_dialog", "C.UTF-8", 0, "the end of input inside a dialog ends the run"},
    {"Break", "break", "C.UTF-8", 255,
     "Ctrl-C in a line is Ctrl-Break: exit code 255 at once, and stderr names its line"},
    {"Steps", "steps", "C.UTF-8", 1,
     "--lepesek: each screen, then its steps as numbered lines and an empty line; a refused "
     "line gets none",
     "--lepesek"},
};

std::string FixturePath(const std::string& name) {
  return std::string(LONGDIV_BATCH_FIXTURES) + "/" + name;
}

void ExpectRun(const ProgramRun& run, const std::string& fixture, int exitCode) {
  const ProgramOutput got = RunLongdiv(run);
  EXPECT_EQ(got.out, ReadFileOrEmpty(FixturePath(fixture + ".out")));
  EXPECT_EQ(got.err, ReadFileOrEmpty(FixturePath(fixture + ".err")));
  EXPECT_EQ(got.end, ProgramEnd::Exited(exitCode));
}

void PrintTo(const BatchCase& c, std::ostream* out) { *out << c.fixture << " in " << c.locale; }

class BatchFixture : public ::testing::TestWithParam<BatchCase> {};

TEST_P(BatchFixture, WholeOutputsAndExitCode) {
  const BatchCase& c = GetParam();
  SCOPED_TRACE(c.shows);
  const std::string input = FixturePath(std::string(c.fixture) + ".in");
  ASSERT_TRUE(std::filesystem::exists(input)) << input;
  ProgramRun run;
  run.input = ReadFileOrEmpty(input);
  run.env = {std::string("LC_ALL=") + c.locale, "PATH=/usr/bin:/bin"};
  if (c.option != nullptr) run.args = {c.option};
  ExpectRun(run, c.fixture, c.exitCode);
}

// Steps far longer than the output's buffer go out whole, screen by screen.
TEST(BatchSteps, LongDivisionsLoseNothing) {
  const std::string line = std::string(124, '7') + ":7";
  ProgramRun run;
  run.args = {"--lepesek"};
  run.env = {"LC_ALL=C.UTF-8", "PATH=/usr/bin:/bin"};
  const std::string lastStep =
      "250. Eredm\xC3\xA9ny: " + line + "=" + std::string(124, '1') + "\n\n";
  ProgramRun plain = run;
  plain.args.clear();
  plain.input = line + "\n";
  const std::string screen = RunLongdiv(plain).out;
  for (int i = 0; i < 20; ++i) run.input += line + "\n";
  const ProgramOutput got = RunLongdiv(run);
  EXPECT_EQ(got.end, ProgramEnd::Exited(0));
  std::size_t at = 0;
  for (int i = 0; i < 20; ++i) {
    ASSERT_EQ(got.out.compare(at, screen.size(), screen), 0) << "division " << i;
    at = got.out.find(lastStep, at);
    ASSERT_NE(at, std::string::npos) << "division " << i;
    at += lastStep.size();
  }
  EXPECT_EQ(at, got.out.size());
}

// However many ignored keys come first, the division after them on the same
// line is typed: never an empty line, or a line cut short, in silence.
TEST(BatchLine, IgnoredKeysBeforeTheDivisionLoseNothing) {
  struct Case {
    const char* what;
    std::string ignored;
  };
  std::string arrows;
  for (int i = 0; i < 1500; ++i) arrows += "\x1b[A";
  const Case cases[] = {
      {"NUL bytes", std::string(4000, '\0')},
      {"just past a buffer of keys", std::string(1022, '\0')},
      {"Tabs past a buffer of bytes", std::string(5000, '\t')},
      {"cursor keys", arrows},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramRun run;
    run.env = {"LC_ALL=C.UTF-8", "PATH=/usr/bin:/bin"};
    run.input = c.ignored + "7:7\n1:8\n";
    const ProgramOutput got = RunLongdiv(run);
    EXPECT_EQ(got.out, "7:7=1\n0\n\n1:8=0,125\n10\n 20\n  40\n   0\n\n");
    EXPECT_EQ(got.err, "");
    EXPECT_EQ(got.end, ProgramEnd::Exited(0));
  }
}

// Input after the empty line is found wherever it stands in the file: past
// the first read's end, or after more line ends than a read holds. From a
// file on standard input, and through a pipe that cat fills.
TEST(BatchInputLeft, FoundByRedirectAndThroughCat) {
  const char* const fixtures[] = {"empty_line_at_byte_4096", "many_lfs_after_empty_line",
                                  "many_crlfs_after_empty_line"};
  for (const char* fixture : fixtures) {
    const std::string input = FixturePath(std::string(fixture) + ".in");
    ProgramRun run;
    run.env = {"LC_ALL=C.UTF-8", "PATH=/usr/bin:/bin"};
    run.in = {StreamKind::kPath, input};
    SCOPED_TRACE(std::string(fixture) + " by <");
    ExpectRun(run, fixture, 1);
    ProgramRun cat = run;
    cat.in = {};
    cat.program = "/bin/sh";
    cat.args = {"-c", "cat \"$1\" | \"$2\"", "sh", input, LONGDIV_BINARY};
    SCOPED_TRACE(std::string(fixture) + " through cat |");
    ExpectRun(cat, fixture, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Batch, BatchFixture, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BatchCase>& param) {
                           return std::string(param.param.name);
                         });

// A locale of another character set, built for the test: input is read and
// output written in ISO-8859-2, not UTF-8.
TEST(BatchLocale, Latin2InAndOut) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("longdiv-locale-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string command =
      "localedef -i hu_HU -f ISO-8859-2 '" + dir.string() + "/hu_HU.ISO-8859-2' >/dev/null 2>&1";
  const bool built = std::system(command.c_str()) == 0;
  if (built) {
    ProgramRun run;
    run.input = ReadFileOrEmpty(FixturePath("latin2.in"));
    run.env = {"LOCPATH=" + dir.string(), "LC_ALL=hu_HU.ISO-8859-2", "PATH=/usr/bin:/bin"};
    ExpectRun(run, "latin2", 1);
    run.args = {"--version"};
    run.input.clear();
    EXPECT_EQ(RunLongdiv(run).out, "longdiv " LONGDIV_VERSION " v\xE1ltozat\n");
    // An unknown option is echoed in the locale's own characters.
    run.args = {"--l\xE9p\xE9sek\x9B"};
    EXPECT_EQ(RunLongdiv(run).err,
              "longdiv: ismeretlen kapcsol\xF3: --l\xE9p\xE9sek? (l\xE1sd: longdiv --help)\n");
  }
  std::filesystem::remove_all(dir);
  if (!built) GTEST_SKIP() << "localedef cannot build hu_HU.ISO-8859-2 here";
}

}  // namespace
}  // namespace longdiv::testing
