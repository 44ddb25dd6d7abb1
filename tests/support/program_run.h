// Runs the real longdiv binary with its standard streams on pipes, or one of
// them on a pseudo-terminal, and collects what it writes. Every run is
// bounded in time; a program still running then is killed.
#pragma once

#include <chrono>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace longdiv::testing {

struct ProgramEnd {
  int exitCode = -1;  // -1 unless it exited
  int signal = 0;     // the signal that ended it, 0 if none
  bool timedOut = false;

  static ProgramEnd Exited(int code) { return {code, 0, false}; }
  friend bool operator==(const ProgramEnd&, const ProgramEnd&) = default;
};
std::ostream& operator<<(std::ostream& out, const ProgramEnd& end);

struct ProgramOutput {
  std::string out;  // standard output, or what the terminal got
  std::string err;
  ProgramEnd end;
  // With StreamKind::kWrites: the size of each write(2), in order.
  std::vector<std::size_t> outWrites;
  std::vector<std::size_t> errWrites;
};

// What a standard stream is instead of the harness's pipe.
enum class StreamKind {
  kPipe,
  kClosed,
  kPath,        // the file at path, opened read-only for stdin, write-only otherwise
  kBrokenPipe,  // a pipe nobody reads from any more
  kWrites,      // for stdout and stderr: a socket that keeps each write apart
};

struct StreamSetup {
  StreamKind kind = StreamKind::kPipe;
  std::string path;
};

struct ProgramRun {
  std::string program = LONGDIV_BINARY;
  std::vector<std::string> args;
  std::string input;
  // The whole environment besides the sanitizer settings, which pass through.
  std::vector<std::string> env = {"LANG=C.UTF-8", "PATH=/usr/bin:/bin"};
  std::chrono::milliseconds timeout{10000};
  StreamSetup in, out, err;
  bool sigpipeIgnored = false;
  // Standard input and output left non-blocking, as another program sharing
  // them might leave them.
  bool nonBlocking = false;
  // The harness holds back: no input written, no output read for so long.
  std::chrono::milliseconds inputHoldOff{0};
  std::chrono::milliseconds outputHoldOff{0};
};

// Standard input, output and error on pipes; the input is written, then closed.
ProgramOutput RunLongdiv(const ProgramRun& run);

// Which stream is the slave side of a pseudo-terminal; the others are pipes.
enum class PtySide { kStdin, kStdout };
// The input is typed at the terminal for kStdin (end it with ^D), or fed
// through the pipe for kStdout, where `out` is what the terminal received.
ProgramOutput RunLongdivOnPty(const ProgramRun& run, PtySide side);

// The contents of a file, or of nothing if it does not exist.
std::string ReadFileOrEmpty(const std::string& path);

}  // namespace longdiv::testing
