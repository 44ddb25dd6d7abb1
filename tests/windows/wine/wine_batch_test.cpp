// Batch use of longdiv.exe under wine: every batch fixture of the native
// program gives the same bytes and exit code, and so do the options.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "windows/wine/wine_run.h"

namespace longdiv::testing {
namespace {

ProgramOutput RunNative(ProgramRun run) {
  run.env = {"LC_ALL=C.UTF-8", "PATH=/usr/bin:/bin"};
  return RunLongdiv(run);
}

ProgramOutput RunUnderWine(ProgramRun run) {
  run.args.insert(run.args.begin(), FromEnvironment("LONGDIV_EXE"));
  run.program = LONGDIV_WINE;
  run.env = WineEnvironment({"LANG=C.UTF-8", "PATH=/usr/bin:/bin"});
  run.timeout = std::chrono::seconds(30);
  return RunLongdiv(run);
}

// The fixtures read in UTF-8: the program on Windows has no other set.
std::vector<std::string> Utf8Fixtures() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(LONGDIV_BATCH_FIXTURES)) {
    if (entry.path().extension() == ".in" && entry.path().stem() != "latin2") {
      names.push_back(entry.path().stem().string());
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(WineBatchTest, EveryFixtureGivesTheNativeBytes) {
  ASSERT_TRUE(WineRunSetUp());
  const std::vector<std::string> fixtures = Utf8Fixtures();
  ASSERT_FALSE(fixtures.empty());
  // What is left after the empty line past the first read is looked at
  // without waiting; wine cannot peek at a Unix pipe as Windows can at its
  // own, so those fixtures come from the file.
  const std::vector<std::string> fromFile = {
      "empty_line_at_byte_4096", "many_crlfs_after_empty_line", "many_lfs_after_empty_line"};
  for (const std::string& name : fixtures) {
    SCOPED_TRACE(name);
    ProgramRun run;
    const std::string input = std::string(LONGDIV_BATCH_FIXTURES) + "/" + name + ".in";
    if (std::find(fromFile.begin(), fromFile.end(), name) != fromFile.end()) {
      run.in = {StreamKind::kPath, input};
    } else {
      run.input = ReadFileOrEmpty(input);
    }
    const ProgramOutput native = RunNative(run);
    const ProgramOutput windows = RunUnderWine(run);
    EXPECT_EQ(windows.out, native.out);
    EXPECT_EQ(windows.err, native.err);
    EXPECT_EQ(windows.end, native.end);
  }
}

// A worksheet's number gives the same sheet and key, byte for byte, and the
// same refusals.
TEST(WineBatchTest, WorksheetsGiveTheNativeBytes) {
  ASSERT_TRUE(WineRunSetUp());
  const std::vector<std::vector<std::string>> cases = {
      {"--feladatlap=5", "--sorszam=4817"},
      {"--feladatlap=4", "--sorszam=1", "--db=3"},
      {"--feladatlap=6", "--sorszam=99999", "--db=30", "--lepesek"},
      {"--db=3"},
      {"--feladatlap=6", "--gyakorlas"},
  };
  for (const std::vector<std::string>& args : cases) {
    SCOPED_TRACE(args.front());
    ProgramRun run;
    run.args = args;
    const ProgramOutput native = RunNative(run);
    const ProgramOutput windows = RunUnderWine(run);
    EXPECT_EQ(windows.out, native.out);
    EXPECT_EQ(windows.err, native.err);
    EXPECT_EQ(windows.end, native.end);
  }
}

// A Windows pipe can be peeked at: through cmd's own pipe, the input left
// after an empty line past the first read is found, as natively.
TEST(WineBatchTest, InputLeftThroughAWindowsPipe) {
  ASSERT_TRUE(WineRunSetUp());
  const auto windowsPath = [](std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return "Z:" + path;
  };
  const std::string fixture = std::string(LONGDIV_BATCH_FIXTURES) + "/empty_line_at_byte_4096";
  ProgramRun run;
  run.program = LONGDIV_WINE;
  run.args = {
      "cmd", "/c",
      "type " + windowsPath(fixture + ".in") + " | " + windowsPath(FromEnvironment("LONGDIV_EXE"))};
  run.env = WineEnvironment({"LANG=C.UTF-8", "PATH=/usr/bin:/bin"});
  run.timeout = std::chrono::seconds(30);
  const ProgramOutput got = RunLongdiv(run);
  EXPECT_EQ(got.out, ReadFileOrEmpty(fixture + ".out"));
  EXPECT_EQ(got.err, ReadFileOrEmpty(fixture + ".err"));
  EXPECT_EQ(got.end, ProgramEnd::Exited(1));
}

TEST(WineBatchTest, OptionsAsNatively) {
  ASSERT_TRUE(WineRunSetUp());
  ProgramRun version;
  version.args = {"--version"};
  const ProgramOutput got = RunUnderWine(version);
  EXPECT_EQ(got.out, "longdiv " LONGDIV_VERSION " v\xC3\xA1ltozat\n");
  EXPECT_EQ(got.err, "");
  EXPECT_EQ(got.end, ProgramEnd::Exited(0));

  ProgramRun help;
  help.args = {"--help"};
  const ProgramOutput usage = RunUnderWine(help);
  EXPECT_EQ(usage.out.rfind(
                "Haszn\xC3\xA1lat: longdiv [--lepesek | --gyakorlas | --help | --version]\n", 0),
            0u)
      << usage.out;
  EXPECT_EQ(usage.end, ProgramEnd::Exited(0));

  // The steps in words after each screen.
  ProgramRun steps;
  steps.args = {"--lepesek"};
  steps.input = ReadFileOrEmpty(std::string(LONGDIV_BATCH_FIXTURES) + "/steps.in");
  const ProgramOutput nativeSteps = RunNative(steps);
  const ProgramOutput windowsSteps = RunUnderWine(steps);
  EXPECT_EQ(windowsSteps.out, nativeSteps.out);
  EXPECT_EQ(windowsSteps.end, nativeSteps.end);

  for (const std::vector<std::string>& args : {std::vector<std::string>{"--frobnicate"},
                                               {"--lepesek", "--lepesek", "--bogus"},
                                               {"-"},
                                               {"x"},
                                               {"--lepesek", "--", "x"},
                                               {"--gyakorlas"},
                                               {"--lepesek", "--gyakorlas"}}) {
    ProgramRun refused;
    refused.args = args;
    const ProgramOutput native = RunNative(refused);
    const ProgramOutput windows = RunUnderWine(refused);
    EXPECT_EQ(windows.out, "");
    EXPECT_EQ(windows.err, native.err);
    EXPECT_EQ(windows.end, ProgramEnd::Exited(2));
  }
  // "--" ends the options; --help and --version win wherever they stand.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--version", "--"},
                                               {"--lepesek", "--version"},
                                               {"--version", "--help", "x"}}) {
    ProgramRun answered;
    answered.args = args;
    EXPECT_EQ(RunUnderWine(answered).out, got.out);
  }

  // A refused argument is shown as UTF-8, a control as one "?", as Windows
  // hands the arguments over as characters, not bytes.
  ProgramRun foreign;
  foreign.args = {"--x\xC3\xA9\xF0\x9F\x98\x80\x1b"};
  EXPECT_EQ(RunUnderWine(foreign).err,
            "longdiv: ismeretlen kapcsol\xC3\xB3: --x\xC3\xA9\xF0\x9F\x98\x80? (l\xC3\xA1sd: "
            "longdiv --help)\n");
}

// A failed read or write is never taken for the end or for success: one
// line naming the stream and the system's reason, and exit code 3, as
// natively (the reason in wine's words).
struct StreamFault {
  const char* name;
  std::vector<std::string> args;
  StreamSetup in;
  StreamSetup out;
  const char* stream;
};

TEST(WineBatchTest, FailedStreamsExit3WithTheReason) {
  ASSERT_TRUE(WineRunSetUp());
  const StreamFault faults[] = {
      {"version on a full disk",
       {"--version"},
       {},
       {StreamKind::kPath, "/dev/full"},
       "szabv\xC3\xA1nyos kimenet"},
      {"screens on a full disk",
       {},
       {},
       {StreamKind::kPath, "/dev/full"},
       "szabv\xC3\xA1nyos kimenet"},
      {"input closed", {}, {StreamKind::kClosed, ""}, {}, "szabv\xC3\xA1nyos bemenet"},
  };
  for (const StreamFault& fault : faults) {
    SCOPED_TRACE(fault.name);
    ProgramRun run;
    run.args = fault.args;
    run.input = "172:19\n";
    run.in = fault.in;
    run.out = fault.out;
    const ProgramOutput native = RunNative(run);
    const ProgramOutput windows = RunUnderWine(run);
    EXPECT_EQ(native.end, ProgramEnd::Exited(3));
    EXPECT_EQ(windows.end, ProgramEnd::Exited(3));
    const std::string head = std::string("longdiv: ") + fault.stream + ": ";
    EXPECT_EQ(native.err.rfind(head, 0), 0u) << native.err;
    EXPECT_EQ(windows.err.rfind(head, 0), 0u) << windows.err;
    EXPECT_GT(windows.err.size(), head.size() + 1) << "no reason given";
    EXPECT_EQ(windows.err.find('\n'), windows.err.size() - 1) << windows.err;
  }
}

}  // namespace
}  // namespace longdiv::testing
