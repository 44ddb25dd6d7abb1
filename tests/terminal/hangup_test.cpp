// A terminal that goes away (its emulator closed, the line dropped) ends the
// program at once, without spinning, wherever it was waiting.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <ostream>
#include <string>

#include "support/pty_terminal.h"
#include "terminal/longdiv_session.h"

namespace longdiv::testing {
namespace {

using Clock = std::chrono::steady_clock;

enum class Stage { kTitle, kPrompt, kWarning };

struct HangUpCase {
  const char* name;
  Stage stage;
};

void PrintTo(const HangUpCase& c, std::ostream* out) { *out << c.name; }

class TerminalHangUpTest : public ::testing::TestWithParam<HangUpCase> {};

TEST_P(TerminalHangUpTest, EndsWithinASecondWithoutSpinning) {
  auto terminal = StartLongdiv();
  switch (GetParam().stage) {
    case Stage::kTitle:
      ASSERT_TRUE(terminal->WaitFor([&] { return ScreenHasText(*terminal); }, kTitleTimeout));
      break;
    case Stage::kPrompt:
      ASSERT_TRUE(WaitForPrompt(*terminal, kTitleTimeout)) << terminal->Dump();
      break;
    case Stage::kWarning:
      ASSERT_TRUE(WaitForPrompt(*terminal, kTitleTimeout)) << terminal->Dump();
      ASSERT_TRUE(terminal->Type("abc\r"));
      ASSERT_TRUE(terminal->WaitForText(25, 10, kWarning, kReactTimeout)) << terminal->Dump();
      break;
  }
  const std::optional<std::chrono::microseconds> cpuBefore = terminal->CpuTimeSoFar();
  ASSERT_TRUE(cpuBefore);
  const auto closed = Clock::now();
  terminal->CloseMaster();

  // The kernel also sends SIGHUP, which the shell passes on: either way out
  // is right.
  const std::optional<ProcessEnd> end = terminal->WaitForExit(1s);
  ASSERT_TRUE(end) << "still running after 1 s";
  EXPECT_LT(Clock::now() - closed, 1s);
  EXPECT_TRUE(*end == ProcessEnd::Exited(1) || *end == ProcessEnd::Exited(128 + SIGHUP)) << *end;
  ASSERT_TRUE(terminal->WaitFor([&] { return terminal->CpuTime().has_value(); }, 1s));
  // A busy loop until the end would have burnt most of the time it took.
  EXPECT_LT(*terminal->CpuTime() - *cpuBefore, 100ms);
}

INSTANTIATE_TEST_SUITE_P(Waiting, TerminalHangUpTest,
                         ::testing::Values(HangUpCase{"InTheTitlePause", Stage::kTitle},
                                           HangUpCase{"AtThePrompt", Stage::kPrompt},
                                           HangUpCase{"InTheWarningPause", Stage::kWarning}),
                         [](const ::testing::TestParamInfo<HangUpCase>& test) {
                           return std::string(test.param.name);
                         });

}  // namespace
}  // namespace longdiv::testing
