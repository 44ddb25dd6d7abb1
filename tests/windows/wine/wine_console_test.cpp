// longdiv.exe on wine's console, which wine shows on a pseudo-terminal: what
// a person sees of it, read through libvterm as in the terminal tests, and
// keys as the terminal sends them, which wine hands on as console events.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

#include "support/pty_terminal.h"
#include "terminal/longdiv_session.h"
#include "windows/wine/wine_run.h"

namespace longdiv::testing {
namespace {

// Wine's first start of a program in the prefix comes on top of the title.
constexpr auto kWineTitleTimeout = 20s;

std::unique_ptr<PtyTerminal> StartUnderWine(const std::string& option = "") {
  PtyOptions options;
  options.program = LONGDIV_WINE;
  options.args = {FromEnvironment("LONGDIV_EXE")};
  if (!option.empty()) options.args.push_back(option);
  options.env = WineEnvironment(options.env);
  return std::make_unique<PtyTerminal>(options);
}

bool ShowsTitle(const PtyTerminal& terminal) {
  for (int row = 1; row <= terminal.Rows(); ++row) {
    if (terminal.Row(row).find("Ardenvostil") != std::string::npos) return true;
  }
  return false;
}

bool ShowsSignDialog(const PtyTerminal& terminal, char sign) {
  return terminal.Row(1) == "Addja meg, azt a karaktert amely a számolásnál az osztás jel lesz!" &&
         terminal.Row(3) == std::string("Jelenleg a(z) \"") + sign + "\" van beállítva." &&
         terminal.Row(4) == ">>" && terminal.CursorColumn() == 3 && terminal.CursorRow() == 4;
}

class WineConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(WineRunSetUp());
    terminal_ = StartUnderWine();
  }
  void ReachPrompt() {
    ASSERT_TRUE(WaitForPrompt(*terminal_, kWineTitleTimeout)) << terminal_->Dump();
  }
  std::unique_ptr<PtyTerminal> terminal_;
};

TEST_F(WineConsoleTest, TitleThenThePromptInTheNormalColour) {
  ASSERT_TRUE(terminal_->WaitFor([&] { return ShowsTitle(*terminal_); }, kWineTitleTimeout))
      << terminal_->Dump();
  ReachPrompt();
  for (int row = 4; row <= 25; ++row) EXPECT_EQ(terminal_->Row(row), "") << "row " << row;
  ExpectColour(*terminal_, 1, 1, kPromptRow1, std::nullopt);
}

// The same division on the native program's terminal: every cell, its
// colour and the cursor alike.
TEST_F(WineConsoleTest, DivisionScreenIsTheNativeOneCellByCell) {
  auto native = StartLongdiv();
  ReachPrompt();
  ASSERT_TRUE(WaitForPrompt(*native, kTitleTimeout)) << native->Dump();
  ASSERT_TRUE(terminal_->Type("172:19\r"));
  ASSERT_TRUE(native->Type("172:19\r"));
  ASSERT_TRUE(terminal_->WaitForText(21, 24, kClosing, kReactTimeout)) << terminal_->Dump();
  ASSERT_TRUE(native->WaitForText(21, 24, kClosing, kReactTimeout)) << native->Dump();

  EXPECT_EQ(terminal_->Row(1), "172:19=9,052631578947368");
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      ASSERT_EQ(terminal_->Cell(column, row), native->Cell(column, row))
          << "column " << column << ", row " << row << "\n"
          << terminal_->Dump();
      if (terminal_->Cell(column, row) == " ") continue;
      EXPECT_EQ(terminal_->HasDefaultForeground(column, row),
                native->HasDefaultForeground(column, row))
          << "column " << column << ", row " << row;
      if (!native->HasDefaultForeground(column, row)) {
        EXPECT_EQ(terminal_->ForegroundIndex(column, row), native->ForegroundIndex(column, row))
            << "column " << column << ", row " << row;
      }
    }
  }
  // Wine may move the cursor after the text, in a later read.
  EXPECT_TRUE(terminal_->WaitFor(
      [&] {
        return terminal_->CursorColumn() == native->CursorColumn() &&
               terminal_->CursorRow() == native->CursorRow();
      },
      kReactTimeout))
      << "native cursor at " << native->CursorColumn() << ", " << native->CursorRow() << "\n"
      << terminal_->Dump();

  // A key without a character ends the wait as well.
  ASSERT_TRUE(terminal_->Type("\x1b[A"));
  EXPECT_TRUE(WaitForPrompt(*terminal_, kReactTimeout)) << terminal_->Dump();
}

