// Standard streams that fail or make the program wait: a failed read or write
// is never taken for the end of input or for success, and a stream left
// non-blocking loses nothing.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "support/program_run.h"

namespace longdiv::testing {
namespace {

using namespace std::chrono_literals;

std::string Fixture(const std::string& name) {
  return ReadFileOrEmpty(std::string(LONGDIV_BATCH_FIXTURES) + "/" + name);
}

std::string Repeated(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

// One way for a standard stream to fail, and what the program must say about it; in, out and err
// set up the three streams of the run.
struct FailureCase {
  const char* name;
  std::vector<std::string> args;
  std::string input;
  StreamSetup in, out, err;
  // With SIGPIPE ignored, a write to a broken pipe returns EPIPE instead of killing the program,
  // so there is an error left to report.
  bool sigpipeIgnored;
  // What the one line on stderr names; none where stderr itself fails.
  const char* stream;
  // The errno value whose strerror text ends the expected line; not read where stream is null, so
  // that row holds 0.
  int error;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FailureCase; without it a failing case is shown as raw bytes.
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class StreamFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(StreamFailure, OneLineOnStderrAndExitCode3) {
  const FailureCase& c = GetParam();
  ProgramRun run;
  run.args = c.args;
  run.input = c.input;
  run.in = c.in;
  run.out = c.out;
  run.err = c.err;
  run.sigpipeIgnored = c.sigpipeIgnored;
  const ProgramOutput got = RunLongdiv(run);
  // The null test comes first because no std::string can be built from a null pointer. In the C
  // locale OutputFull expects "longdiv: szabványos kimenet: No space left on device" and a
  // newline.
  const std::string expected = c.stream == nullptr ? ""
                                                   : "longdiv: " + std::string(c.stream) + ": " +
                                                         std::strerror(c.error) + "\n";
  EXPECT_EQ(got.err, expected);
  EXPECT_EQ(got.end, ProgramEnd::Exited(3));
}

// Keep these above kFailures, which copies them: globals of one source file that need run-time
// initialization get it in the order of their definitions.
const StreamSetup kPipe{};
const StreamSetup kClosed{StreamKind::kClosed, ""};
// On Linux /dev/full opens normally and then fails writes with ENOSPC, so the fault comes at the
// write, not at the open.
const StreamSetup kFull{StreamKind::kPath, "/dev/full"};
const StreamSetup kDirectory{StreamKind::kPath, "/"};
const StreamSetup kBroken{StreamKind::kBrokenPipe, ""};
constexpr const char* kStdin = "szabványos bemenet";
constexpr const char* kStdout = "szabványos kimenet";

const FailureCase kFailures[] = {
    {"OutputFull", {}, "172:19\n", kPipe, kFull, kPipe, false, kStdout, ENOSPC},
    {"OutputClosed", {}, "172:19\n", kPipe, kClosed, kPipe, false, kStdout, EBADF},
    {"OutputBrokenPipeWithSigpipeIgnored",
     {},
     "172:19\n",
     kPipe,
     kBroken,
     kPipe,
     true,
     kStdout,
     EPIPE},
    {"InputADirectory", {}, "", kDirectory, kPipe, kPipe, false, kStdin, EISDIR},
    {"InputClosed", {}, "", kClosed, kPipe, kPipe, false, kStdin, EBADF},
    // The warning cannot be told: no message, but no success either.
    {"ErrorFull", {}, "172:0\n", kPipe, kPipe, kFull, false, nullptr, 0},
    {"HelpToAFullOutput", {"--help"}, "", kPipe, kFull, kPipe, false, kStdout, ENOSPC},
    {"VersionToAClosedOutput", {"--version"}, "", kPipe, kClosed, kPipe, false, kStdout, EBADF},
};

INSTANTIATE_TEST_SUITE_P(Streams, StreamFailure, ::testing::ValuesIn(kFailures),
                         [](const ::testing::TestParamInfo<FailureCase>& param) {
                           // GoogleTest accepts only letters, digits and underscores here, and
                           // each name must be unique within the suite.
                           return std::string(param.param.name);
                         });

// As any filter: a reader that goes away ends the program by SIGPIPE.
TEST(StreamFailure, ReaderGoneEndsByTheSignal) {
  ProgramRun run;
  run.input = "172:19\n";
  run.out = kBroken;
  const ProgramOutput got = RunLongdiv(run);
  EXPECT_EQ(got.err, "");
  // Unlike OutputBrokenPipeWithSigpipeIgnored, this run leaves sigpipeIgnored at its default, so a
  // signal is expected and not exit code 3.
  EXPECT_EQ(got.end.signal, SIGPIPE) << got.end;
}

struct NonBlockingCase {
  const char* name;
  int copies;  // of two_divisions.in
  std::chrono::milliseconds inputHoldOff;
  std::chrono::milliseconds outputHoldOff;
};

void PrintTo(const NonBlockingCase& c, std::ostream* out) { *out << c.name; }

class NonBlockingStreams : public ::testing::TestWithParam<NonBlockingCase> {};

TEST_P(NonBlockingStreams, WaitedOnNothingLost) {
  const NonBlockingCase& c = GetParam();
  ProgramRun run;
  run.input = Repeated(Fixture("two_divisions.in"), c.copies);
  run.nonBlocking = true;
  run.inputHoldOff = c.inputHoldOff;
  run.outputHoldOff = c.outputHoldOff;
  const ProgramOutput got = RunLongdiv(run);
  const std::string expected = Repeated(Fixture("two_divisions.out"), c.copies);
  // The sizes give a short first hint; the texts are compared as a bool so that a failure with 400
  // copies does not print both of them whole.
  EXPECT_EQ(got.out.size(), expected.size());
  EXPECT_TRUE(got.out == expected);
  EXPECT_EQ(got.err, "");
  EXPECT_EQ(got.end, ProgramEnd::Exited(0));
}

INSTANTIATE_TEST_SUITE_P(
    Streams, NonBlockingStreams,
    ::testing::Values(NonBlockingCase{"InputNotThereYet", 1, 300ms, 0ms},
                      // Far more than a pipe holds, with nobody reading at first.
                      NonBlockingCase{"OutputNotReadYet", 400, 0ms, 300ms}),
    [](const ::testing::TestParamInfo<NonBlockingCase>& param) {
      return std::string(param.param.name);
    });

}  // namespace
}  // namespace longdiv::testing
