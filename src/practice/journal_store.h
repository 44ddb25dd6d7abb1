// The pupil's record kept in its file: read once at the start, written whole
// after every task through a new file renamed over the old, so that a stop
// at any moment leaves either the old record or the new one. A record that
// cannot be read is set aside, never overwritten; one that cannot be written
// leaves practice going on in memory. Each says so once.
#pragma once

#include <string>
#include <vector>

#include "practice/journal.h"
#include "practice/journal_files.h"

namespace longdiv::practice {

class JournalStore {
 public:
  // Kept in memory only.
  JournalStore() = default;
  // Kept in path through files; unplaced, where given, says why there is no
  // path (and files is not used).
  JournalStore(JournalFiles& files, std::string path) : files_(&files), path_(std::move(path)) {}
  static JournalStore Unplaced(const std::string& why);

  // Reads the record, or sets it aside.
  void Open();
  const std::vector<JournalEntry>& Entries() const { return entries_; }
  // The entry added, and the record written.
  void Add(JournalEntry entry);
  // What the pupil is to be told of the record (UTF-8), once; then empty.
  std::string TakeNotice();

 private:
  void Tell(std::string notice) { notices_.push_back(std::move(notice)); }
  void CannotWrite(const std::string& why);
  void SetAside();
  FileFailure Write();

  JournalFiles* files_ = nullptr;
  std::string path_;
  std::vector<JournalEntry> entries_;
  std::vector<std::string> notices_;
  bool writable_ = true;
  bool failureTold_ = false;
};

// Where the record named on the command line is to be refused: a file that
// is there and is no record of this program (or of a later version), or
// cannot be read. The reason in Hungarian (UTF-8); none for a file to use.
FileFailure RefusedJournal(JournalFiles& files, const std::string& path);

// The folder of a path, "" where it names none ("/" and "\" both part it).
std::string FolderOf(const std::string& path);

}  // namespace longdiv::practice