TEST_F(WineConsoleTest, WarningInLightRedThenThePromptInTheNormalColour) {
  ReachPrompt();
  ASSERT_TRUE(terminal_->Type("172:0\r"));
  ASSERT_TRUE(terminal_->WaitForText(25, 10, kWarning, kReactTimeout)) << terminal_->Dump();
  ExpectColour(*terminal_, 25, 10, kWarning, 9);
  ASSERT_TRUE(WaitForPrompt(*terminal_, 4s)) << terminal_->Dump();
  EXPECT_EQ(terminal_->Row(10), "");
  ExpectColour(*terminal_, 1, 1, kPromptRow1, std::nullopt);
}

TEST_F(WineConsoleTest, DecimalPlacesDialogThenADivision) {
  ReachPrompt();
  ASSERT_TRUE(terminal_->Type("t\r"));
  ASSERT_TRUE(terminal_->WaitFor(
      [&] {
        return terminal_->Row(1) == "Addja meg, hogy hány tizedesjegyig számoljak!" &&
               terminal_->Row(2) == "Jelenleg 15 tizedes jegyig számolok!" &&
               terminal_->Row(3) == "1..15>>";
      },
      kReactTimeout))
      << terminal_->Dump();
  ASSERT_TRUE(terminal_->Type("2\r"));
  ASSERT_TRUE(WaitForPrompt(*terminal_, kReactTimeout)) << terminal_->Dump();
  ASSERT_TRUE(terminal_->Type("172:19\r"));
  ASSERT_TRUE(terminal_->WaitForText(21, 24, kClosing, kReactTimeout)) << terminal_->Dump();
  EXPECT_EQ(terminal_->Row(1), "172:19=9,05");
}

// Keys without a character come as 0 and their PC code: Up (72, "H") and
// F1 (59, ";") are no signs; Shift-F9 (92) is the "\".
TEST_F(WineConsoleTest, KeysGiveTheirPcCodesInTheSignDialog) {
  ReachPrompt();
  ASSERT_TRUE(terminal_->Type(":\r"));
  ASSERT_TRUE(terminal_->WaitFor([&] { return ShowsSignDialog(*terminal_, ':'); }, kReactTimeout))
      << terminal_->Dump();
  // Each code refused asks again; a sign taken would bring the prompt.
  ASSERT_TRUE(terminal_->Type("\x1b[A"));
  ASSERT_TRUE(terminal_->Type("\x1bOP"));
  terminal_->WaitFor([] { return false; }, 500ms);
  ASSERT_TRUE(terminal_->WaitFor([&] { return ShowsSignDialog(*terminal_, ':'); }, kReactTimeout))
      << terminal_->Dump();
  ASSERT_TRUE(terminal_->Type("\x1b[20;2~"));
  ASSERT_TRUE(WaitForPrompt(*terminal_, kReactTimeout, '\\')) << terminal_->Dump();
}

// Practice on the console: a remainder missed once, the end rows, and out.
TEST_F(WineConsoleTest, PracticeTaskThenAnEmptyLineEnds) {
  terminal_ = StartUnderWine("--gyakorlas");
  ASSERT_TRUE(terminal_->WaitForText(1, 4, "Feladat>>", kWineTitleTimeout)) << terminal_->Dump();
  ASSERT_TRUE(terminal_->Type("172:19\r"));
  ASSERT_TRUE(terminal_->WaitForText(1, 23, "Hányszor van meg a 19 a 172-ben?", kReactTimeout))
      << terminal_->Dump();
  ASSERT_TRUE(terminal_->Type("92\r"));
  ASSERT_TRUE(terminal_->WaitForText(1, 24, "Nem jó. Szorozz vissza: 9 × 19 = 171;", kReactTimeout))
      << terminal_->Dump();
  ASSERT_TRUE(terminal_->Type("1\r"));
  ASSERT_TRUE(terminal_->WaitForText(1, 23, "Kész! 2 lépésből 1 sikerült elsőre.", kReactTimeout))
      << terminal_->Dump();
  EXPECT_EQ(terminal_->Row(1), "172:19=9");
  EXPECT_EQ(terminal_->Row(2), "  1");
  EXPECT_EQ(terminal_->Row(24), "172:19 = 9 (maradék: 1).");
  EXPECT_EQ(terminal_->Row(25), "Ellenőrzés: 9 × 19 + 1 = 172.");
  // What was missed, then the prompt.
  ASSERT_TRUE(terminal_->Type("x"));
  ASSERT_TRUE(terminal_->WaitForText(1, 1, "Amit most nem találtál el elsőre:", kReactTimeout))
      << terminal_->Dump();
  EXPECT_EQ(terminal_->Row(2), "Az 1. maradék 1, te 2-t írtál: rossz maradék.");
  ASSERT_TRUE(terminal_->Type("x"));
  ASSERT_TRUE(terminal_->WaitForText(1, 4, "Feladat>>", kReactTimeout)) << terminal_->Dump();
  ASSERT_TRUE(terminal_->Type("\r"));
  EXPECT_EQ(terminal_->WaitForExit(kReactTimeout), ProcessEnd::Exited(0));
}

