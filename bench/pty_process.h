// A program on the slave side of a fresh 80x25 pseudo-terminal, as the
// session leader with it as its controlling terminal; the measures write to
// and read from the master side. Lean on purpose: nothing between a read
// and the clock but the syscall.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace longdiv::bench {

class PtyProcess {
 public:
  using Clock = std::chrono::steady_clock;

  // argv[0] is a path; env is the whole environment. Throws
  // std::runtime_error if the terminal or the process cannot be had.
  PtyProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env);
  // Kills the program if it still runs.
  ~PtyProcess();
  PtyProcess(const PtyProcess&) = delete;
  PtyProcess& operator=(const PtyProcess&) = delete;

  void Type(std::string_view bytes);
  // Appends what arrives to output() until it ends with `tail`; false when
  // the time is up first. The time the tail arrived is in LastArrival().
  bool ReadUntilEndsWith(std::string_view tail, Clock::duration timeout);
  bool ReadUntilContains(std::string_view text, Clock::duration timeout);
  // Takes in output until none arrives for `quiet`.
  void Settle(Clock::duration quiet);
  Clock::time_point LastArrival() const { return lastArrival_; }

  const std::string& output() const { return output_; }
  void ClearOutput() { output_.clear(); }
  pid_t pid() const { return pid_; }

 private:
  // One read of what is there, waiting until `deadline`; false if none came.
  bool ReadSome(Clock::time_point deadline);

  int master_ = -1;
  pid_t pid_ = -1;
  std::string output_;
  Clock::time_point lastArrival_{};
};

}  // namespace longdiv::bench
