#include "console/terminal_device.h"

#include <fcntl.h>
#include <linux/kd.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <span>

namespace longdiv {
namespace {

constexpr int kIn = STDIN_FILENO;
constexpr int kOut = STDOUT_FILENO;
constexpr std::string_view kAutowrapOff = "\x1b[?7l";
// What a crash can still put right without knowing any state.
constexpr char kFatalRestore[] = "\x1b[0m\x1b[?25h\x1b[?7h";
constexpr std::array kQuitSignals = {SIGTERM, SIGHUP, SIGQUIT};
constexpr std::array kOtherSignals = {SIGINT, SIGWINCH, SIGTSTP, SIGCONT};
constexpr std::array kFatalSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};
// Not faults, but by default they end the program just the same: a stray
// `kill -USR1` must not leave the terminal raw. Left alone where ignored.
constexpr std::array kOtherEndingSignals = {SIGALRM,   SIGUSR1, SIGUSR2, SIGPIPE, SIGPROF,
                                            SIGVTALRM, SIGXCPU, SIGXFSZ, SIGIO,   SIGPWR};
// A byte may settle a held-back key besides its own; keep room for both.
constexpr std::size_t kKeysPerByte = 2;
constexpr std::size_t kMinFree = 4;

// Shared with the signal handlers, which only set these and wake the loop
// (apart from the fatal ones, which must restore the terminal themselves).
volatile std::sig_atomic_t gInterrupt = 0;
volatile std::sig_atomic_t gResize = 0;
volatile std::sig_atomic_t gStop = 0;
volatile std::sig_atomic_t gQuit = 0;  // the signal's number
volatile std::sig_atomic_t gRaw = 0;
int gWakeRead = -1;
int gWakeWrite = -1;
int gSpeaker = -1;  // the virtual console's fd, or -1
termios gSaved{};
TerminalDevice* gDevice = nullptr;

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
    [[maybe_unused]] const ssize_t n = write(kOut, kFatalRestore, sizeof kFatalRestore - 1);
    tcsetattr(kIn, TCSANOW, &gSaved);
  }
  if (gSpeaker >= 0) ioctl(gSpeaker, KIOCSOUND, 0);
  // The handler was reset on entry: this time the default action ends us.
  raise(signal);
}

void Install(int signal, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = flags;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

bool Ignored(int signal) {
  struct sigaction current {};
  return sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

void InstallAll(void (*handler)(int), void (*fatal)(int)) {
  constexpr auto kFatalFlags = static_cast<int>(SA_RESETHAND | SA_NODEFER);
  for (const int s : kQuitSignals) Install(s, handler, SA_RESTART);
  for (const int s : kOtherSignals) Install(s, handler, SA_RESTART);
  for (const int s : kFatalSignals) Install(s, fatal, kFatalFlags);
  for (const int s : kOtherEndingSignals) {
    if (!Ignored(s)) Install(s, fatal, kFatalFlags);
  }
  for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) {
    if (!Ignored(s)) Install(s, fatal, kFatalFlags);
  }
}

std::uint64_t NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::uint64_t>(now.tv_sec) * 1000 +
         static_cast<std::uint64_t>(now.tv_nsec / 1'000'000);
}

void DrainWakePipe() {
  std::array<char, 64> sink{};
  while (read(gWakeRead, sink.data(), sink.size()) > 0) {
  }
}

KeyDecoder MakeDecoder(const InputCharset& charset) {
  if (charset.utf8) return KeyDecoder();
  return KeyDecoder(charset.high);
}

class Discard final : public KeySink {
 public:
  void Put(Key) override {}
};

[[noreturn]] void Refuse(const char* why) {
  std::fprintf(stderr, "longdiv: %s\n", why);
  std::exit(1);
}

}  // namespace

void TerminalDevice::KeyQueue::Put(Key key) {
  if (key.kind == Key::Kind::Break) {
    breakSeen = true;
    return;
  }
  // The reading budget keeps room; a full queue cannot happen here.
  if (count_ == kCapacity) return;
  keys_[(head_ + count_) % kCapacity] = key;
  ++count_;
}

