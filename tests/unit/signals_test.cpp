#include "posix/signals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <vector>

#include "support/ending_signals.h"

namespace longdiv {
namespace {

void Mine(int) {}

void (*HandlerOf(int signal))(int) {
  struct sigaction current {};
  sigaction(signal, nullptr, &current);
  return current.sa_handler;
}

// Whoever ran us before (a shell's job control, a test harness) gets its
// handlers back, not the defaults.
TEST(SignalsTest, UninstallPutsBackTheHandlersFound) {
  struct sigaction mine {};
  mine.sa_handler = Mine;
  sigemptyset(&mine.sa_mask);
  struct sigaction before {};
  for (const int s : {SIGTERM, SIGWINCH, SIGUSR1}) ASSERT_EQ(sigaction(s, &mine, nullptr), 0);
  sigaction(SIGINT, nullptr, &before);

  ASSERT_TRUE(signals::Install());
  for (const int s : {SIGTERM, SIGWINCH, SIGUSR1}) EXPECT_NE(HandlerOf(s), &Mine) << s;
  signals::Uninstall();

  for (const int s : {SIGTERM, SIGWINCH, SIGUSR1}) EXPECT_EQ(HandlerOf(s), &Mine) << s;
  EXPECT_EQ(HandlerOf(SIGINT), before.sa_handler);
  for (const int s : {SIGTERM, SIGWINCH, SIGUSR1}) std::signal(s, SIG_DFL);
}

bool Has(const std::vector<int>& signals, int signal) {
  return std::find(signals.begin(), signals.end(), signal) != signals.end();
}

// Whatever would end the program gets a handler, so that the terminal is
// put back first; one found ignored stays ignored.
TEST(SignalsTest, EverySignalThatWouldEndUsIsAnswered) {
  const std::vector<int> ending = testing::CatchableEndingSignals();
  // The oracle itself: it finds the usual ones and no harmless one.
  for (const int s : {SIGTERM, SIGUSR1, SIGSEGV, SIGRTMIN, SIGRTMAX})
    EXPECT_TRUE(Has(ending, s)) << s;
  for (const int s : {SIGCHLD, SIGWINCH, SIGCONT, SIGTSTP, SIGKILL})
    EXPECT_FALSE(Has(ending, s)) << s;
  for (const int s : ending) std::signal(s, SIG_DFL);
  const std::vector<int> ignored = {SIGUSR2, SIGRTMIN + 1};
  for (const int s : ignored) std::signal(s, SIG_IGN);

  ASSERT_TRUE(signals::Install());
  for (const int s : ending) {
    if (Has(ignored, s)) {
      EXPECT_EQ(HandlerOf(s), SIG_IGN) << strsignal(s);
    } else {
      EXPECT_NE(HandlerOf(s), SIG_DFL) << strsignal(s);
    }
  }
  signals::Uninstall();
  for (const int s : ignored) std::signal(s, SIG_DFL);
}

}  // namespace
}  // namespace longdiv
