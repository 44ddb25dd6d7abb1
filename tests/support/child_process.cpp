/*
 * Builds null-terminated pointer arrays for execve and, in a forked child, puts the given
 * descriptors on the standard streams before starting the program.
 */
#include "support/child_process.h"

#include <unistd.h>

namespace longdiv::testing {

std::vector<char*> ExecPointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

void ExecWithStreams(int in, int out, int err, char* const* argv, char* const* envp) {
  dup2(in, STDIN_FILENO);
  dup2(out, STDOUT_FILENO);
  dup2(err, STDERR_FILENO);
  for (const int fd : {in, out, err}) {
    // Descriptors 0 to 2 are the standard streams themselves and must stay open.
    if (fd > STDERR_FILENO) close(fd);
  }
  execve(argv[0], argv, envp);
  _exit(127);
}

}  // namespace longdiv::testing