Key TerminalDevice::KeyQueue::Pop() {
  const Key key = keys_[head_];
  head_ = (head_ + 1) % kCapacity;
  --count_;
  return key;
}

TerminalDevice::TerminalDevice()
    : glyphs_(GlyphTable::ForLocale()),
      decoder_(MakeDecoder(InputCharset::ForLocale())),
      output_(glyphs_) {
  if (isatty(kIn) == 0 || isatty(kOut) == 0) Refuse("a bemenet vagy a kimenet nem terminál");
  if (gDevice != nullptr || tcgetattr(kIn, &gSaved) != 0) Refuse("a terminál nem állítható be");
  std::array<int, 2> wake{};
  if (pipe2(wake.data(), O_NONBLOCK | O_CLOEXEC) != 0) Refuse("a terminál nem állítható be");
  gWakeRead = wake[0];
  gWakeWrite = wake[1];
  gDevice = this;
  static const bool registered = std::atexit(RestoreAtExit) == 0;
  static_cast<void>(registered);
  char keyboard = 0;
  if (ioctl(kOut, KDGKBTYPE, &keyboard) == 0) gSpeaker = kOut;
  InstallAll(OnSignal, OnFatal);
  EnterRaw();
  UpdateSize();
}

TerminalDevice::~TerminalDevice() {
  LeaveRaw();
  InstallAll(SIG_DFL, SIG_DFL);
  close(gWakeRead);
  close(gWakeWrite);
  gWakeRead = gWakeWrite = -1;
  gSpeaker = -1;
  gDevice = nullptr;
}

void TerminalDevice::RestoreAtExit() {
  if (gDevice != nullptr) gDevice->LeaveRaw();
}

void TerminalDevice::EnterRaw() {
  termios raw = gSaved;
  raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL |
                                        IXON | IXOFF);
  raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  raw.c_cflag |= CS8;
  // Read only after poll says so: at least one byte, no timer.
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(kIn, TCSADRAIN, &raw);
  gRaw = 1;
  Send(kAutowrapOff);
}

// Puts the terminal back as found, the cursor at the console cursor and the
// screen as it is.
void TerminalDevice::LeaveRaw() {
  ToneOff();
  if (gRaw == 0) return;
  Send(output_.Leave());
  tcsetattr(kIn, TCSADRAIN, &gSaved);
  gRaw = 0;
}

void TerminalDevice::Leave(int code) {
  LeaveRaw();
  // The way out is taken: a late signal (the SIGHUP that follows a hang-up,
  // say) must not meet the default actions that the exit puts back and end
  // us with another status. A fault still ends us.
  sigset_t late;
  sigfillset(&late);
  for (const int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) sigdelset(&late, s);
  sigprocmask(SIG_BLOCK, &late, nullptr);
  std::exit(code);
}

void TerminalDevice::Exit(int code) { Leave(code); }

bool TerminalDevice::Send(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(kOut, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EAGAIN) {
      pollfd out{kOut, POLLOUT, 0};
      poll(&out, 1, 100);
    } else if (n == 0 || errno != EINTR) {
      return false;
    }
  }
  return true;
}

