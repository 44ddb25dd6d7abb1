// The division sign changed in its dialog, then used: the prompt's example
// and the division follow it.
#include <gtest/gtest.h>

#include <string>

#include "support/pty_terminal.h"
#include "terminal/longdiv_session.h"

namespace longdiv::testing {
namespace {

// Opens the dialog with the current sign alone on the line, picks another, then divides with it,
// so the change is seen in the prompt and in the parsing of input.
TEST(TerminalSignDialogTest, SlashBecomesTheSignAndDivides) {
  auto terminal = StartLongdiv();
  ASSERT_TRUE(WaitForPrompt(*terminal, kTitleTimeout)) << terminal->Dump();
  ASSERT_TRUE(terminal->Type(":\r"));
  // Rows and cursor are tested in one condition, so a half-drawn dialog is waited out, not failed.
  ASSERT_TRUE(terminal->WaitFor(
      [&] {
        return terminal->Row(1) ==
                   "Addja meg, azt a karaktert amely a számolásnál az osztás jel lesz!" &&
               terminal->Row(2) == "Lehet: \" : / \\ \"" &&
               terminal->Row(3) == "Jelenleg a(z) \":\" van beállítva." &&
               terminal->Row(4) == ">>" && terminal->CursorColumn() == 3 &&
               terminal->CursorRow() == 4;
      },
      kReactTimeout))
      << terminal->Dump();

  // One key, no Enter.
  ASSERT_TRUE(terminal->Type("/"));
  ASSERT_TRUE(WaitForPrompt(*terminal, kReactTimeout, '/')) << terminal->Dump();
  // Spelled out in full, so the check does not rest on PromptRow1 alone.
  EXPECT_EQ(terminal->Row(1), "Addja meg a kiszámítandó osztást! pl. \"172/19\"");
  // Row 4 held the dialog's \">>\" and must be blank again.
  for (int row = 4; row <= 25; ++row) EXPECT_EQ(terminal->Row(row), "") << "row " << row;

  ASSERT_TRUE(terminal->Type("172/19\r"));
  ASSERT_TRUE(terminal->WaitForText(21, 24, kClosing, kReactTimeout)) << terminal->Dump();
  EXPECT_EQ(terminal->Row(1), "172/19=9,052631578947368");
  // 172 - 9 * 19 leaves 1; the 0 brought down makes 10.
  EXPECT_EQ(terminal->Row(2), "  10");
}

}  // namespace
}  // namespace longdiv::testing
