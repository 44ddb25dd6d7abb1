/*
 * Runs a program on a pseudo-terminal under a forked keeper and mirrors its output into a libvterm
 * screen. The keeper sends 32-bit values down a pipe: the program's pid, its state changes, then
 * its end with the CPU time. Pump is the one place that takes in output and reports, so the screen
 * and the recorded state show what had arrived by the last wait, not what is true now. Waits are
 * Pump with a condition; Type also pumps while the program is not reading. SetUpScreen must
 * precede Start, whose own Pump may already bring output for the screen.
 */
#include "support/pty_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "support/child_process.h"

namespace longdiv::testing {
namespace {

using namespace std::chrono_literals;

constexpr auto kStartTimeout = 5s;
constexpr auto kTypeTimeout = 2s;
// A flood of output must not keep a wait from looking at its condition.
constexpr int kReadsPerPump = 16;
// What a shell ignores for itself; the program gets them back at default.
constexpr std::array kKeeperIgnores = {SIGHUP, SIGINT, SIGQUIT, SIGTSTP, SIGTTIN, SIGTTOU};

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + ": " + std::strerror(errno));
}

// sa_flags stays 0, so there is no SA_RESTART and a handled signal interrupts wait4 in the keeper.
// The kernel refuses SIGKILL and SIGSTOP and that failure is ignored, which lets RunProgram loop
// over the signal numbers without exceptions.
void SetDisposition(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

// The two forked processes below use async-signal-safe calls only.

volatile std::sig_atomic_t gKeptProgram = 0;

// The kernel tells only the session leader of a hang-up; a shell passes it on
// to its jobs, and so does the keeper.
void ForwardHangUp(int) {
  const pid_t program = gKeptProgram;
  // 0 would make kill address the keeper's own group. The negative pid below reaches the program's
  // whole group, and SIGCONT wakes a stopped job so that it can act on the hang-up.
  if (program <= 0) return;
  kill(-program, SIGHUP);
  kill(-program, SIGCONT);
}

void Report(int fd, std::int32_t value) {
  while (write(fd, &value, sizeof value) < 0 && errno == EINTR) {
  }
}

// The end and the CPU time it took, in microseconds, in one atomic write.
void ReportEnd(int fd, std::int32_t status, const rusage& usage) {
  const auto micros = [](const timeval& t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000 + t.tv_usec;
  };
  const std::int64_t cpu = micros(usage.ru_utime) + micros(usage.ru_stime);
  const std::array<std::int32_t, 2> values = {
      status, static_cast<std::int32_t>(std::min<std::int64_t>(cpu, INT32_MAX))};
  while (write(fd, values.data(), sizeof values) < 0 && errno == EINTR) {
  }
}

[[noreturn]] void RunProgram(int slave, char* const* argv, char* const* envp) {
  // Both this process and the keeper set the group and the foreground, since either may run first
  // after the fork and neither may depend on the other.
  setpgid(0, 0);
  tcsetpgrp(slave, getpid());  // from the background: fine while SIGTTOU is ignored
  // Ignored signals and the signal mask are inherited through exec, so whatever the keeper or the
  // harness had set is cleared here.
  for (int s = 1; s < NSIG; ++s) SetDisposition(s, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  ExecWithStreams(slave, slave, slave, argv, envp);
}

// The session leader, as a shell would be: the program is its foreground job,
// and each change of the program's state goes to the harness as a wait status
// (the first report is the program's pid; the last, after its end, the CPU
// time it used).
[[noreturn]] void KeepSession(int slave, int report, char* const* argv, char* const* envp) {
  // Kills the keeper when the thread that forked it ends, so a PtyTerminal must not be created on
  // a thread that ends before it. The program does not inherit this setting; the end of the
  // session leader hangs up its terminal instead.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  setsid();
  ioctl(slave, TIOCSCTTY, 0);
  // Set before the fork so that the child inherits them: either process may call tcsetpgrp from
  // the background, where SIGTTOU would stop it.
  for (const int s : kKeeperIgnores) SetDisposition(s, SIG_IGN);
  const pid_t program = fork();
  if (program < 0) _exit(1);
  if (program == 0) RunProgram(slave, argv, envp);
  setpgid(program, program);
  tcsetpgrp(slave, program);
  gKeptProgram = program;
  SetDisposition(SIGHUP, ForwardHangUp);
  // Not holding the slave lets the harness see the end of output.
  close(slave);
  // Must be the first value sent, as ReadStatus takes the first one for the pid. It follows the
  // fork and does not wait for the exec.
  Report(report, program);
  for (;;) {
    int status = 0;
    rusage usage{};
    if (wait4(program, &status, WUNTRACED | WCONTINUED, &usage) < 0) {
      if (errno == EINTR) continue;
      _exit(1);
    }
    if (WIFEXITED(status) || WIFSIGNALED(status)) {
      ReportEnd(report, status, usage);
      _exit(0);
    }
    Report(report, status);
  }
}

// Packs six bits into each continuation byte. U+00F7 lies below 0x800: 0xF7 >> 6 is 3, giving
// 0xC3, and the low six bits, 0x37, give 0xB7.
void AppendUtf8(std::string& out, std::uint32_t c) {
  const auto byte = [&out](std::uint32_t b) { out.push_back(static_cast<char>(b)); };
  if (c < 0x80) {
    byte(c);
  } else if (c < 0x800) {
    byte(0xC0 | (c >> 6));
    byte(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    byte(0xE0 | (c >> 12));
    byte(0x80 | ((c >> 6) & 0x3F));
    byte(0x80 | (c & 0x3F));
  } else {
    byte(0xF0 | (c >> 18));
    byte(0x80 | ((c >> 12) & 0x3F));
    byte(0x80 | ((c >> 6) & 0x3F));
    byte(0x80 | (c & 0x3F));
  }
}

winsize SizeOf(int columns, int rows) {
  winsize size{};
  size.ws_col = static_cast<unsigned short>(columns);
  size.ws_row = static_cast<unsigned short>(rows);
  return size;
}

}  // namespace

// libvterm's callbacks, with access to the terminal they report to.
struct ScreenEvents {
  static int OnTermProp(VTermProp prop, VTermValue* value, void* user) {
    if (prop == VTERM_PROP_CURSORVISIBLE) {
      static_cast<PtyTerminal*>(user)->cursorVisible_ = value->boolean != 0;
    }
    return 1;
  }
  // libvterm calls this from inside vterm_input_write; the bytes are just collected, and the code
  // that fed the screen decides whether to send or drop them.
  static void OnReply(const char* bytes, std::size_t length, void* user) {
    static_cast<PtyTerminal*>(user)->replies_.append(bytes, length);
  }
  static bool ReadCell(const PtyTerminal& terminal, int column, int row, VTermScreenCell& cell) {
    if (column < 1 || column > terminal.columns_ || row < 1 || row > terminal.rows_) return false;
    return vterm_screen_get_cell(terminal.screen_, VTermPos{row - 1, column - 1}, &cell) != 0;
  }
};

std::ostream& operator<<(std::ostream& out, const ProcessEnd& end) {
  if (end.signalled)
    return out << "killed by signal " << end.value << " (" << strsignal(end.value) << ")";
  return out << "exit code " << end.value;
}

bool SameSettings(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && a.c_line == b.c_line &&
         std::equal(std::begin(a.c_cc), std::end(a.c_cc), std::begin(b.c_cc)) &&
         cfgetispeed(&a) == cfgetispeed(&b) && cfgetospeed(&a) == cfgetospeed(&b);
}

std::string DescribeSettings(const termios& settings) {
  std::ostringstream out;
  out << std::oct << "iflag 0" << settings.c_iflag << " oflag 0" << settings.c_oflag << " cflag 0"
      << settings.c_cflag << " lflag 0" << settings.c_lflag << std::dec << " line "
      << int{settings.c_line} << " speed " << cfgetispeed(&settings) << "/"
      << cfgetospeed(&settings) << " cc";
  for (const cc_t c : settings.c_cc) out << ' ' << int{c};
  return out.str();
}

int CellCount(std::string_view utf8) {
  // Skips continuation bytes, 10xxxxxx: C3 B7 37 counts as 2. As a cell count it holds for
  // characters one cell wide.
  return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

PtyTerminal::PtyTerminal(const PtyOptions& options)
    : columns_(options.columns), rows_(options.rows) {
  try {
    SetUpScreen(options.utf8);
    Start(options);
  } catch (...) {
    // A constructor that throws gets no destructor call, so the child, the descriptors and the
    // screen are released here.
    Shutdown();
    throw;
  }
}

PtyTerminal::~PtyTerminal() { Shutdown(); }

void PtyTerminal::SetUpScreen(bool utf8) {
  vterm_ = vterm_new(rows_, columns_);
  if (vterm_ == nullptr) Fail("vterm_new");
  vterm_set_utf8(vterm_, utf8 ? 1 : 0);
  vterm_output_set_callback(vterm_, &ScreenEvents::OnReply, this);
  screen_ = vterm_obtain_screen(vterm_);
  // libvterm keeps the pointers to this table and to this object, so the table is static and the
  // object must stay where it is.
  static const VTermScreenCallbacks callbacks = [] {
    VTermScreenCallbacks c{};
    c.settermprop = &ScreenEvents::OnTermProp;
    return c;
  }();
  vterm_screen_set_callbacks(screen_, &callbacks, this);
  // A program that wrongly used the alternate screen would leave it on exit.
  vterm_screen_enable_altscreen(screen_, 1);
  vterm_screen_reset(screen_, 1);
}

void PtyTerminal::Start(const PtyOptions& options) {
  std::vector<std::string> args{options.program};
  args.insert(args.end(), options.args.begin(), options.args.end());
  std::vector<std::string> env = options.env;
  const std::vector<char*> argv = ExecPointers(args);
  const std::vector<char*> envp = ExecPointers(env);

  int slave = -1;
  winsize size = SizeOf(columns_, rows_);
  if (openpty(&master_, &slave, nullptr, nullptr, &size) != 0) Fail("openpty");
  fcntl(master_, F_SETFD, FD_CLOEXEC);
  fcntl(slave, F_SETFD, FD_CLOEXEC);
  if (options.adjustSettings) {
    termios settings{};
    tcgetattr(slave, &settings);
    options.adjustSettings(settings);
    if (tcsetattr(slave, TCSANOW, &settings) != 0) Fail("tcsetattr");
  }
  tcgetattr(master_, &initialSettings_);

  std::array<int, 2> reports{};
  if (pipe2(reports.data(), O_CLOEXEC) != 0) Fail("pipe2");
  keeperPid_ = fork();
  if (keeperPid_ < 0) Fail("fork");
  if (keeperPid_ == 0) {
    // A copy of the master in the keeper would keep the terminal alive after CloseMaster, and no
    // hang-up would come.
    close(master_);
    close(reports[0]);
    KeepSession(slave, reports[1], argv.data(), envp.data());
  }
  // The harness's copies must go too: with its own slave open the master would not report the end
  // of output, and with its own write end open the status pipe would not end.
  close(slave);
  close(reports[1]);
  status_ = reports[0];
  fcntl(master_, F_SETFL, O_NONBLOCK);
  fcntl(status_, F_SETFL, O_NONBLOCK);
  Pump(Clock::now() + kStartTimeout, [this] { return programPid_ > 0 || status_ < 0; });
  if (programPid_ <= 0) throw std::runtime_error("the program did not start: " + options.program);
}

void PtyTerminal::Shutdown() {
  // Once the end has been reported the pid may belong to another process, so no signal is sent
  // then.
  if (programPid_ > 0 && !end_) kill(programPid_, SIGKILL);
  if (keeperPid_ > 0) {
    // The keeper ends once it has reaped the program; bounded all the same.
    const auto deadline = Clock::now() + 2s;
    while (waitpid(keeperPid_, nullptr, WNOHANG) == 0) {
      if (Clock::now() >= deadline) {
        kill(keeperPid_, SIGKILL);
        waitpid(keeperPid_, nullptr, 0);
        break;
      }
      poll(nullptr, 0, 5);
    }
    keeperPid_ = -1;
  }
  if (master_ >= 0) close(master_);
  if (status_ >= 0) close(status_);
  master_ = status_ = -1;
  if (vterm_ != nullptr) vterm_free(vterm_);
  vterm_ = nullptr;
  screen_ = nullptr;
}

bool PtyTerminal::Pump(Clock::time_point deadline, const std::function<bool()>& done) {
  for (;;) {
    if (done()) return true;
    const auto now = Clock::now();
    if (now >= deadline) return false;
    // Rounding up avoids poll with 0 ms, which would spin through the last fraction of a
    // millisecond. A single poll is also cut to 1000 ms, after which the condition is looked at
    // again.
    const auto left = std::chrono::ceil<Duration>(deadline - now).count();
    const int output = outputEnded_ || !reading_ ? -1 : master_;
    std::array<pollfd, 2> fds{{{output, POLLIN, 0}, {status_, POLLIN, 0}}};
    const int ready =
        poll(fds.data(), fds.size(), static_cast<int>(std::min<Duration::rep>(left, 1000)));
    if (ready < 0 && errno != EINTR) Fail("poll");
    if (ready <= 0) continue;
    if (fds[0].revents != 0) ReadOutput();
    if (fds[1].revents != 0) ReadStatus();
  }
}

void PtyTerminal::ReadOutput() {
  std::array<char, 4096> buffer{};
  // At most 16 reads of 4096 bytes, 64 KiB, before Pump gets back to its condition; what is left
  // makes poll return at once next time.
  for (int i = 0; i < kReadsPerPump; ++i) {
    const ssize_t n = read(master_, buffer.data(), buffer.size());
    if (n > 0) {
      const auto length = static_cast<std::size_t>(n);
      output_.append(buffer.data(), length);
      vterm_input_write(vterm_, buffer.data(), length);
      SendReplies();
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      // EIO once nobody holds the slave any more.
      if (n == 0 || errno != EAGAIN) outputEnded_ = true;
      return;
    }
  }
}

void PtyTerminal::SendReplies() {
  if (master_ >= 0 && !replies_.empty()) {
    // One non-blocking attempt: what the kernel does not take is dropped, so a program that does
    // not read cannot stall the harness.
    [[maybe_unused]] const ssize_t n = write(master_, replies_.data(), replies_.size());
  }
  replies_.clear();
}

void PtyTerminal::ReadStatus() {
  std::array<char, 64> buffer{};
  const ssize_t n = read(status_, buffer.data(), buffer.size());
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
  if (n <= 0) {
    close(status_);  // the keeper is gone
    status_ = -1;
    return;
  }
  statusBytes_.append(buffer.data(), static_cast<std::size_t>(n));
  while (statusBytes_.size() >= sizeof(std::int32_t)) {
    std::int32_t value = 0;
    std::memcpy(&value, statusBytes_.data(), sizeof value);
    statusBytes_.erase(0, sizeof value);
    // The position in the stream tells what a value is, so the order of these tests matters. For
    // exit code 3 the values are the pid, 768 and, say, 1280000: 768 sets end_, after which
    // 1280000 is CPU time in microseconds. Taken as a wait status it would read as exit code 136.
    if (programPid_ <= 0) {
      programPid_ = value;
    } else if (end_) {
      cpuTime_ = std::chrono::microseconds(value);
    } else if (WIFSTOPPED(value)) {
      stopped_ = true;
    } else if (WIFCONTINUED(value)) {
      stopped_ = false;
    } else if (WIFEXITED(value)) {
      end_ = ProcessEnd::Exited(WEXITSTATUS(value));
    } else if (WIFSIGNALED(value)) {
      end_ = ProcessEnd::KilledBy(WTERMSIG(value));
    }
  }
}

bool PtyTerminal::Type(std::string_view bytes) { return Type(bytes, kTypeTimeout); }

// true means the kernel accepted the bytes, not that the program has read them; on false a part
// may have gone in.
bool PtyTerminal::Type(std::string_view bytes, Duration timeout) {
  if (master_ < 0) return false;
  const auto deadline = Clock::now() + timeout;
  while (!bytes.empty()) {
    const ssize_t n = write(master_, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno != EAGAIN && errno != EINTR) return false;
    if (Clock::now() >= deadline) return false;
    // The program is not reading: keep its output flowing meanwhile.
    Pump(Clock::now() + 10ms, [] { return false; });
  }
  return true;
}

bool PtyTerminal::Signal(int signal) {
  if (programPid_ <= 0 || end_) return false;
  return kill(programPid_, signal) == 0;
}

void PtyTerminal::Resize(int columns, int rows) {
  // The screen changes first, so that what the program draws after SIGWINCH lands on the new size.
  vterm_set_size(vterm_, rows, columns);
  columns_ = columns;
  rows_ = rows;
  // The kernel sends the program SIGWINCH.
  const winsize size = SizeOf(columns, rows);
  if (master_ >= 0) ioctl(master_, TIOCSWINSZ, &size);
}

void PtyTerminal::CloseMaster() {
  // Hangs up the session: the kernel sends SIGHUP to the keeper, and ForwardHangUp passes it on.
  // outputEnded_ is set so that WaitForExit does not wait for output that can no longer be read.
  if (master_ >= 0) close(master_);
  master_ = -1;
  outputEnded_ = true;
}

void PtyTerminal::StopOutput() {
  const char* name = master_ >= 0 ? ptsname(master_) : nullptr;
  const int slave = name == nullptr ? -1 : open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (slave < 0 || tcflow(slave, TCOOFF) != 0) Fail("tcflow");
  close(slave);
}

void PtyTerminal::StopReading() { reading_ = false; }

void PtyTerminal::FeedScreen(std::string_view bytes) {
  vterm_input_write(vterm_, bytes.data(), bytes.size());
  replies_.clear();
}

bool PtyTerminal::WaitFor(const std::function<bool()>& done, Duration timeout) {
  return Pump(Clock::now() + timeout, done);
}

bool PtyTerminal::WaitForText(int column, int row, std::string_view text, Duration timeout) {
  const int count = CellCount(text);
  return WaitFor([&] { return Text(column, row, count) == text; }, timeout);
}

std::optional<ProcessEnd> PtyTerminal::WaitForExit(Duration timeout) {
  // Waits for the output's end too, since the last bytes can arrive after the status. If a
  // leftover child still holds the slave this may run to the timeout, and end_ is returned all the
  // same.
  WaitFor([this] { return end_.has_value() && (outputEnded_ || !reading_); }, timeout);
  return end_;
}

bool PtyTerminal::WaitForStop(Duration timeout) {
  return WaitFor([this] { return stopped_; }, timeout);
}

bool PtyTerminal::WaitForContinue(Duration timeout) {
  // Looks at the last reported state, not for a change: before a stop has been taken in it returns
  // true at once, so WaitForStop comes first.
  return WaitFor([this] { return !stopped_; }, timeout);
}

std::string PtyTerminal::Cell(int column, int row) const {
  VTermScreenCell cell{};
  if (!ScreenEvents::ReadCell(*this, column, row, cell)) return "";
  if (cell.chars[0] == 0) return " ";
  std::string text;
  for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) {
    AppendUtf8(text, cell.chars[i]);
  }
  return text;
}

std::string PtyTerminal::Text(int column, int row, int count) const {
  std::string text;
  for (int c = column; c < column + count; ++c) text += Cell(c, row);
  return text;
}

std::string PtyTerminal::Row(int row) const {
  std::string text = Text(1, row, columns_);
  // On a blank row find_last_not_of gives npos, and npos + 1 is 0, so the whole text is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string PtyTerminal::Dump() const {
  std::ostringstream out;
  out << "cursor at column " << CursorColumn() << ", row " << CursorRow() << "\n";
  for (int row = 1; row <= rows_; ++row) {
    out << (row < 10 ? " " : "") << row << "|" << Row(row) << "\n";
  }
  return out.str();
}

std::optional<int> PtyTerminal::ForegroundIndex(int column, int row) const {
  VTermScreenCell cell{};
  if (!ScreenEvents::ReadCell(*this, column, row, cell)) return std::nullopt;
  if (VTERM_COLOR_IS_DEFAULT_FG(&cell.fg) || !VTERM_COLOR_IS_INDEXED(&cell.fg)) return std::nullopt;
  return int{cell.fg.indexed.idx};
}

bool PtyTerminal::HasDefaultForeground(int column, int row) const {
  VTermScreenCell cell{};
  return ScreenEvents::ReadCell(*this, column, row, cell) && VTERM_COLOR_IS_DEFAULT_FG(&cell.fg);
}

int PtyTerminal::CursorColumn() const {
  VTermPos pos{};
  vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &pos);
  return pos.col + 1;
}

int PtyTerminal::CursorRow() const {
  VTermPos pos{};
  vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &pos);
  return pos.row + 1;
}

