// Every way out leaves the screen as it stands and the terminal settings
// exactly as they were found, whatever the program changed meanwhile.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <termios.h>

#include <csignal>
#include <cstring>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/ending_signals.h"
#include "support/pty_terminal.h"
#include "terminal/longdiv_session.h"

namespace longdiv::testing {
namespace {

// Not what a program would set itself: a restore to some fixed "sane" state
// shows up.
void UnusualSettings(termios& settings) {
  settings.c_cc[VERASE] = 0x08;
  settings.c_iflag |= IUTF8;
  settings.c_lflag &= ~static_cast<tcflag_t>(ECHOCTL);
  cfsetspeed(&settings, B9600);
}

// Left raw, without echo, by some earlier program: to be restored as such.
void RawSettings(termios& settings) {
  cfmakeraw(&settings);
  settings.c_cc[VMIN] = 0;
  settings.c_cc[VTIME] = 5;
}

// The fatal signals must not litter the build directory.
void NoCoreDumps() {
  const rlimit none{0, 0};
  setrlimit(RLIMIT_CORE, &none);
}

// What the shell writes next shows in its default colour and wraps at the edge.
void ExpectShellOutputAsUsual(PtyTerminal& terminal) {
  terminal.FeedScreen("\x1b[20;76Habcdefg");
  EXPECT_EQ(terminal.Text(76, 20, 5), "abcde");
  EXPECT_EQ(terminal.Text(1, 21, 2), "fg");
  ExpectColour(terminal, 76, 20, "abcde", std::nullopt);
}

struct ExitCase {
  const char* name;
  void (*settings)(termios&);
  const char* before;  // a line handled before the way out, if any
  const char* keys;    // typed to end it, or else
  int signal;          // sent to end it
  ProcessEnd end;
  const char* row3;
  int cursorColumn;
  int cursorRow;
};

void PrintTo(const ExitCase& c, std::ostream* out) { *out << c.name; }

class TerminalExitTest : public ::testing::TestWithParam<ExitCase> {};

TEST_P(TerminalExitTest, LeavesScreenAndTerminalAsFound) {
  const ExitCase& c = GetParam();
  NoCoreDumps();
  PtyOptions options;
  options.adjustSettings = c.settings;
  auto terminal = StartLongdiv(options);
  ASSERT_TRUE(WaitForPrompt(*terminal, kTitleTimeout)) << terminal->Dump();
  if (*c.before != '\0') {
    ASSERT_TRUE(terminal->Type(c.before));
    ASSERT_TRUE(terminal->WaitFor([&] { return terminal->Row(3) != kPromptRow3; }, kReactTimeout));
    ASSERT_TRUE(WaitForPrompt(*terminal, 4s)) << terminal->Dump();
  }
  if (c.signal != 0) {
    ASSERT_TRUE(terminal->Signal(c.signal));
  } else {
    ASSERT_TRUE(terminal->Type(c.keys));
  }

  EXPECT_EQ(terminal->WaitForExit(kReactTimeout), c.end) << terminal->Dump();
  EXPECT_EQ(terminal->Row(1), kPromptRow1) << terminal->Dump();
  EXPECT_EQ(terminal->Row(2), kPromptRow2);
  EXPECT_EQ(terminal->Row(3), c.row3);
  EXPECT_EQ(terminal->CursorColumn(), c.cursorColumn);
  EXPECT_EQ(terminal->CursorRow(), c.cursorRow);
  EXPECT_TRUE(terminal->CursorVisible());
  EXPECT_TRUE(SettingsAsFound(*terminal));
  ExpectShellOutputAsUsual(*terminal);
}

constexpr auto kUnusual = UnusualSettings;
constexpr const char* kAtPrompt = "Osztás>>";
constexpr const char* kBroken = "Osztás>>^C";

INSTANTIATE_TEST_SUITE_P(
    AtThePrompt, TerminalExitTest,
    ::testing::Values(
        ExitCase{"EmptyLine", kUnusual, "", "\r", 0, ProcessEnd::Exited(0), kAtPrompt, 1, 4},
        ExitCase{"EmptyLineAfterWarning", kUnusual, "abc\r", "\r", 0, ProcessEnd::Exited(0),
                 kAtPrompt, 1, 4},
        ExitCase{"EmptyLineFromRawMode", RawSettings, "", "\r", 0, ProcessEnd::Exited(0), kAtPrompt,
                 1, 4},
        ExitCase{"CtrlC", kUnusual, "", "\x03", 0, ProcessEnd::Exited(255), kBroken, 1, 4},
        // From outside; the cursor is left where the program had it.
        ExitCase{"Sigint", kUnusual, "", "", SIGINT, ProcessEnd::Exited(255), kBroken, 1, 4},
        ExitCase{"Sigterm", kUnusual, "", "", SIGTERM, ProcessEnd::Exited(128 + SIGTERM), kAtPrompt,
                 9, 3},
        ExitCase{"Sighup", kUnusual, "", "", SIGHUP, ProcessEnd::Exited(128 + SIGHUP), kAtPrompt, 9,
                 3},
        ExitCase{"Sigquit", kUnusual, "", "", SIGQUIT, ProcessEnd::Exited(128 + SIGQUIT), kAtPrompt,
                 9, 3},
        ExitCase{"SigtermFromRawMode", RawSettings, "", "", SIGTERM,
                 ProcessEnd::Exited(128 + SIGTERM), kAtPrompt, 9, 3},
        // A fault: the fixed restore, then the signal takes its course.
        ExitCase{"Sigsegv", kUnusual, "", "", SIGSEGV, ProcessEnd::KilledBy(SIGSEGV), kAtPrompt, 9,
                 3},
        ExitCase{"Sigabrt", kUnusual, "", "", SIGABRT, ProcessEnd::KilledBy(SIGABRT), kAtPrompt, 9,
                 3},
        // Ends a program by default though it is no fault.
        ExitCase{"Sigusr1", kUnusual, "", "", SIGUSR1, ProcessEnd::KilledBy(SIGUSR1), kAtPrompt, 9,
                 3}),
    [](const ::testing::TestParamInfo<ExitCase>& test) { return std::string(test.param.name); });

// A way out while the program sleeps: in the title or in the warning, with
// its tone.
struct PauseCase {
  const char* name;
  bool inWarning;
  int signal;
  ProcessEnd end;
};

void PrintTo(const PauseCase& c, std::ostream* out) { *out << c.name; }

class TerminalExitInPauseTest : public ::testing::TestWithParam<PauseCase> {};

TEST_P(TerminalExitInPauseTest, LeavesTheTerminalAsFound) {
  const PauseCase& c = GetParam();
  NoCoreDumps();
  PtyOptions options;
  options.adjustSettings = UnusualSettings;
  auto terminal = StartLongdiv(options);
  if (c.inWarning) {
    ASSERT_TRUE(WaitForPrompt(*terminal, kTitleTimeout)) << terminal->Dump();
    ASSERT_TRUE(terminal->Type("0:0\r"));
    ASSERT_TRUE(terminal->WaitForText(25, 10, kWarning, kReactTimeout)) << terminal->Dump();
  } else {
    ASSERT_TRUE(terminal->WaitFor([&] { return ScreenHasText(*terminal); }, kTitleTimeout));
  }
  ASSERT_TRUE(terminal->Signal(c.signal));

  // A break waits for the pause to end, the warning's 1.5 s at most.
  EXPECT_EQ(terminal->WaitForExit(kReactTimeout), c.end) << terminal->Dump();
  EXPECT_TRUE(terminal->CursorVisible());
  EXPECT_TRUE(SettingsAsFound(*terminal));
  ExpectShellOutputAsUsual(*terminal);
}

INSTANTIATE_TEST_SUITE_P(
    Pauses, TerminalExitInPauseTest,
    ::testing::Values(PauseCase{"SigtermInTitle", false, SIGTERM, ProcessEnd::Exited(143)},
                      PauseCase{"SigsegvInTitle", false, SIGSEGV, ProcessEnd::KilledBy(SIGSEGV)},
                      PauseCase{"SigintInWarning", true, SIGINT, ProcessEnd::Exited(255)},
                      PauseCase{"SigquitInWarning", true, SIGQUIT, ProcessEnd::Exited(131)},
                      PauseCase{"SigabrtInWarning", true, SIGABRT, ProcessEnd::KilledBy(SIGABRT)}),
    [](const ::testing::TestParamInfo<PauseCase>& test) { return std::string(test.param.name); });

// Every signal that would end the program, found by trying each one rather
// than listed, puts the terminal back first: SIGINT as Ctrl-Break, the quits
// with 128 + their number, the rest by the signal itself. The programs run
// side by side, so that their titles pass at once.
TEST(TerminalExitBySignalTest, EverySignalThatEndsUsLeavesTheTerminalAsFound) {
  NoCoreDumps();
  const std::vector<int> ending = CatchableEndingSignals();
  ASSERT_FALSE(ending.empty());
  std::vector<std::unique_ptr<PtyTerminal>> terminals;
  PtyOptions options;
  options.adjustSettings = kUnusual;
  for (std::size_t i = 0; i < ending.size(); ++i) terminals.push_back(StartLongdiv(options));
  for (std::size_t i = 0; i < ending.size(); ++i) {
    ASSERT_TRUE(WaitForPrompt(*terminals[i], kTitleTimeout)) << terminals[i]->Dump();
    ASSERT_TRUE(terminals[i]->Signal(ending[i]));
  }
  for (std::size_t i = 0; i < ending.size(); ++i) {
    const int s = ending[i];
    SCOPED_TRACE(strsignal(s));
    PtyTerminal& terminal = *terminals[i];
    const bool quit = s == SIGTERM || s == SIGHUP || s == SIGQUIT;
    const ProcessEnd end = s == SIGINT ? ProcessEnd::Exited(255)
                           : quit      ? ProcessEnd::Exited(128 + s)
                                       : ProcessEnd::KilledBy(s);
    EXPECT_EQ(terminal.WaitForExit(kReactTimeout), end) << terminal.Dump();
    EXPECT_TRUE(terminal.CursorVisible());
    EXPECT_TRUE(SettingsAsFound(terminal));
    ExpectShellOutputAsUsual(terminal);
  }
}

}  // namespace
}  // namespace longdiv::testing
