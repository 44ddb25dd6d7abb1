// The signals whose default action ends a process, found by trying each one
// in a child instead of listing them: a list could miss one.
#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace longdiv::testing {

// A child that leaves the signal at its default and raises it is killed by it.
inline bool EndsByDefault(int signal) {
  const pid_t child = fork();
  if (child < 0) {
    std::perror("fork");
    std::abort();
  }
  if (child == 0) {
    const rlimit none{0, 0};
    setrlimit(RLIMIT_CORE, &none);
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    sigaction(signal, &standard, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);
    _exit(0);
  }
  int status = 0;
  while (waitpid(child, &status, WUNTRACED) < 0) {
  }
  if (WIFSTOPPED(status)) {
    kill(child, SIGKILL);
    while (waitpid(child, &status, 0) < 0) {
    }
    return false;
  }
  return WIFSIGNALED(status) && WTERMSIG(status) == signal;
}

// Of 1..31 and the real-time range, those that end a process by default and
// that a handler can catch (all but SIGKILL).
inline std::vector<int> CatchableEndingSignals() {
  std::vector<int> found;
  for (int s = 1; s < 32; ++s) {
    if (s != SIGKILL && EndsByDefault(s)) found.push_back(s);
  }
  for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) {
    if (EndsByDefault(s)) found.push_back(s);
  }
  return found;
}

}  // namespace longdiv::testing
