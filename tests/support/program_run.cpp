/*
 * Forks a program with its streams on pipes, record sockets or a pseudo-terminal, then serves them
 * from one poll loop in a single thread. Both run functions make the descriptors, spawn the child,
 * drop the child's ends and hand the rest to Pump. The drop must come before Pump, since a stream
 * ends only when its last writer is gone. Pump feeds input and collects output until the channels
 * end or time runs out, then Reap uses what is left of the same deadline to get the exit status.
 */
#include "support/program_run.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "support/child_process.h"

namespace longdiv::testing {
namespace {

using Clock = std::chrono::steady_clock;

// A sanitized build reads its settings from these; nothing else is inherited.
constexpr const char* kPassedThrough[] = {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"};

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + ": " + std::strerror(errno));
}

struct Pipe {
  int read = -1;
  int write = -1;
};

Pipe MakePipe() {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) Fail("pipe2");
  return {fds[0], fds[1]};
}

// For an output stream: a pipe, or a socket that keeps each write apart.
Pipe MakeOutput(const StreamSetup& setup) {
  if (setup.kind != StreamKind::kWrites) return MakePipe();
  int fds[2];
  if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, fds) != 0) Fail("socketpair");
  // Makes the socket one-way like a pipe: a program reading from its own output gets end of file
  // instead of waiting for the harness.
  shutdown(fds[0], SHUT_WR);
  return {fds[0], fds[1]};
}

