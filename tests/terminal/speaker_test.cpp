// The warning's tone: a terminal that is not a Linux console has no speaker
// to drive, so it gets one BEL, and nothing else ever rings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "support/pty_terminal.h"
#include "terminal/longdiv_session.h"

namespace longdiv::testing {
namespace {

std::ptrdiff_t Bells(std::string_view output) {
  return std::count(output.begin(), output.end(), '\a');
}

TEST(TerminalSpeakerTest, WarningRingsOneBellOnAPseudoTerminal) {
  auto terminal = StartLongdiv();
  ASSERT_TRUE(WaitForPrompt(*terminal, kTitleTimeout)) << terminal->Dump();
  ASSERT_TRUE(terminal->Type("abc\r"));
  ASSERT_TRUE(terminal->WaitForText(25, 10, kWarning, kReactTimeout)) << terminal->Dump();
  EXPECT_EQ(Bells(terminal->Output()), 1);
  ASSERT_TRUE(WaitForPrompt(*terminal, 4s)) << terminal->Dump();

  // A division, its closing wait and the end ring nothing.
  ASSERT_TRUE(terminal->Type("172:19\r"));
  ASSERT_TRUE(terminal->WaitForText(21, 24, kClosing, kReactTimeout)) << terminal->Dump();
  ASSERT_TRUE(terminal->Type("x"));
  ASSERT_TRUE(WaitForPrompt(*terminal, kReactTimeout)) << terminal->Dump();
  ASSERT_TRUE(terminal->Type("\r"));
  EXPECT_EQ(terminal->WaitForExit(kReactTimeout), ProcessEnd::Exited(0));
  EXPECT_EQ(Bells(terminal->Output()), 1);
}

}  // namespace
}  // namespace longdiv::testing
