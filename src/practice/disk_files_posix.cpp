/*
 * Carries out the record's file operations with POSIX calls and turns a failure into a short
 * Hungarian reason, or into the system's own text for an errno it has no words for. Success is an
 * empty result. WriteFlushed, Rename and FlushFolder are separate steps, so the order is up to the
 * caller: the data must be flushed before the rename, and the folder after it, for a new file to
 * replace an old one durably. Reasons come from errno, which is saved wherever a close comes
 * first.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "practice/disk_files.h"

namespace longdiv::practice {
namespace {

// The pupil's record is the pupil's own.
constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;

std::string Reason(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return "nincs hozzá jogom";
    case ENOENT:
      return "nincs meg a mappája";
    case ENOTDIR:
      return "az útja egy fájlon át vezet";
    case EISDIR:
      return "ez egy mappa";
    case ENOSPC:
      return "betelt a lemez";
    case EDQUOT:
      return "elfogyott a tárhelyed";
    case EROFS:
      return "a lemez csak olvasható";
    case EIO:
      return "a lemez nem olvasható vagy írható";
    case ENAMETOOLONG:
      return "túl hosszú a neve";
    default:
      return std::strerror(error);
  }
}

// Call it straight after the failing call, before anything else can change errno.
FileFailure Failed() { return Reason(errno); }

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t wrote = write(fd, text.data(), text.size());
    if (wrote < 0 && errno == EINTR) continue;
    // A write that takes nothing counts as a failure, since going round again might never end.
    if (wrote <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(wrote));
  }
  return true;
}

}  // namespace

FileFailure DiskFiles::Read(const std::string& path, std::string& text, bool& found) {
  text.clear();
  found = true;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // A missing file is no failure: found turns false and no reason is returned, so the caller
    // must look at both.
    found = errno != ENOENT;
    return found ? Failed() : std::nullopt;
  }
  char buffer[8192];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int error = errno;
      close(fd);
      return Reason(error);
    }
    if (got == 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
    // Checked after each block, so text can pass the limit by at most one buffer, and it still
    // holds what was read when kTooBig is returned.
    if (text.size() > kMostJournalBytes) {
      close(fd);
      return kTooBig;
    }
  }
  close(fd);
  return std::nullopt;
}

bool DiskFiles::Exists(const std::string& path) {
  struct stat status {};
  // lstat does not follow a link, so a link whose target is gone still counts as existing.
  return lstat(path.c_str(), &status) == 0;
}

FileFailure DiskFiles::MakeFolders(const std::string& folder) {
  // Makes each parent in turn: /a/b gives /a, then /a/b. Starting at 1 passes over the leading
  // slash.
  for (std::size_t at = 1; at <= folder.size(); ++at) {
    if (at != folder.size() && folder[at] != '/') continue;
    const std::string part = folder.substr(0, at);
    if (mkdir(part.c_str(), kFolderMode) != 0 && errno != EEXIST) return Failed();
  }
  return std::nullopt;
}

FileFailure DiskFiles::WriteFlushed(const std::string& path, std::string_view text) {
  // O_TRUNC empties an existing file at once, and the mode counts only when the file is created.
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
  if (fd < 0) return Failed();
  if (!WriteAll(fd, text) || fsync(fd) != 0) {
    // A write of 0 bytes need not set errno, so an errno of 0 is told as EIO.
    const int error = errno == 0 ? EIO : errno;
    close(fd);
    return Reason(error);
  }
  // Some file systems report a late write error only at close.
  if (close(fd) != 0) return Failed();
  return std::nullopt;
}

FileFailure DiskFiles::Rename(const std::string& from, const std::string& to) {
  if (rename(from.c_str(), to.c_str()) != 0) return Failed();
  return std::nullopt;
}

FileFailure DiskFiles::FlushFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Failed();
  // Some file systems cannot flush a folder; the rename stands there anyway.
  const bool flushed = fsync(fd) == 0 || errno == EINVAL || errno == EROFS;
  const int error = errno;
  close(fd);
  return flushed ? std::nullopt : FileFailure(Reason(error));
}

std::string DefaultJournalPath(std::string& why) {
  const char* state = std::getenv("XDG_STATE_HOME");
  // A relative one is to be ignored, as the base directory rules say.
  if (state != nullptr && state[0] == '/') return std::string(state) + "/longdiv/gyakorlas.tsv";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') {
    return std::string(home) + "/.local/state/longdiv/gyakorlas.tsv";
  }
  why = "nincs saját mappád (HOME)";
  return {};
}

}  // namespace longdiv::practice
