// Practice at a real terminal: a task worked with a miss, its end rows, the
// record it leaves, and the way back out.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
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
  ASSERT_TRUE(terminal->WaitForText(1, 23, "Hányszor van meg a 23 a 74-ben?", kReactTimeout))
      << terminal->Dump();
  EXPECT_EQ(terminal->Row(1), "7452:23=");
  EXPECT_EQ(terminal->CursorColumn(), 9);
  EXPECT_EQ(terminal->CursorRow(), 1);

  ASSERT_TRUE(terminal->Type("4"));
  ASSERT_TRUE(
      terminal->WaitForText(1, 24, "Túl nagy: 4 × 23 = 92, ez több, mint 74.", kReactTimeout))
      << terminal->Dump();
  // The second miss: the right digit in light red, then the normal colour.
  ASSERT_TRUE(terminal->Type("4"));
  ASSERT_TRUE(terminal->WaitForText(9, 1, "3", kReactTimeout)) << terminal->Dump();
  ExpectColour(*terminal, 9, 1, "3", 9);
  ExpectColour(*terminal, 1, 1, "7452:23=", std::nullopt);

  ASSERT_TRUE(terminal->Type("5\r29\r40\r"));
  ASSERT_TRUE(terminal->WaitForText(1, 23, "Kész! 6 lépésből 5 sikerült elsőre.", kReactTimeout))
      << terminal->Dump();
  EXPECT_EQ(terminal->Row(1), "7452:23=324");
  EXPECT_EQ(terminal->Row(4), "   0");
  EXPECT_EQ(terminal->Row(24), "7452:23 = 324.");
  EXPECT_EQ(terminal->Row(25), "Ellenőrzés: 324 × 23 = 7452.");

  // What was missed, then the prompt.
  ASSERT_TRUE(terminal->Type("x"));
  ASSERT_TRUE(terminal->WaitForText(1, 1, "Amit most nem találtál el elsőre:", kReactTimeout))
      << terminal->Dump();
  EXPECT_EQ(terminal->Row(2), "A hányados 1. jegye 3, te 4-et írtál: túl nagy becslés.");
  ASSERT_TRUE(terminal->Type("x"));
  ASSERT_TRUE(terminal->WaitForText(1, 4, "Feladat>>", kReactTimeout)) << terminal->Dump();
  ASSERT_TRUE(terminal->Type("\r"));
  EXPECT_EQ(terminal->WaitForExit(kReactTimeout), ProcessEnd::Exited(0));
  EXPECT_TRUE(SettingsAsFound(*terminal));
}

// Ctrl-C at the end screen: its ^C stands after row 23's text, and the
// rows above stay where they are.
TEST(TerminalPracticeTest, CtrlCAtTheEndScreenScrollsNothing) {
  PtyOptions options;
  options.args = {"--gyakorlas"};
  auto terminal = StartLongdiv(options);
  ASSERT_TRUE(terminal->WaitForText(1, 4, "Feladat>>", kTitleTimeout)) << terminal->Dump();
  ASSERT_TRUE(terminal->Type("172:19\r91\r"));
  ASSERT_TRUE(terminal->WaitForText(1, 23, "Kész! 2 lépésből 2 sikerült elsőre.", kReactTimeout))
      << terminal->Dump();
  ASSERT_TRUE(terminal->Type("\x03"));
  EXPECT_EQ(terminal->WaitForExit(kReactTimeout), ProcessEnd::Exited(255)) << terminal->Dump();
  EXPECT_EQ(terminal->Row(1), "172:19=9");
  EXPECT_EQ(terminal->Row(2), "  1");
  EXPECT_EQ(terminal->Row(23), "Kész! 2 lépésből 2 sikerült elsőre. Nyomj meg egy billentyűt!^C");
  EXPECT_EQ(terminal->Row(24), "172:19 = 9 (maradék: 1).");
}

// As at the division prompt: a Ctrl-C behind a flood of typed-ahead tasks,
// each refused with a warning and its pause, ends practice at once.
TEST(TerminalPracticeTest, CtrlBreakBehindTypedAheadTasksEndsAtOnce) {
  PtyOptions options;
  options.args = {"--gyakorlas"};
  auto terminal = StartLongdiv(options);
  ASSERT_TRUE(terminal->WaitForText(1, 4, "Feladat>>", kTitleTimeout)) << terminal->Dump();
  std::string typed;
  for (int i = 0; i < 300; ++i) typed += "1:0\r";
  ASSERT_TRUE(terminal->Type(typed + "\x03"));

  EXPECT_EQ(terminal->WaitForExit(2s), ProcessEnd::Exited(255)) << terminal->Dump();
  EXPECT_TRUE(SettingsAsFound(*terminal));
}

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The record named on the command line, in a folder not made yet: there,
// whole, once the first task is done; the prompt counts it.
TEST(TerminalPracticeTest, TheRecordAfterOneTask) {
  char folder[] = "/tmp/longdiv-pty-naplo-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string path = std::string(folder) + "/tanulo/naplo.tsv";
  PtyOptions options;
  options.args = {"--gyakorlas", "--naplo=" + path};
  auto terminal = StartLongdiv(options);
  ASSERT_TRUE(terminal->WaitForText(1, 4, "Feladat>>", kTitleTimeout)) << terminal->Dump();
  EXPECT_EQ(terminal->Row(6), "\"u\": 1. szint, egyjegyű osztó. Ez lesz az első feladatod.");
  EXPECT_EQ(terminal->Row(8), "");
  ASSERT_TRUE(terminal->Type("4806:6\r"));
  ASSERT_TRUE(terminal->WaitForText(1, 1, "4806:6=", kReactTimeout)) << terminal->Dump();
  ASSERT_TRUE(terminal->Type("80\r500\r10\r"));
  ASSERT_TRUE(terminal->WaitForText(1, 23, "Kész!", kReactTimeout)) << terminal->Dump();
  const std::string text = FileText(path);
  const std::string header =
      "longdiv-gyakorlas 1\nmikor\tfeladat\tszint\tlepesek\telsore\tsegitseg\thibak\tvege\n";
  ASSERT_TRUE(text.starts_with(header)) << text;
  EXPECT_TRUE(std::regex_match(
      text.substr(header.size()),
      std::regex(
          "\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\t4806:6\\t-\\t6\\t5\\t0\\t3:kimaradt a 0 a "
          "hányadosból\\tkész\\n")))
      << text;
  EXPECT_FALSE(std::filesystem::exists(path + ".uj"));
  // A key past the end rows, and one past the screen of what was missed.
  ASSERT_TRUE(terminal->Type("x"));
  ASSERT_TRUE(terminal->WaitForText(1, 1, "Amit most nem", kReactTimeout)) << terminal->Dump();
  ASSERT_TRUE(terminal->Type("x"));
  ASSERT_TRUE(terminal->WaitForText(1, 4, "Feladat>>", kReactTimeout)) << terminal->Dump();
  EXPECT_EQ(terminal->Row(6),
            "\"u\": 1. szint, egyjegyű osztó. Eddig 1 feladat, ebből 0 hibátlan.");
  ASSERT_TRUE(terminal->Type("\r"));
  EXPECT_EQ(terminal->WaitForExit(kReactTimeout), ProcessEnd::Exited(0));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace longdiv::testing
