// Batch use when only one of standard input and output is a terminal: the
// lines typed at a terminal with the output redirected, and the output on a
// terminal with the input piped. Either way plain text, no screen drawing.
#include <gtest/gtest.h>

#include <string>

#include "support/program_run.h"

namespace longdiv::testing {
namespace {

std::string TwoDivisions() {
  return ReadFileOrEmpty(std::string(LONGDIV_BATCH_FIXTURES) + "/two_divisions.out");
}

TEST(TerminalStreams, LinesTypedAtATerminalOutputRedirected) {
  ProgramRun run;
  run.input = "172:19\n1:8\n\x04";  // ^D: the end of input at a terminal
  const ProgramOutput got = RunLongdivOnPty(run, PtySide::kStdin);
  EXPECT_EQ(got.out, TwoDivisions());
  EXPECT_EQ(got.err, "");
  EXPECT_EQ(got.end, ProgramEnd::Exited(0));
}

TEST(TerminalStreams, WarningForALineTypedAtATerminal) {
  ProgramRun run;
  run.input = "172:0\n\n";
  const ProgramOutput got = RunLongdivOnPty(run, PtySide::kStdin);
  EXPECT_EQ(got.out, "");
  EXPECT_EQ(got.err, "172:0: A nullával való osztás értelmetlen!\n");
  EXPECT_EQ(got.end, ProgramEnd::Exited(1));
}

TEST(TerminalStreams, OutputOnATerminalInputPiped) {
  ProgramRun run;
  run.input = "172:19\n1:8\n";
  const ProgramOutput got = RunLongdivOnPty(run, PtySide::kStdout);
  std::string expected;
  for (const char c : TwoDivisions())
    expected += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(got.out, expected);
  EXPECT_EQ(got.err, "");
  EXPECT_EQ(got.end, ProgramEnd::Exited(0));
}

}  // namespace
}  // namespace longdiv::testing
