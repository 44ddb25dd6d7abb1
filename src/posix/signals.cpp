#include "posix/signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>

#include "posix/speaker.h"
#include "vt/vt_renderer.h"

namespace longdiv::signals {
namespace {

// These end a wait for the terminal, a blocking call included: no SA_RESTART.
constexpr std::array kEndingSignals = {SIGTERM, SIGHUP, SIGQUIT, SIGINT};
constexpr std::array kOtherSignals = {SIGWINCH, SIGTSTP, SIGCONT};
constexpr std::array kFatalSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};
// By default these leave the program running, or stop it, or cannot be
// caught. Every other signal, up to the real-time range, ends it: a stray
// `kill -USR1` or `kill -STKFLT` must not leave the terminal raw.
constexpr std::array kNotEndingSignals = {SIGCHLD, SIGURG, SIGTTIN, SIGTTOU, SIGSTOP, SIGKILL};
constexpr auto kFatalFlags = static_cast<int>(SA_RESETHAND | SA_NODEFER);
// Enough for every signal number, real-time ones included.
constexpr int kSignalSlots = 65;

volatile std::sig_atomic_t gInterrupt = 0;
volatile std::sig_atomic_t gResize = 0;
volatile std::sig_atomic_t gStop = 0;
volatile std::sig_atomic_t gQuit = 0;  // the signal's number
volatile std::sig_atomic_t gRaw = 0;
int gRawFd = -1;
termios gSaved{};
int gWakeRead = -1;
int gWakeWrite = -1;

std::array<struct sigaction, kSignalSlots> gFound{};
std::array<bool, kSignalSlots> gTaken{};

void OnSignal(int signal) {
  const int savedErrno = errno;
  switch (signal) {
    case SIGINT:
      gInterrupt = 1;
      break;
    case SIGWINCH:
    case SIGCONT:
      gResize = 1;
      break;
    case SIGTSTP:
      gStop = 1;
      break;
    default:
      gQuit = signal;
  }
  if (gWakeWrite >= 0) {
    [[maybe_unused]] const ssize_t n = write(gWakeWrite, "s", 1);
  }
  errno = savedErrno;
}

void OnFatal(int signal) {
  if (gRaw != 0) {
    // What a crash can still put right without knowing any state.
    constexpr std::string_view kRestore = VtRenderer::kFixedLeave;
    [[maybe_unused]] const ssize_t n = write(gRawFd, kRestore.data(), kRestore.size());
    tcsetattr(gRawFd, TCSANOW, &gSaved);
  }
  SpeakerOff();
  // The handler was reset on entry: the default action ends us, with the
  // status a crash should have, whatever was installed before us.
  raise(signal);
}

void Take(int signal, void (*handler)(int), int flags) {
  if (signal >= kSignalSlots) return;
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = flags;
  sigemptyset(&action.sa_mask);
  const auto slot = static_cast<std::size_t>(signal);
  if (sigaction(signal, &action, &gFound[slot]) == 0) gTaken[slot] = true;
}

template <std::size_t N>
bool Among(int signal, const std::array<int, N>& signals) {
  return std::find(signals.begin(), signals.end(), signal) != signals.end();
}

// Taken already, or not to be taken for ending us.
bool Answered(int signal) {
  return Among(signal, kEndingSignals) || Among(signal, kOtherSignals) ||
         Among(signal, kFatalSignals) || Among(signal, kNotEndingSignals);
}

bool Ignored(int signal) {
  struct sigaction current {};
  return sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

bool Take(volatile std::sig_atomic_t& flag) {
  if (flag == 0) return false;
  flag = 0;
  return true;
}

}  // namespace

bool Install() {
  std::array<int, 2> wake{};
  if (pipe2(wake.data(), O_NONBLOCK | O_CLOEXEC) != 0) return false;
  gWakeRead = wake[0];
  gWakeWrite = wake[1];
  for (const int s : kEndingSignals) Take(s, OnSignal, 0);
  for (const int s : kOtherSignals) Take(s, OnSignal, SA_RESTART);
  for (const int s : kFatalSignals) Take(s, OnFatal, kFatalFlags);
  // The rest of those that end us, left alone where ignored.
  for (int s = 1; s <= SIGRTMAX; ++s) {
    if (!Answered(s) && !Ignored(s)) Take(s, OnFatal, kFatalFlags);
  }
  return true;
}

void Uninstall() {
  for (int s = 1; s < kSignalSlots; ++s) {
    const auto slot = static_cast<std::size_t>(s);
    if (!gTaken[slot]) continue;
    sigaction(s, &gFound[slot], nullptr);
    gTaken[slot] = false;
  }
  if (gWakeRead >= 0) close(gWakeRead);
  if (gWakeWrite >= 0) close(gWakeWrite);
  gWakeRead = gWakeWrite = -1;
}

int WakeFd() { return gWakeRead; }

void DrainWake() {
  std::array<char, 64> sink{};
  while (read(gWakeRead, sink.data(), sink.size()) > 0) {
  }
}

bool TakeInterrupt() { return Take(gInterrupt); }
bool InterruptPending() { return gInterrupt != 0; }
bool TakeResize() { return Take(gResize); }
bool TakeStop() { return Take(gStop); }
int QuitSignal() { return gQuit; }
void RequestResize() { gResize = 1; }

void ArmFatalRestore(int fd, const termios& saved) {
  gRawFd = fd;
  gSaved = saved;
  gRaw = 1;
}

void DisarmFatalRestore() { gRaw = 0; }

void StopSelf() {
  struct sigaction ours {};
  struct sigaction stop {};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  sigaction(SIGTSTP, &stop, &ours);
  raise(SIGTSTP);
  sigaction(SIGTSTP, &ours, nullptr);
}

void BlockLateSignals() {
  sigset_t late;
  sigfillset(&late);
  for (const int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) sigdelset(&late, s);
  sigprocmask(SIG_BLOCK, &late, nullptr);
}

}  // namespace longdiv::signals