std::optional<std::chrono::microseconds> PtyTerminal::CpuTimeSoFar() const {
  if (programPid_ <= 0 || end_) return std::nullopt;
  std::ifstream file("/proc/" + std::to_string(programPid_) + "/stat");
  std::string stat;
  if (!std::getline(file, stat)) return std::nullopt;
  // The name in parentheses may hold blanks; utime and stime are the 12th
  // and 13th fields after it.
  std::istringstream fields(stat.substr(stat.rfind(')') + 1));
  std::string field;
  // After 11 skipped fields the next two reads are utime and stime. The search above takes the
  // last ')' because the name may itself contain one.
  for (int i = 0; i < 11; ++i) fields >> field;
  long long userTicks = 0;
  long long systemTicks = 0;
  if (!(fields >> userTicks >> systemTicks)) return std::nullopt;
  const long ticksPerSecond = sysconf(_SC_CLK_TCK);
  // Ticks to microseconds, multiplied first to keep fractions: at 100 ticks a second, 250 + 30
  // ticks give 2800000.
  return std::chrono::microseconds((userTicks + systemTicks) * 1'000'000 / ticksPerSecond);
}

std::optional<long> PtyTerminal::WritesSoFar() const {
  if (programPid_ <= 0 || end_) return std::nullopt;
  std::ifstream file("/proc/" + std::to_string(programPid_) + "/io");
  for (std::string field; file >> field;) {
    long value = 0;
    if (!(file >> value)) break;
    if (field == "syscw:") return value;
  }
  return std::nullopt;
}

std::optional<termios> PtyTerminal::Settings() const {
  termios settings{};
  // On the master this reads the settings of the slave side, which the program changes; after
  // CloseMaster there are none.
  if (master_ < 0 || tcgetattr(master_, &settings) != 0) return std::nullopt;
  return settings;
}

}  // namespace longdiv::testing
