#include "posix/terminal_device.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <span>

#include "cli/error_line.h"
#include "cli/stream_failure.h"
#include "posix/fd_stream.h"
#include "posix/locale_charset.h"
#include "posix/signals.h"
#include "posix/speaker.h"
#include "posix/whole_write.h"
#include "text/code_page.h"

namespace longdiv {
namespace {

constexpr int kIn = STDIN_FILENO;
constexpr int kOut = STDOUT_FILENO;
// Keys thrown away in one go; a flood of input must not keep us there.
constexpr int kMaxDropReads = 64;
// Once asked to end, so long more may a terminal take to accept what we
// write; after that nothing waits for it.
constexpr std::uint64_t kLastWritesMs = 200;

termios gSaved{};
bool gRaw = false;
TerminalDevice* gDevice = nullptr;
std::uint64_t gGiveUpAtMs = 0;  // 0 until asked to end

std::uint64_t NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::uint64_t>(now.tv_sec) * 1000 +
         static_cast<std::uint64_t>(now.tv_nsec / 1'000'000);
}

constexpr ShortText kNotATerminal = codepage::Text("a bemenet vagy a kimenet nem terminál");
constexpr ShortText kCannotSetUp = codepage::Text("a terminál nem állítható be");

[[noreturn]] void Refuse(const GlyphTable& glyphs, const ShortText& why) {
  FdStream err{STDERR_FILENO, kStderrName};
  WriteErrorLine(err, glyphs, why);
  std::exit(1);
}

// A description of the terminal of our own, non-blocking, so that a wait for
// room can look at the signals; the one shared with the shell stays blocking.
// Where the terminal's name opens nothing, or something else, the shared one.
int OpenOwnOutput() {
  const char* name = ttyname(kOut);
  const int fd = name == nullptr ? -1 : open(name, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return kOut;
  struct stat ours {};
  struct stat shared {};
  if (fstat(fd, &ours) == 0 && fstat(kOut, &shared) == 0 && ours.st_rdev == shared.st_rdev) {
    return fd;
  }
  close(fd);
  return kOut;
}

}  // namespace

TerminalDevice::TerminalDevice()
    : glyphs_(GlyphTableForLocale()), decoder_(DecoderForLocale()), output_(glyphs_) {
  if (isatty(kIn) == 0 || isatty(kOut) == 0) Refuse(glyphs_, kNotATerminal);
  if (gDevice != nullptr || tcgetattr(kIn, &gSaved) != 0) Refuse(glyphs_, kCannotSetUp);
  if (!signals::Install()) Refuse(glyphs_, kCannotSetUp);
  out_ = OpenOwnOutput();
  gDevice = this;
  static const bool registered = std::atexit(RestoreAtExit) == 0;
  static_cast<void>(registered);
  OpenSpeaker(kOut);
  EnterRaw();
  UpdateSize();
}

TerminalDevice::~TerminalDevice() {
  LeaveRaw();
  signals::Uninstall();
  CloseSpeaker();
  if (out_ != kOut) close(out_);
  out_ = kOut;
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
  gRaw = true;
  // The fatal path writes through our own descriptor: it must not block.
  signals::ArmFatalRestore(out_, gSaved);
  pending_.Append(VtRenderer::kAutowrapOff);  // goes out with the next frame
}

// Puts the terminal back as found, the cursor at the console cursor and the
// screen as it is. Asked to end, or with a terminal that did not take the
// restore, the settings go back at once: nobody may be reading to drain it.
void TerminalDevice::LeaveRaw() {
  ToneOff();
  if (!gRaw) return;
  // The last changes go out with the restore, in one write.
  TakeFrame();
  pending_.Append(output_.Leave());
  const bool sent = WriteAll(out_, pending_.View(), &StopWriting);
  pending_.Clear();
  StopWriting();  // notes a signal that came meanwhile
  if (!sent || gGiveUpAtMs != 0 || tcsetattr(kIn, TCSADRAIN, &gSaved) != 0) {
    tcsetattr(kIn, TCSANOW, &gSaved);
  }
  gRaw = false;
  signals::DisarmFatalRestore();
}

void TerminalDevice::Leave(int code) {
  LeaveRaw();
  signals::BlockLateSignals();
  std::exit(code);
}

void TerminalDevice::Exit(int code) { Leave(code); }

// Once a signal asks us to end (a quit, SIGINT, a pending Ctrl-Break), the
// terminal gets kLastWritesMs more; a stalled one must not keep us. Each of
// these ends the program, so the clock, once started, stays.
bool TerminalDevice::StopWriting() {
  if (gGiveUpAtMs == 0) {
    const bool ending = signals::QuitSignal() != 0 || signals::InterruptPending() ||
                        (gDevice != nullptr && gDevice->queue_.breakSeen);
    if (!ending) return false;
    gGiveUpAtMs = NowMs() + kLastWritesMs;
  }
  return NowMs() >= gGiveUpAtMs;
}

// False where the terminal is gone. What a terminal did not take in time
// after a signal is given up; a quit signal then ends us at once.
bool TerminalDevice::Send(std::string_view bytes) {
  if (WriteAll(out_, bytes, &StopWriting)) return true;
  if (errno != EINTR) return false;
  if (signals::QuitSignal() != 0) Leave(128 + signals::QuitSignal());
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

void TerminalDevice::TakeFrame() {
  if (screen_ == nullptr || !changed_) return;
  changed_ = false;
  pending_.Append(output_.Render(*screen_));
}

void TerminalDevice::Flush(std::string_view after) {
  TakeFrame();
  pending_.Append(after);
  if (pending_.Size() == 0) return;
  const bool sent = Send(pending_.View());
  pending_.Clear();
  if (!sent) Leave(1);
}

void TerminalDevice::HandleSignals() {
  if (signals::QuitSignal() != 0) Leave(128 + signals::QuitSignal());
  if (signals::TakeInterrupt()) queue_.breakSeen = true;
  if (signals::TakeStop()) Suspend();
  if (signals::TakeResize()) {
    EnterRaw();  // after a stop by anyone, the shell has had the terminal
    UpdateSize();
    // Redrawn whole at the next wait, which a signal during one ends.
    output_.Invalidate();
    changed_ = true;
  }
}

// Stops as the shell expects, with the terminal as found; on continuing the
// SIGCONT handler asks for raw mode and a full redraw.
void TerminalDevice::Suspend() {
  LeaveRaw();
  // A quit that came while the terminal was put back must not wait for SIGCONT.
  if (signals::QuitSignal() != 0) Leave(128 + signals::QuitSignal());
  signals::StopSelf();
  signals::RequestResize();
}

// The tty is read while the bytes have somewhere to go; past that the
// kernel holds the rest, nothing is dropped.
bool TerminalDevice::MayRead() const { return ahead_.Room() > 0; }

// The decoder may settle what it holds only once the bytes read after it
// have reached it.
bool TerminalDevice::MayDecode() const { return ahead_.Empty() && queue_.ByteBudget() > 0; }

void TerminalDevice::Service(std::uint64_t deadlineMs) {
  HandleSignals();
  // Keys from bytes read earlier count as input: no waiting for more.
  const bool released = ahead_.Release(decoder_, NowMs(), queue_);
  std::uint64_t wake = released || queue_.breakSeen ? 0 : deadlineMs;
  if (MayDecode()) wake = std::min(wake, decoder_.Deadline().value_or(kNoDeadline));
  int timeout = -1;
  if (wake != kNoDeadline) {
    const std::uint64_t now = NowMs();
    timeout = wake <= now ? 0 : static_cast<int>(std::min<std::uint64_t>(wake - now, INT_MAX));
  }
  std::array<pollfd, 2> fds = {pollfd{kIn, static_cast<short>(MayRead() ? POLLIN : 0), 0},
                               pollfd{signals::WakeFd(), POLLIN, 0}};
  if (poll(fds.data(), fds.size(), timeout) < 0) {
    if (errno != EINTR && errno != EAGAIN) Leave(1);
    fds[0].revents = fds[1].revents = 0;
  }
  if (fds[1].revents != 0) signals::DrainWake();
  if ((fds[0].revents & POLLIN) != 0) ReadInput();
  if ((fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) Leave(1);
  const auto due = decoder_.Deadline();
  if (MayDecode() && due && *due <= NowMs()) decoder_.Tick(NowMs(), queue_);
  HandleSignals();
}

// As much as the queue has room for is decoded; the rest is held.
void TerminalDevice::ReadInput() {
  std::array<unsigned char, 256> bytes{};
  const ssize_t n = read(kIn, bytes.data(), std::min(bytes.size(), ahead_.Room()));
  if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) Leave(1);
  if (n <= 0) return;
  const std::span read(bytes.data(), static_cast<std::size_t>(n));
  const std::size_t now = MayDecode() ? std::min(read.size(), queue_.ByteBudget()) : 0;
  decoder_.Feed(read.first(now), NowMs(), queue_);
  ahead_.Hold(read.subspan(now), queue_);
}

void TerminalDevice::Discard() {
  std::array<unsigned char, 256> bytes{};
  const ssize_t n = read(kIn, bytes.data(), bytes.size());
  DiscardKeys discard;
  if (n > 0) {
    decoder_.Feed(std::span(bytes.data(), static_cast<std::size_t>(n)), NowMs(), discard);
  } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
    Leave(1);  // end of input or a hung-up terminal
  }
}

// Only noted: what changed goes out when the program next waits or ends, so
// that a whole division screen costs one write.
void TerminalDevice::Show(const Screen& screen) {
  screen_ = &screen;
  changed_ = true;
  HandleSignals();
}

bool TerminalDevice::KeyWaiting() {
  Service(NowMs());
  // A key whose bytes have begun to arrive is waiting too (an Esc typed with
  // the Enter, say): let it come in, at most its timeout, so that a drain
  // takes it. One that turns out to be no key leaves nothing waiting.
  while (queue_.Empty() && !queue_.breakSeen && decoder_.KeyStarted()) {
    Flush();
    Service(decoder_.Deadline().value_or(NowMs()));
  }
  return !queue_.Empty() || queue_.breakSeen;
}

bool TerminalDevice::BreakPending() {
  // A Ctrl-C may still sit in the tty: look, without waiting.
  Service(NowMs());
  return queue_.breakSeen;
}

Key TerminalDevice::ReadKey() {
  return queue_.Next([this] { HandleSignals(); },
                     [this] {
                       Flush();
                       Service(kNoDeadline);
                     });
}

void TerminalDevice::Pause(std::uint16_t milliseconds) {
  const std::uint64_t deadline = NowMs() + milliseconds;
  do {
    Flush();
    Service(deadline);
  } while (NowMs() < deadline);
}

// The warning is on screen as its tone starts; without a speaker its bell
// goes in the same write.
void TerminalDevice::ToneOn(std::uint16_t hertz) {
  const bool bell = !SpeakerOn(hertz);
  Flush(bell ? "\a" : "");
}

void TerminalDevice::ToneOff() { SpeakerOff(); }

void TerminalDevice::DropKeys() {
  ahead_.Clear();
  for (int i = 0; i < kMaxDropReads; ++i) {
    pollfd in{kIn, POLLIN, 0};
    if (poll(&in, 1, 0) <= 0) break;
    if ((in.revents & POLLIN) != 0) Discard();
    if ((in.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) Leave(1);
  }
  // The rest of a key cut off by the drain is thrown away when it comes.
  decoder_.DropStarted();
  queue_.Clear();
  queue_.breakSeen = false;
  signals::TakeInterrupt();
}

}  // namespace longdiv
