// Practice at a real terminal: a task worked with a miss, its end rows, and
// the way back out.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/pty_terminal.h"
#include "terminal/longdiv_session.h"

namespace longdiv::testing {
namespace {

TEST(TerminalPracticeTest, ATaskWorkedWithMissesThenAnEmptyLineEnds) {
  PtyOptions options;
  options.args = {"--gyakorlas"};
  auto terminal = StartLongdiv(options);
  ASSERT_TRUE(terminal->WaitForText(1, 4, "Feladat>>", kTitleTimeout)) << terminal->Dump();
  EXPECT_EQ(terminal->Row(1), "Gyakorlás: te végzed el az osztást, a program ellenőrzi.");
  ASSERT_TRUE(terminal->Type("7452:23\r"));
  ASSERT_TRUE(terminal->WaitForText(1, 23, "Írja be a hányados", kReactTimeout))
      << terminal->Dump();
  EXPECT_EQ(terminal->Row(1), "7452:23=");
  EXPECT_EQ(terminal->CursorColumn(), 9);
  EXPECT_EQ(terminal->CursorRow(), 1);

  ASSERT_TRUE(terminal->Type("4"));
  ASSERT_TRUE(
      terminal->WaitForText(1, 24, "Túl nagy: 4-szer 23 az 92, az több, mint 74.", kReactTimeout))
      << terminal->Dump();
  // The second miss: the right digit in light red, then the normal colour.
  ASSERT_TRUE(terminal->Type("4"));
  ASSERT_TRUE(terminal->WaitForText(9, 1, "3", kReactTimeout)) << terminal->Dump();
  ExpectColour(*terminal, 9, 1, "3", 9);
  ExpectColour(*terminal, 1, 1, "7452:23=", std::nullopt);

  ASSERT_TRUE(terminal->Type("5\r29\r40\r"));
  ASSERT_TRUE(terminal->WaitForText(1, 23, "Kész! 6 lépésből 5 elsőre sikerült.", kReactTimeout))
      << terminal->Dump();
  EXPECT_EQ(terminal->Row(1), "7452:23=324");
  EXPECT_EQ(terminal->Row(4), "   0");
  EXPECT_EQ(terminal->Row(24), "7452:23 = 324.");
  EXPECT_EQ(terminal->Row(25), "Ellenőrzés: 324 × 23 = 7452.");

  ASSERT_TRUE(terminal->Type("x"));
  ASSERT_TRUE(terminal->WaitForText(1, 4, "Feladat>>", kReactTimeout)) << terminal->Dump();
  ASSERT_TRUE(terminal->Type("\r"));
  EXPECT_EQ(terminal->WaitForExit(kReactTimeout), ProcessEnd::Exited(0));
  EXPECT_TRUE(SettingsAsFound(*terminal));
}

}  // namespace
}  // namespace longdiv::testing
