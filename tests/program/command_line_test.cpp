// The command line: --help and --version, "--" ending the options, and every
// other argument refused. Each run is given a division on standard input,
// which must stay unread unless the calculator runs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "support/program_run.h"

namespace longdiv::testing {
namespace {

constexpr const char* kDivision = "172:19\n";

ProgramOutput RunWith(std::vector<std::string> args) {
  ProgramRun run;
  run.args = std::move(args);
  run.input = kDivision;
  return RunLongdiv(run);
}

TEST(CommandLine, HelpIsTheUsageText) {
  const ProgramOutput got = RunWith({"--help"});
  EXPECT_EQ(got.out, ReadFileOrEmpty(std::string(LONGDIV_BATCH_FIXTURES) + "/help.out"));
  EXPECT_EQ(got.err, "");
  EXPECT_EQ(got.end, ProgramEnd::Exited(0));
}

TEST(CommandLine, VersionIsTheProjectVersion) {
  const ProgramOutput got = RunWith({"--version"});
  EXPECT_EQ(got.out, "longdiv " LONGDIV_VERSION " változat\n");
  EXPECT_EQ(got.err, "");
  EXPECT_EQ(got.end, ProgramEnd::Exited(0));
}

// "--" ends the options, as in every POSIX tool.
TEST(CommandLine, DashDashEndsTheOptions) {
  const std::string division =
      ReadFileOrEmpty(std::string(LONGDIV_BATCH_FIXTURES) + "/two_divisions.out");
  ProgramOutput got = RunWith({"--"});
  EXPECT_EQ(got.out, division.substr(0, division.find("\n\n") + 2));
  EXPECT_EQ(got.end, ProgramEnd::Exited(0));
  got = RunWith({"--lepesek", "--"});
  EXPECT_EQ(got.out.substr(0, division.find("\n\n") + 2),
            division.substr(0, division.find("\n\n") + 2));
  EXPECT_NE(got.out.find("\n\n1. Feladat: 172:19. Az osztand"), std::string::npos);
  EXPECT_EQ(got.end, ProgramEnd::Exited(0));
  got = RunWith({"--version", "--"});
  EXPECT_EQ(got.out, "longdiv " LONGDIV_VERSION " változat\n");
  EXPECT_EQ(got.end, ProgramEnd::Exited(0));
}

// Each message goes out in one write, so that no other writer's bytes land
// inside it: the streams are sockets that keep writes apart.
TEST(CommandLine, MessagesInOneWrite) {
  ProgramRun run;
  run.input = kDivision;
  run.out.kind = run.err.kind = StreamKind::kWrites;
  run.args = {"--help"};
  ProgramOutput got = RunLongdiv(run);
  EXPECT_EQ(got.out, ReadFileOrEmpty(std::string(LONGDIV_BATCH_FIXTURES) + "/help.out"));
  EXPECT_EQ(got.outWrites.size(), 1u);
  run.args = {"--bogus"};
  got = RunLongdiv(run);
  EXPECT_EQ(got.err.find('\n'), got.err.size() - 1) << got.err;
  EXPECT_EQ(got.errWrites.size(), 1u);
  run.args = {};
  run.out = {StreamKind::kPath, "/dev/full"};
  got = RunLongdiv(run);
  EXPECT_TRUE(got.err.starts_with("longdiv: ")) << got.err;
  EXPECT_EQ(got.errWrites.size(), 1u);
  EXPECT_EQ(got.end, ProgramEnd::Exited(3));
}

std::string Repeated(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

// --help and --version win wherever they stand before "--", whatever else is
// there; the first of them answers.
TEST(CommandLine, HelpAndVersionWinWhereverTheyStand) {
  const std::string help = ReadFileOrEmpty(std::string(LONGDIV_BATCH_FIXTURES) + "/help.out");
  const std::string version = "longdiv " LONGDIV_VERSION " változat\n";
  struct Case {
    std::vector<std::string> args;
    const std::string& out;
  };
  const Case cases[] = {
      {{"--lepesek", "--help"}, help},
      {{"--help", "--lepesek"}, help},
      {{"--lepesek", "--version"}, version},
      {{"--help", "--version"}, help},
      {{"--version", "--help"}, version},
      {{"--bogus", "--help"}, help},
      {{"172:19", "--version"}, version},
      {{"--version", "x"}, version},
      {{"--help", "--", "--"}, help},
      {{"--lepesek", "--lepesek", "--version", "--"}, version},
      {{"--lepesek", "--gyakorlas", "--help"}, help},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const ProgramOutput got = RunWith(c.args);
    EXPECT_EQ(got.out, c.out);
    EXPECT_EQ(got.err, "");
    EXPECT_EQ(got.end, ProgramEnd::Exited(0));
  }
}

// Given twice, the steps are told once, as with one.
TEST(CommandLine, StepsTwiceAreStepsOnce) {
  const ProgramOutput once = RunWith({"--lepesek"});
  ASSERT_NE(once.out.find("\n\n1. Feladat: 172:19. Az osztand"), std::string::npos) << once.out;
  const ProgramOutput twice = RunWith({"--lepesek", "--lepesek", "--"});
  EXPECT_EQ(twice.out, once.out);
  EXPECT_EQ(twice.err, "");
  EXPECT_EQ(twice.end, ProgramEnd::Exited(0));
}

struct BadArguments {
  const char* name;
  std::vector<std::string> args;
  // The argument as the message shows it; empty where only the form is checked.
  std::string shown;
  // Refused as an operand, which the program takes none of, not as an option.
  bool operand = false;
};

void PrintTo(const BadArguments& bad, std::ostream* out) {
  for (const std::string& arg : bad.args) {
    *out << ::testing::PrintToString(arg.size() > 40 ? arg.substr(0, 40) + "..." : arg) << ' ';
  }
}

class RefusedArguments : public ::testing::TestWithParam<BadArguments> {};

TEST_P(RefusedArguments, OneLineOnStderrAndExitCode2) {
  const BadArguments& bad = GetParam();
  const ProgramOutput got = RunWith(bad.args);
  EXPECT_EQ(got.out, "");
  EXPECT_EQ(got.end, ProgramEnd::Exited(2));
  if (!bad.shown.empty()) {
    const std::string why = bad.operand ? "fölösleges argumentum" : "ismeretlen kapcsoló";
    EXPECT_EQ(got.err, "longdiv: " + why + ": " + bad.shown + " (lásd: longdiv --help)\n");
  } else {
    EXPECT_TRUE(got.err.starts_with("longdiv: ")) << got.err;
    EXPECT_EQ(got.err.find('\n'), got.err.size() - 1) << got.err;
  }
}

const BadArguments kBadArguments[] = {
    {"Unknown", {"--bogus"}, "--bogus"},
    {"ShortHelp", {"-h"}, "-h"},
    {"UpperCase", {"--HELP"}, "--HELP"},
    {"WithValue", {"--version=2"}, "--version=2"},
    // An argument that is no option is an operand, of which there are none.
    {"Division", {"172:19"}, "172:19", true},
    {"Dash", {"-"}, "-", true},
    // The locale's characters are shown as they are (UTF-8 here).
    {"Accents", {"--l\xc3\xa9p\xc3\xa9sek"}, "--l\xc3\xa9p\xc3\xa9sek"},
    // Control bytes are not passed on to a terminal.
    {"ControlBytes", {"--\x1b[2J\x07"}, "--?[2J?"},
    // Nor an 8-bit CSI, which a terminal in an 8-bit locale would obey, nor
    // the C1 control that UTF-8 can spell out.
    {"EightBitBytes",
     {"--a\x9b"
      "2J\xc2\x9b\xc3\xa1"},
     "--a?2J?\xc3\xa1"},
    {"BrokenUtf8", {"--\xc3(\xe2\x82\xed\xa0\x80"}, "--?(?????"},
    {"Empty", {""}, "", true},
    {"StepsAndUnknown", {"--lepesek", "--bogus"}, "--bogus"},
    {"StepsAndOperand", {"--lepesek", "--", "172:19"}, "172:19", true},
    // Practice needs a screen, and is no place for the steps in words.
    {"PracticeInBatchUse", {"--gyakorlas"}, ""},
    {"StepsAndPractice", {"--lepesek", "--gyakorlas"}, ""},
    {"PracticeAndSteps", {"--gyakorlas", "--lepesek"}, ""},
    // The record's file goes with practice, and only once.
    {"JournalAlone", {"--naplo=n.tsv"}, ""},
    {"JournalWithSteps", {"--lepesek", "--naplo=n.tsv"}, ""},
    {"JournalWithoutFile", {"--gyakorlas", "--naplo="}, ""},
    {"JournalTwice", {"--gyakorlas", "--naplo=a.tsv", "--naplo=b.tsv"}, ""},
    {"JournalApart", {"--gyakorlas", "--naplo", "n.tsv"}, "--naplo"},
    {"OperandAfterDashDash", {"--", "172:19"}, "172:19", true},
    {"OptionAfterDashDash", {"--", "--help"}, "--help", true},
    {"UnknownBeforeDashDash", {"--bogus", "--"}, "--bogus"},
    // A long argument is cut in the message, which stays one line.
    {"Long", {"--" + std::string(5000, 'x')}, "--" + std::string(198, 'x') + "..."},
    {"LongAccents", {"--" + Repeated("\xc3\xa9", 300)}, "--" + Repeated("\xc3\xa9", 198) + "..."},
};

INSTANTIATE_TEST_SUITE_P(CommandLine, RefusedArguments, ::testing::ValuesIn(kBadArguments),
                         [](const ::testing::TestParamInfo<BadArguments>& param) {
                           return std::string(param.param.name);
                         });

TEST(CommandLine, JournalRefusals) {
  const ProgramOutput alone = RunWith({"--naplo=n.tsv"});
  EXPECT_EQ(alone.err,
            "longdiv: a --naplo csak a --gyakorlas mellett használható: --naplo=n.tsv (lásd: "
            "longdiv --help)\n");
  const ProgramOutput empty = RunWith({"--gyakorlas", "--naplo="});
  EXPECT_EQ(empty.err, "longdiv: a --naplo= után fájlnév kell: --naplo= (lásd: longdiv --help)\n");
}

// A named file that is there and no record of practice is left as it is:
// not read as a record, not set aside, nothing written beside it.
TEST(CommandLine, AJournalFileThatIsNoRecordIsLeftAlone) {
  char folder[] = "/tmp/longdiv-naplo-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string dir = folder;
  const struct {
    const char* name;
    std::string text;
    std::string why;  // empty: taken, then refused as batch use refuses practice
  } cases[] = {
      {"notes.txt", "vasarolni: kenyer\n", "nem gyakorlási napló"},
      {"newer.tsv", "longdiv-gyakorlas 2\nmikor\n", "a program egy újabb változatának naplója"},
      {"ours.tsv", "longdiv-gyakorlas 1\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir + "/" + c.name;
    {
      std::ofstream out(path, std::ios::binary);
      out << c.text;
    }
    const ProgramOutput got = RunWith({"--gyakorlas", "--naplo=" + path});
    EXPECT_EQ(got.end, ProgramEnd::Exited(2));
    EXPECT_EQ(got.out, "");
    if (c.why.empty()) {
      EXPECT_EQ(got.err, "longdiv: a --gyakorlas csak terminálon vagy konzolon használható.\n");
    } else {
      EXPECT_EQ(got.err, "longdiv: a --naplo fájlja " + path + ": " + c.why + "\n");
    }
    EXPECT_EQ(ReadFileOrEmpty(path), c.text);
  }
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir)) ++files;
  EXPECT_EQ(files, std::size(cases));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace longdiv::testing