// In the child, after the harness's streams are in place.
void SetUpStream(int fd, const StreamSetup& setup) {
  switch (setup.kind) {
    case StreamKind::kClosed:
      close(fd);
      break;
    case StreamKind::kPath: {
      // The target fd is still open, so open cannot return the same number and the close below
      // cannot undo the dup2. If stdin was closed before, open may return 0; the close then leaves
      // stdin closed again.
      const int file = open(setup.path.c_str(), fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
      if (file < 0) _exit(126);
      dup2(file, fd);
      close(file);
      break;
    }
    case StreamKind::kBrokenPipe: {
      int fds[2];
      if (pipe(fds) != 0) _exit(126);
      close(fds[0]);
      dup2(fds[1], fd);
      close(fds[1]);
      break;
    }
    case StreamKind::kPipe:
    case StreamKind::kWrites:
      break;
  }
}

void CloseFd(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

// The child ends with the harness's ends of its streams closed (all are
// close-on-exec) and SIGPIPE at its default again.
pid_t Spawn(const ProgramRun& run, int in, int out, int err) {
  std::vector<std::string> argv = {run.program};
  argv.insert(argv.end(), run.args.begin(), run.args.end());
  std::vector<std::string> env = run.env;
  for (const char* name : kPassedThrough) {
    if (const char* value = std::getenv(name)) env.push_back(std::string(name) + "=" + value);
  }
  std::vector<char*> argvPointers = ExecPointers(argv);
  std::vector<char*> envPointers = ExecPointers(env);
  const pid_t pid = fork();
  if (pid < 0) Fail("fork");
  if (pid == 0) {
    setsid();  // never the harness's own terminal
    // An ignored signal stays ignored across execve, so the harness's own SIG_IGN has to be undone
    // here.
    signal(SIGPIPE, run.sigpipeIgnored ? SIG_IGN : SIG_DFL);
    dup2(in, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    SetUpStream(STDIN_FILENO, run.in);
    SetUpStream(STDOUT_FILENO, run.out);
    SetUpStream(STDERR_FILENO, run.err);
    // Comes after SetUpStream so that it reaches the stream finally in place. On a stream closed
    // by kClosed both calls just fail.
    if (run.nonBlocking) {
      for (const int fd : {STDIN_FILENO, STDOUT_FILENO})
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    // No PATH search is done, so program must be a path. A failed exec shows as exit code 127, a
    // failed stream set-up as 126.
    execve(argvPointers[0], argvPointers.data(), envPointers.data());
    _exit(127);
  }
  return pid;
}

struct Channel {
  int fd;
  std::string* sink;
  std::vector<std::size_t>* writes = nullptr;  // a socket's records, one per write
};

void ReadInto(Channel& channel) {
  // A record is read whole or cut: room for the largest the program writes.
  static char buffer[256 * 1024];
  // One read per call, after poll reported the descriptor. On a socket a read takes one record, so
  // writes of 3 and 5 bytes give the sizes 3 and 5; on a pipe they may arrive as one chunk of 8.
  const ssize_t n = read(channel.fd, buffer, channel.writes != nullptr ? sizeof buffer : 4096);
  if (n > 0) {
    channel.sink->append(buffer, static_cast<std::size_t>(n));
    if (channel.writes != nullptr) channel.writes->push_back(static_cast<std::size_t>(n));
  } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
    CloseFd(channel.fd);  // end of a pipe, or EIO once a terminal's slave is gone
  }
}

void WriteSome(int& fd, std::string_view& input, bool closeWhenDone) {
  // The descriptor is non-blocking, so a full pipe takes part of the input or fails with EAGAIN,
  // and the rest stays for the next round. Another error empties the input, which then counts as
  // done.
  const ssize_t n = write(fd, input.data(), input.size());
  if (n > 0) input.remove_prefix(static_cast<std::size_t>(n));
  if (n < 0 && errno != EINTR && errno != EAGAIN) input = {};  // the program stopped reading
  if (input.empty() && closeWhenDone) CloseFd(fd);
}

ProgramEnd Reap(pid_t pid, Clock::time_point deadline) {
  int status = 0;
  bool timedOut = false;
  // waitpid comes before the clock, so a program that has already ended is not called timed out
  // even past the deadline. One killed here reports timedOut, signal 9 and an exitCode still at
  // -1.
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (Clock::now() >= deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      timedOut = true;
      break;
    }
    usleep(5000);
  }
  ProgramEnd end;
  end.timedOut = timedOut;
  if (WIFEXITED(status)) end.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) end.signal = WTERMSIG(status);
  return end;
}

struct HoldOff {
  std::chrono::milliseconds input{0};
  std::chrono::milliseconds output{0};
};

// Feeds the input to inFd and reads every channel to its end, within the time.
ProgramEnd Pump(pid_t pid, int inFd, std::string_view input, bool closeInput,
                std::vector<Channel> channels, std::chrono::milliseconds timeout,
                HoldOff holdOff = {}) {
  const Clock::time_point start = Clock::now();
  const Clock::time_point deadline = start + timeout;
  // A blocking write of a large input would deadlock with a program that is itself blocked on
  // output nobody reads.
  fcntl(inFd, F_SETFL, fcntl(inFd, F_GETFL) | O_NONBLOCK);
  if (input.empty() && closeInput && holdOff.input.count() == 0) CloseFd(inFd);
  for (;;) {
    const Clock::time_point now = Clock::now();
    const bool reading = now >= start + holdOff.output;
    std::vector<pollfd> polled;
    for (const Channel& channel : channels) {
      // poll skips a negative fd, so a channel held back is not read, yet its entry keeps the list
      // from being empty, which would end the loop.
      if (channel.fd >= 0) polled.push_back({reading ? channel.fd : -1, POLLIN, 0});
    }
    if (polled.empty() || now >= deadline) break;
    const bool feeding = now >= start + holdOff.input;
    if (feeding && input.empty() && closeInput) CloseFd(inFd);
    const bool writing = feeding && inFd >= 0 && !input.empty();
    if (writing) polled.push_back({inFd, POLLOUT, 0});
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
    // A hold-off ends within a few milliseconds.
    if (!reading || !feeding) left = std::min(left, std::chrono::milliseconds(5));
    // The added millisecond rounds up: with 0.4 ms left the cast gives 0, and poll would return at
    // once and spin until the deadline.
    if (poll(polled.data(), polled.size(), static_cast<int>(left.count()) + 1) < 0 &&
        errno != EINTR) {
      Fail("poll");
    }
    if (writing && polled.back().revents != 0) WriteSome(inFd, input, closeInput);
    for (Channel& channel : channels) {
      // With the terminal on stdin the master is both inFd and a channel, so POLLOUT alone can
      // lead to a read; non-blocking mode turns that into EAGAIN, which ReadInto takes as nothing
      // yet.
      for (const pollfd& p : polled) {
        if (p.fd == channel.fd && channel.fd >= 0 && p.revents != 0) ReadInto(channel);
      }
    }
  }
  if (closeInput) CloseFd(inFd);
  for (Channel& channel : channels) CloseFd(channel.fd);
  return Reap(pid, deadline);
}

void IgnoreSigpipe() {
  // A program that ends before it has read all its input must not end the harness.
  static const bool once = [] { return signal(SIGPIPE, SIG_IGN) != SIG_ERR; }();
  (void)once;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const ProgramEnd& end) {
  if (end.timedOut) out << "timed out, ";
  if (end.signal != 0) return out << "killed by signal " << end.signal;
  return out << "exit code " << end.exitCode;
}

ProgramOutput RunLongdiv(const ProgramRun& run) {
  IgnoreSigpipe();
  Pipe in = MakePipe();
  Pipe out = MakeOutput(run.out);
  Pipe err = MakeOutput(run.err);
  const pid_t pid = Spawn(run, in.read, out.write, err.write);
  CloseFd(in.read);
  CloseFd(out.write);
  CloseFd(err.write);
  ProgramOutput result;
  const auto writes = [](const StreamSetup& setup, std::vector<std::size_t>& sizes) {
    return setup.kind == StreamKind::kWrites ? &sizes : nullptr;
  };
  result.end = Pump(pid, in.write, run.input, true,
                    {{out.read, &result.out, writes(run.out, result.outWrites)},
                     {err.read, &result.err, writes(run.err, result.errWrites)}},
                    run.timeout, {run.inputHoldOff, run.outputHoldOff});
  return result;
}

ProgramOutput RunLongdivOnPty(const ProgramRun& run, PtySide side) {
  IgnoreSigpipe();
  int master = -1;
  int slave = -1;
  winsize size{};
  size.ws_col = 80;
  size.ws_row = 25;
  if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) Fail("openpty");
  fcntl(master, F_SETFD, FD_CLOEXEC);
  fcntl(slave, F_SETFD, FD_CLOEXEC);
  // Plain pipes whatever the StreamSetup says: kWrites has no effect here, nor do the hold-offs,
  // which are not handed to Pump.
  Pipe data = MakePipe();
  Pipe err = MakePipe();
  ProgramOutput result;
  std::string echo;
  if (side == PtySide::kStdin) {
    const pid_t pid = Spawn(run, slave, data.write, err.write);
    CloseFd(slave);
    CloseFd(data.write);
    CloseFd(err.write);
    // closeInput is false because the master also carries the echo, and closing it would hang the
    // terminal up. The echo is drained but not returned.
    result.end =
        Pump(pid, master, run.input, false,
             {{data.read, &result.out}, {err.read, &result.err}, {master, &echo}}, run.timeout);
  } else {
    const pid_t pid = Spawn(run, data.read, slave, err.write);
    CloseFd(slave);
    CloseFd(data.read);
    CloseFd(err.write);
    result.end = Pump(pid, data.write, run.input, true,
                      {{master, &result.out}, {err.read, &result.err}}, run.timeout);
  }
  return result;
}

std::string ReadFileOrEmpty(const std::string& path) {
  // A stream that failed to open is at its end from the first read, so an unreadable file also
  // gives an empty string, without an exception.
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace longdiv::testing
