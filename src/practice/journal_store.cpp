/*
 * Holds the tasks in memory and mirrors them to one file through files_; a null files_ means
 * memory alone. Open must come before the first Add: Add writes entries_ whole, so a record not
 * yet loaded would be replaced. Once writable_ is cleared no later call sets it again, and tasks
 * then gather in memory only. Failures become queued notices that TakeNotice hands over.
 */
#include "practice/journal_store.h"

namespace longdiv::practice {
namespace {

constexpr const char* kSetAside = "A napló hibás volt, félretettem: ";
constexpr const char* kCannotWrite = "A naplót nem tudom írni: ";
constexpr const char* kCannotRead = "A naplót nem tudom olvasni: ";
constexpr const char* kNotARecord = "nem gyakorlási napló";
constexpr const char* kNewer = "a program egy újabb változatának naplója";
// Past so many set-aside records the folder wants a person, not a number.
constexpr int kMostAside = 999;

std::string NameOf(const std::string& path) { return path.substr(FolderOf(path).size()); }

}  // namespace

std::string FolderOf(const std::string& path) {
  const std::size_t end = path.find_last_of("/\\");
  return end == std::string::npos ? std::string() : path.substr(0, end + 1);
}

JournalStore JournalStore::Unplaced(const std::string& why) {
  JournalStore store;
  store.CannotWrite(why);
  return store;
}

// failureTold_ is not cleared again, so a disk that fails after each task is told of once, even if
// a write in between succeeds.
void JournalStore::CannotWrite(const std::string& why) {
  if (!failureTold_) Tell(kCannotWrite + why + ".");
  failureTold_ = true;
}

void JournalStore::Open() {
  if (files_ == nullptr) return;
  std::string text;
  bool found = true;
  if (const FileFailure failure = files_->Read(path_, text, found)) {
    // What cannot be read cannot be known to be safe to write over.
    writable_ = false;
    Tell(kCannotRead + *failure + ".");
    return;
  }
  if (!found) return;
  ReadJournal read = ParseJournal(text);
  if (read.status == ReadJournal::Status::Ours) {
    entries_ = std::move(read.entries);
    return;
  }
  SetAside();
}

// Tries path_ with .hibas, then .2.hibas up to .999.hibas, and takes the first free name, because
// Rename would replace a file already there. After a failure the old file stays and writing stops.
void JournalStore::SetAside() {
  std::string aside = path_ + ".hibas";
  for (int number = 2; files_->Exists(aside); ++number) {
    if (number > kMostAside) {
      writable_ = false;
      CannotWrite("túl sok félretett napló van a mappájában");
      return;
    }
    aside = path_ + "." + std::to_string(number) + ".hibas";
  }
  if (const FileFailure failure = files_->Rename(path_, aside)) {
    writable_ = false;
    CannotWrite(*failure);
    return;
  }
  Tell(kSetAside + NameOf(aside) + ".");
}

FileFailure JournalStore::Write() {
  const std::string folder = FolderOf(path_);
  const std::string fresh = path_ + ".uj";
  if (!folder.empty()) {
    if (FileFailure failure = files_->MakeFolders(folder)) return failure;
  }
  // The new text is on the disk before the rename; renaming first could leave path_ naming an
  // unfinished file.
  if (FileFailure failure = files_->WriteFlushed(fresh, FormatJournal(entries_))) return failure;
  if (FileFailure failure = files_->Rename(fresh, path_)) return failure;
  return files_->FlushFolder(folder.empty() ? "." : folder);
}

void JournalStore::Add(JournalEntry entry) {
  entries_.push_back(std::move(entry));
  if (entries_.size() > kMostJournalEntries) entries_.erase(entries_.begin());
  if (files_ == nullptr || !writable_) return;
  // writable_ stays set here, so the next task tries again, and its whole write carries the
  // entries missed.
  if (const FileFailure failure = Write()) CannotWrite(*failure);
}

std::string JournalStore::TakeNotice() {
  std::string notice;
  for (const std::string& each : notices_) notice += (notice.empty() ? "" : " ") + each;
  notices_.clear();
  return notice;
}

FileFailure RefusedJournal(JournalFiles& files, const std::string& path) {
  std::string text;
  bool found = true;
  if (FileFailure failure = files.Read(path, text, found)) return failure;
  if (!found) return std::nullopt;
  // A Broken record passes as usable, since Open sets it aside.
  switch (ParseJournal(text).status) {
    case ReadJournal::Status::NotOurs:
      return kNotARecord;
    case ReadJournal::Status::Newer:
      return kNewer;
    default:
      return std::nullopt;
  }
}

}  // namespace longdiv::practice
