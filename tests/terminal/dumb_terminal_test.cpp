// TERM=dumb: a terminal that cannot place the cursor (an editor's shell
// buffer) gets batch use, a typed line at a time, with the terminal's own
// echo and each division's screen as plain text.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/pty_terminal.h"
#include "terminal/longdiv_session.h"

namespace longdiv::testing {
namespace {

TEST(DumbTerminal, BatchUseALineAtATime) {
  PtyOptions options;
  options.env = {"LANG=C.UTF-8", "TERM=dumb", "PATH=/usr/bin:/bin"};
  auto terminal = StartLongdiv(options);
  ASSERT_TRUE(terminal->Type("1:8\r"));
  ASSERT_TRUE(terminal->WaitFor([&] { return terminal->Row(6) == "   0"; }, kReactTimeout))
      << terminal->Dump();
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

}  // namespace
}  // namespace longdiv::testing