// The record named on the command line, written through MoveFileExW into a
// folder not made yet: whole after one task.
TEST_F(WineConsoleTest, PracticeKeepsTheRecordInTheFileNamed) {
  char folder[] = "/tmp/longdiv-wine-naplo-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  std::string windowsPath = std::string("Z:") + folder + "/tanulo/naplo.tsv";
  for (char& c : windowsPath) c = c == '/' ? '\\' : c;
  PtyOptions options;
  options.program = LONGDIV_WINE;
  options.args = {FromEnvironment("LONGDIV_EXE"), "--gyakorlas", "--naplo=" + windowsPath};
  options.env = WineEnvironment(options.env);
  terminal_ = std::make_unique<PtyTerminal>(options);
  ASSERT_TRUE(terminal_->WaitForText(1, 4, "Feladat>>", kWineTitleTimeout)) << terminal_->Dump();
  EXPECT_EQ(terminal_->Row(8), "");
  ASSERT_TRUE(terminal_->Type("172:19\r"));
  ASSERT_TRUE(terminal_->WaitForText(1, 1, "172:19=", kReactTimeout)) << terminal_->Dump();
  ASSERT_TRUE(terminal_->Type("91\r"));
  ASSERT_TRUE(terminal_->WaitForText(1, 23, "Kész!", kReactTimeout)) << terminal_->Dump();
  std::ifstream in(std::string(folder) + "/tanulo/naplo.tsv", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  EXPECT_TRUE(std::regex_match(
      text.str(),
      std::regex("longdiv-gyakorlas 1\nmikor\tfeladat\tszint\tlepesek\telsore\tsegitseg\thibak\t"
                 "vege\n[0-9T:-]{19}\t172:19\t-\t2\t2\t0\t\tkész\n")))
      << text.str();
  // Wine draws the console's rows as it gets to them: waited for, not read at once.
  ASSERT_TRUE(terminal_->Type("x"));
  ASSERT_TRUE(terminal_->WaitForText(
      1, 6, "\"u\": 1. szint, egyjegyű osztó. Eddig 1 feladat, ebből 1 hibátlan.", kReactTimeout))
      << terminal_->Dump();
  ASSERT_TRUE(terminal_->WaitForText(1, 4, "Feladat>>", kReactTimeout)) << terminal_->Dump();
  EXPECT_EQ(terminal_->Row(8), "");
  ASSERT_TRUE(terminal_->Type("\r"));
  EXPECT_EQ(terminal_->WaitForExit(kReactTimeout), ProcessEnd::Exited(0));
  std::filesystem::remove_all(folder);
}

TEST_F(WineConsoleTest, CtrlCWritesCaretCAndExits255) {
  ReachPrompt();
  // Wine leaves the terminal's ISIG on: Ctrl-C reaches it as SIGINT, which
  // throws away what was typed ahead. So the line is typed first.
  ASSERT_TRUE(terminal_->Type("12"));
  ASSERT_TRUE(WaitForPrompt(*terminal_, kReactTimeout, ':', "12")) << terminal_->Dump();
  ASSERT_TRUE(terminal_->Type("\x03"));
  const std::optional<ProcessEnd> end = terminal_->WaitForExit(kReactTimeout);
  ASSERT_TRUE(end) << terminal_->Dump();
  EXPECT_EQ(*end, ProcessEnd::Exited(255));
  EXPECT_EQ(terminal_->Row(3), "Osztás>>12^C");
}

TEST_F(WineConsoleTest, EmptyLineEndsWithExit0AndTheScreenStays) {
  ReachPrompt();
  ASSERT_TRUE(terminal_->Type("\r"));
  const std::optional<ProcessEnd> end = terminal_->WaitForExit(kReactTimeout);
  ASSERT_TRUE(end) << terminal_->Dump();
  EXPECT_EQ(*end, ProcessEnd::Exited(0));
  EXPECT_EQ(terminal_->Row(1), kPromptRow1);
  EXPECT_EQ(terminal_->Row(3), kPromptRow3);
}

}  // namespace
}  // namespace longdiv::testing
