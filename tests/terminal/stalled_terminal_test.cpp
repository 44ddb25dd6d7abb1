// A terminal that takes no more output (a frozen ssh session, a stopped
// emulator): SIGTERM, SIGHUP and SIGINT still end the program within a
// second, the settings put back as found, though the restore cannot be shown.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include "support/pty_terminal.h"
#include "terminal/longdiv_session.h"

namespace longdiv::testing {
namespace {

using Clock = std::chrono::steady_clock;

enum class Stall { kFlowStopped, kNobodyReads };

struct StallCase {
  const char* name;
  Stall stall;
  int signal;
  ProcessEnd end;
};

void PrintTo(const StallCase& c, std::ostream* out) { *out << c.name; }

// Output goes out once per wait, so keys typed in one go cost a single
// frame: the places dialog and the prompt are asked for in turn, each at a
// wait of its own, until the program takes no more keys. Ctrl-Z, which the
// line editor ignores, fills the input meanwhile: once even those stay
// untaken, the program is stuck writing.
void TypeUntilStuck(PtyTerminal& terminal) {
  const std::string filler(4096, '\x1a');
  for (int round = 0; round < 2000; ++round) {
    for (const char* keys : {"t\r", "5\r"}) {
      if (!terminal.Type(keys, 200ms)) return;
      std::this_thread::sleep_for(1ms);
    }
    if (round % 20 == 19 && !terminal.Type(filler, 200ms)) return;
  }
  FAIL() << "the program never stopped taking keys";
}

class StalledTerminal : public ::testing::TestWithParam<StallCase> {};

TEST_P(StalledTerminal, SignalEndsItWithinASecond) {
  const StallCase& c = GetParam();
  auto terminal = StartLongdiv();
  ASSERT_TRUE(WaitForPrompt(*terminal, kTitleTimeout)) << terminal->Dump();
  if (c.stall == Stall::kFlowStopped) {
    terminal->StopOutput();
    ASSERT_TRUE(terminal->Type("123"));
    std::this_thread::sleep_for(300ms);  // the echo is waiting for room by now
  } else {
    terminal->StopReading();
    TypeUntilStuck(*terminal);
  }
  const auto sent = Clock::now();
  ASSERT_TRUE(terminal->Signal(c.signal));
  const std::optional<ProcessEnd> end = terminal->WaitForExit(1s);
  ASSERT_TRUE(end) << "still running after 1 s";
  EXPECT_LT(Clock::now() - sent, 1s);
  EXPECT_EQ(*end, c.end);
  const std::optional<termios> settings = terminal->Settings();
  ASSERT_TRUE(settings);
  EXPECT_TRUE(SameSettings(*settings, terminal->InitialSettings()))
      << DescribeSettings(*settings) << "\nwas " << DescribeSettings(terminal->InitialSettings());
}

const StallCase kCases[] = {
    {"FlowStoppedSigterm", Stall::kFlowStopped, SIGTERM, ProcessEnd::Exited(128 + SIGTERM)},
    {"FlowStoppedSighup", Stall::kFlowStopped, SIGHUP, ProcessEnd::Exited(128 + SIGHUP)},
    // Ctrl-Break, whose ^C cannot be shown either.
    {"FlowStoppedSigint", Stall::kFlowStopped, SIGINT, ProcessEnd::Exited(255)},
    {"NobodyReadsSigterm", Stall::kNobodyReads, SIGTERM, ProcessEnd::Exited(128 + SIGTERM)},
    {"NobodyReadsSigint", Stall::kNobodyReads, SIGINT, ProcessEnd::Exited(255)},
};

INSTANTIATE_TEST_SUITE_P(Terminal, StalledTerminal, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<StallCase>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
}  // namespace longdiv::testing
