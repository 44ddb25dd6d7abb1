#include "posix/signals.h"

#include <gtest/gtest.h>

#include <csignal>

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

}  // namespace
}  // namespace longdiv
