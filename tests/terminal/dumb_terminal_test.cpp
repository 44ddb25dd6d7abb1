// TERM=dumb: a terminal that cannot place the cursor (an editor's shell
// buffer) gets batch use, a typed line at a time, with the terminal's own
// echo and each division's screen as plain text.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "support/pty_terminal.h"
#include "terminal/longdiv_session.h"

namespace longdiv::testing {
namespace {

// The program at a dumb terminal, once it has printed the screen of 1:8.
std::unique_ptr<PtyTerminal> AfterOneEighth() {
  PtyOptions options;
  options.env = {"LANG=C.UTF-8", "TERM=dumb", "PATH=/usr/bin:/bin"};
  auto terminal = StartLongdiv(options);
  EXPECT_TRUE(terminal->Type("1:8\r"));
  EXPECT_TRUE(terminal->WaitFor([&] { return terminal->Row(6) == "   0"; }, kReactTimeout))
      << terminal->Dump();
  return terminal;
}

TEST(DumbTerminal, BatchUseALineAtATime) {
  auto terminal = AfterOneEighth();
  ASSERT_FALSE(::testing::Test::HasFailure());
  // The line as the terminal echoed it, then the division's screen.
  EXPECT_EQ(terminal->Row(1), "1:8");
  EXPECT_EQ(terminal->Row(2), "1:8=0,125");
  EXPECT_EQ(terminal->Row(3), "10");
  ASSERT_TRUE(terminal->Type("\r"));
  const std::optional<ProcessEnd> end = terminal->WaitForExit(kReactTimeout);
  ASSERT_TRUE(end) << terminal->Dump();
  EXPECT_EQ(*end, ProcessEnd::Exited(0));
  // Nothing such a terminal would show as garbage: no escape sequence.
  EXPECT_EQ(terminal->Output().find('\x1b'), std::string::npos) << terminal->Output();
  const std::optional<termios> settings = terminal->Settings();
  ASSERT_TRUE(settings);
  EXPECT_TRUE(SameSettings(*settings, terminal->InitialSettings()));
}

// Ctrl-C there is Ctrl-Break as everywhere: exit code 255, the screens so
// far out and the line it came in named, never the death by SIGINT that
// the terminal's own Ctrl-C would bring.
TEST(DumbTerminal, CtrlCEndsWith255) {
  auto terminal = AfterOneEighth();
  ASSERT_FALSE(::testing::Test::HasFailure());
  ASSERT_TRUE(terminal->Type("17\x03"));
  const std::optional<ProcessEnd> end = terminal->WaitForExit(kReactTimeout);
  ASSERT_TRUE(end) << terminal->Dump();
  EXPECT_EQ(*end, ProcessEnd::Exited(255));
  EXPECT_NE(terminal->Output().find("longdiv: 2. sor: Ctrl-C, a tov\xC3\xA1"
                                    "bbi bemenet kimaradt"),
            std::string::npos)
      << terminal->Output();
}

// The terminal echoes the Ctrl-C behind what was typed on its line; what
// the program says of it starts on the next, there or on an empty line.
TEST(DumbTerminal, CtrlCReportStartsOnALineOfItsOwn) {
  for (const std::string typed : {"17", ""}) {
    auto terminal = AfterOneEighth();
    ASSERT_FALSE(::testing::Test::HasFailure());
    ASSERT_TRUE(terminal->Type(typed));
    ASSERT_TRUE(terminal->WaitFor([&] { return terminal->Row(8) == typed; }, kReactTimeout))
        << terminal->Dump();
    ASSERT_TRUE(terminal->Type("\x03"));
    ASSERT_TRUE(terminal->WaitForExit(kReactTimeout)) << terminal->Dump();
    EXPECT_EQ(terminal->Row(8), typed + "^C") << terminal->Dump();
    EXPECT_TRUE(terminal->Row(9).starts_with("longdiv: 2. sor: Ctrl-C")) << terminal->Dump();
  }
}

}  // namespace
}  // namespace longdiv::testing
