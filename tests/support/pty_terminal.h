// Runs a program in a pseudo-terminal and keeps what a person would see on
// it, through libvterm. Positions are 1-based, column first, as the program
// counts them. Every wait is bounded, and the program dies with the harness.
//
// The program runs as the foreground job of its own session, under a small
// keeper process that plays the shell: so job control works as at a real
// terminal (a stop from SIGTSTP is not discarded as in an orphaned group).
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

struct VTerm;
struct VTermScreen;

namespace longdiv::testing {

// How a program ended: its exit code, or the signal that ended it.
struct ProcessEnd {
  bool signalled = false;
  int value = 0;

  static ProcessEnd Exited(int code) { return {false, code}; }
  static ProcessEnd KilledBy(int signal) { return {true, signal}; }
  friend bool operator==(const ProcessEnd&, const ProcessEnd&) = default;
};
std::ostream& operator<<(std::ostream& out, const ProcessEnd& end);

// Field by field: the struct has padding, so no memcmp.
bool SameSettings(const termios& a, const termios& b);
std::string DescribeSettings(const termios& settings);

// Code points in a UTF-8 text: the cells it takes.
int CellCount(std::string_view utf8);

struct PtyOptions {
  std::string program;
  std::vector<std::string> args;
  // The whole environment of the program; nothing is inherited.
  std::vector<std::string> env = {"LANG=C.UTF-8", "TERM=xterm-256color", "PATH=/usr/bin:/bin"};
  int columns = 80;
  int rows = 25;
  // Changes to the kernel's default terminal settings before the start.
  std::function<void(termios&)> adjustSettings;
  // false: the screen decodes no UTF-8 (libvterm's 8-bit mode): 0x80..0x9F
  // are C1 controls and the upper half shows as its ASCII half, so text in a
  // single-byte character set is read from Output().
  bool utf8 = true;
};

class PtyTerminal {
 public:
  using Duration = std::chrono::milliseconds;

  // Starts the program; throws std::runtime_error if it cannot.
  explicit PtyTerminal(const PtyOptions& options);
  // Kills the program if it still runs.
  ~PtyTerminal();
  PtyTerminal(const PtyTerminal&) = delete;
  PtyTerminal& operator=(const PtyTerminal&) = delete;

  // What a person does to the terminal.
  bool Type(std::string_view bytes);
  // The same with a longer bound, for a flood the program takes a while over.
  bool Type(std::string_view bytes, Duration timeout);
  bool Signal(int signal);
  void Resize(int columns, int rows);
  // Hangs the terminal up; the screen stays as it was.
  void CloseMaster();
  // A terminal that takes no more output: flow control stops it, as a
  // stopped emulator or XOFF would (StopOutput), or nobody reads it any more
  // (StopReading), so what the program writes fills the kernel's buffer.
  void StopOutput();
  void StopReading();
  // Bytes to the emulated screen as if the program had written them: to see
  // the state it left the terminal in for whatever comes next.
  void FeedScreen(std::string_view bytes);

  // Take in the program's output until `done` holds or the time is up.
  bool WaitFor(const std::function<bool()>& done, Duration timeout);
  bool WaitForText(int column, int row, std::string_view text, Duration timeout);
  // Also takes in the output left after the end; nothing if it still runs.
  std::optional<ProcessEnd> WaitForExit(Duration timeout);
  bool WaitForStop(Duration timeout);
  bool WaitForContinue(Duration timeout);

  // The screen as far as the output has been taken in. A blank cell is " ".
  std::string Cell(int column, int row) const;
  std::string Text(int column, int row, int count) const;
  // The whole row, trailing blanks cut.
  std::string Row(int row) const;
  // Every row, numbered: for failure messages.
  std::string Dump() const;
  // The palette index (SGR 37 is 7, SGR 91 is 9); none for the default
  // colour or a direct RGB one.
  std::optional<int> ForegroundIndex(int column, int row) const;
  bool HasDefaultForeground(int column, int row) const;
  int CursorColumn() const;
  int CursorRow() const;
  bool CursorVisible() const { return cursorVisible_; }
  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  // Everything the program wrote, as it came.
  const std::string& Output() const { return output_; }

  // The settings as they were before the program started, and as they are.
  const termios& InitialSettings() const { return initialSettings_; }
  std::optional<termios> Settings() const;
  pid_t Pid() const { return programPid_; }
  // CPU time (user and system) the program has used so far, from /proc; none
  // once it has ended.
  std::optional<std::chrono::microseconds> CpuTimeSoFar() const;
  // The write(2) calls it has made so far (syscw in /proc); none once it
  // has ended.
  std::optional<long> WritesSoFar() const;
  // All the CPU time it used, once it has ended and been reaped.
  std::optional<std::chrono::microseconds> CpuTime() const { return cpuTime_; }

 private:
  using Clock = std::chrono::steady_clock;

  void Start(const PtyOptions& options);
  void Shutdown();
  void SetUpScreen(bool utf8);
  bool Pump(Clock::time_point deadline, const std::function<bool()>& done);
  void ReadOutput();
  void ReadStatus();
  void SendReplies();
  friend struct ScreenEvents;

  int master_ = -1;
  int status_ = -1;  // the keeper's reports
  bool outputEnded_ = false;
  bool reading_ = true;
  pid_t keeperPid_ = -1;
  pid_t programPid_ = -1;
  std::optional<ProcessEnd> end_;
  std::optional<std::chrono::microseconds> cpuTime_;
  bool stopped_ = false;
  std::string statusBytes_;
  termios initialSettings_{};

  VTerm* vterm_ = nullptr;
  VTermScreen* screen_ = nullptr;
  int columns_ = 0;
  int rows_ = 0;
  bool cursorVisible_ = true;
  std::string output_;
  std::string replies_;  // the terminal's answers to queries, for the program
};

}  // namespace longdiv::testing
