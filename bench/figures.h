// The figures measured against a peer program in the same run, each printed
// with its peer's. Every measure returns whether longdiv met its bound.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace longdiv::bench {

struct Setup {
  std::string longdiv;  // the program under measure
  std::vector<std::string> env = {"LANG=C.UTF-8", "TERM=xterm-256color", "PATH=/usr/bin:/bin"};
};

// Prints one line, ours and the peer's with their ratio against the bound
// (strictly below it, or at most it); true if the bound holds.
bool Report(std::string_view name, double ours, std::string_view unit, double peer,
            std::string_view peerName, double maxRatio, bool strictly);
// The median of the samples (which it sorts).
double Median(std::vector<double>& samples);
// Full path of a program on PATH; throws if there is none.
std::string Which(std::string_view program);
// The read end of a pipe that holds input whole (a line or two, which a
// pipe takes before the program reads), its write end closed; throws where
// the pipe cannot be made or filled.
int PipeHolding(const std::string& input);
// Forks the program of argv and envp (as ExecPointers gives them) onto in,
// its output and errors to /dev/null, and closes in here; traced, the
// child stops at its exec for the parent to trace it.
pid_t StartOnInput(char* const* argv, char* const* envp, int in, bool traced = false);

bool MeasureEchoLatency(const Setup& setup);
bool MeasureScreenBytes(const Setup& setup);
bool MeasureMemory(const Setup& setup);
bool MeasureBatchStart(const Setup& setup);
bool MeasureThroughput(const Setup& setup);
// No peer: printed for the page's start-up to stand beside.
bool MeasureStartup(const Setup& setup);

}  // namespace longdiv::bench