void TerminalDevice::UpdateSize() {
  winsize size{};
  if (ioctl(kOut, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
    output_.SetSize(size.ws_col, size.ws_row);
  } else {
    output_.SetSize(Screen::kColumns, Screen::kRows);
  }
}

void TerminalDevice::Redraw() {
  output_.Invalidate();
  if (!Send(output_.Redraw())) Leave(1);
}

void TerminalDevice::HandleSignals() {
  if (gQuit != 0) Leave(128 + gQuit);
  if (gInterrupt != 0) {
    gInterrupt = 0;
    queue_.breakSeen = true;
  }
  if (gStop != 0) {
    gStop = 0;
    Suspend();
  }
  if (gResize != 0) {
    gResize = 0;
    EnterRaw();  // after a stop by anyone, the shell has had the terminal
    UpdateSize();
    Redraw();
  }
}

// Stops as the shell expects, with the terminal as found; on continuing the
// SIGCONT handler asks for raw mode and a full redraw.
void TerminalDevice::Suspend() {
  LeaveRaw();
  Install(SIGTSTP, SIG_DFL, 0);
  raise(SIGTSTP);
  Install(SIGTSTP, OnSignal, SA_RESTART);
  gResize = 1;
}

bool TerminalDevice::MayRead() const { return queue_.Free() >= kMinFree; }

void TerminalDevice::Service(std::uint64_t deadlineMs) {
  HandleSignals();
  std::uint64_t wake = deadlineMs;
  if (MayRead()) wake = std::min(wake, decoder_.Deadline().value_or(kNoDeadline));
  int timeout = -1;
  if (wake != kNoDeadline) {
    const std::uint64_t now = NowMs();
    timeout = wake <= now ? 0 : static_cast<int>(std::min<std::uint64_t>(wake - now, INT_MAX));
  }
  std::array<pollfd, 2> fds = {pollfd{kIn, static_cast<short>(MayRead() ? POLLIN : 0), 0},
                               pollfd{gWakeRead, POLLIN, 0}};
  if (poll(fds.data(), fds.size(), timeout) < 0) {
    if (errno != EINTR && errno != EAGAIN) Leave(1);
    fds[0].revents = fds[1].revents = 0;
  }
  if (fds[1].revents != 0) DrainWakePipe();
  if ((fds[0].revents & POLLIN) != 0) ReadInput();
  if ((fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) Leave(1);
  const auto due = decoder_.Deadline();
  if (MayRead() && due && *due <= NowMs()) decoder_.Tick(NowMs(), queue_);
  HandleSignals();
}

void TerminalDevice::ReadInput() {
  ReadInto(queue_, (queue_.Free() - kKeysPerByte) / kKeysPerByte);
}

void TerminalDevice::ReadInto(KeySink& sink, std::size_t maxBytes) {
  std::array<unsigned char, 256> bytes{};
  const ssize_t n = read(kIn, bytes.data(), std::min(bytes.size(), maxBytes));
  if (n > 0) {
    decoder_.Feed(std::span(bytes.data(), static_cast<std::size_t>(n)), NowMs(), sink);
  } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
    Leave(1);  // end of input or a hung-up terminal
  }
}

void TerminalDevice::Show(const Screen& screen) {
  HandleSignals();
  if (!Send(output_.Render(screen))) Leave(1);
}

bool TerminalDevice::KeyWaiting() {
  Service(NowMs());
  return !queue_.Empty() || queue_.breakSeen;
}

bool TerminalDevice::BreakPending() {
  // A Ctrl-C may still sit in the tty: look, without waiting.
  Service(NowMs());
  return queue_.breakSeen;
}

Key TerminalDevice::ReadKey() {
  for (;;) {
    HandleSignals();
    if (queue_.breakSeen) return Key::Break();
    if (!queue_.Empty()) return queue_.Pop();
    Service(kNoDeadline);
  }
}

void TerminalDevice::Pause(std::uint16_t milliseconds) {
  const std::uint64_t deadline = NowMs() + milliseconds;
  do {
    Service(deadline);
  } while (NowMs() < deadline);
}

void TerminalDevice::ToneOn(std::uint16_t hertz) {
  if (hertz < 19) return;
  if (gSpeaker >= 0 && ioctl(gSpeaker, KIOCSOUND, 1193180 / hertz) == 0) return;
  Send("\a");
}

void TerminalDevice::ToneOff() {
  if (gSpeaker >= 0) ioctl(gSpeaker, KIOCSOUND, 0);
}

void TerminalDevice::DropKeys() {
  Discard discard;
  // Bounded: a flood of input must not keep us here.
  for (int i = 0; i < 64; ++i) {
    pollfd in{kIn, POLLIN, 0};
    if (poll(&in, 1, 0) <= 0) break;
    if ((in.revents & POLLIN) != 0) ReadInto(discard, SIZE_MAX);
    if ((in.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) Leave(1);
  }
  queue_.Clear();
  queue_.breakSeen = false;
  gInterrupt = 0;
}

}  // namespace longdiv
