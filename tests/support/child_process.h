// Starting the program under test, or a peer, as a child process.
#pragma once

#include <string>
#include <vector>

namespace longdiv::testing {

// argv or the environment as execve takes it; the texts must outlive it.
std::vector<char*> ExecPointers(std::vector<std::string>& texts);

// In a forked child: the standard streams onto in, out and err, then the
// program; exit code 127 where it cannot be run. Async-signal-safe.
[[noreturn]] void ExecWithStreams(int in, int out, int err, char* const* argv, char* const* envp);

}  // namespace longdiv::testing
