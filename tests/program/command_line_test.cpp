// The command line: --help and --version, and every other argument refused.
// Each run is given a division on standard input, which must stay unread.
#include <gtest/gtest.h>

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

struct BadArguments {
  const char* name;
  std::vector<std::string> args;
  // The argument as the message shows it; empty where only the form is checked.
  std::string shown;
};

void PrintTo(const BadArguments& bad, std::ostream* out) {
  for (const std::string& arg : bad.args) *out << ::testing::PrintToString(arg) << ' ';
}

class RefusedArguments : public ::testing::TestWithParam<BadArguments> {};

TEST_P(RefusedArguments, OneLineOnStderrAndExitCode2) {
  const BadArguments& bad = GetParam();
  const ProgramOutput got = RunWith(bad.args);
  EXPECT_EQ(got.out, "");
  EXPECT_EQ(got.end, ProgramEnd::Exited(2));
  if (!bad.shown.empty()) {
    EXPECT_EQ(got.err, "longdiv: ismeretlen kapcsoló: " + bad.shown + " (lásd: longdiv --help)\n");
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
    {"Division", {"172:19"}, "172:19"},
    // Control bytes are not passed on to a terminal.
    {"ControlBytes", {"\x1b[2J\x07"}, "?[2J?"},
    // Nor an 8-bit CSI, which a terminal in an 8-bit locale would obey.
    {"EightBitBytes",
     {"a\x9b"
      "2J\xc3\xa1"},
     "a?2J??"},
    {"Empty", {""}, ""},
    // Each option works alone only.
    {"TwoOptions", {"--help", "--version"}, ""},
    {"OptionAndMore", {"--version", "x"}, "x"},
};

INSTANTIATE_TEST_SUITE_P(CommandLine, RefusedArguments, ::testing::ValuesIn(kBadArguments),
                         [](const ::testing::TestParamInfo<BadArguments>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
}  // namespace longdiv::testing
