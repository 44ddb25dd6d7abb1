// The pupil's record on this platform's disk: a stop between the new file's
// write and its rename, and the record's place.
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <stdlib.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "practice/disk_files.h"
#include "practice/journal.h"
#include "practice/journal_store.h"

namespace longdiv {
namespace {

using practice::JournalEntry;
using practice::JournalStore;
using practice::MissKind;

// Six steps, five of them right at the first try, and one miss, in cell 3. The three entries
// differ in task and time, so a record's text shows which of them reached the disk.
const JournalEntry kFirst = {"2027-01-03T10:15:00",        "4806:6", 1, 6, 5, 0,
                             {{3, MissKind::ZeroLeftOut}}, false};
const JournalEntry kSecond = {"2027-01-04T08:00:00", "7452:23", 2, 6, 6, 0, {}, false};
const JournalEntry kThird = {"2027-01-04T08:09:00",    "12,5:7", 0, 5, 1, 0,
                             {{2, MissKind::GivenUp}}, true};

// The disk's own operations, stopped as a killed process stops: after the
// new file is written and flushed, before the rename.
class StoppedBeforeTheRename : public practice::DiskFiles {
 public:
  // Only the rename is held back. The other operations stay the real ones, so the new file does
  // land on the disk, and the text returned here reaches the store as a failure.
  practice::FileFailure Rename(const std::string& from, const std::string& to) override {
    if (stopped) return "stopped";
    return DiskFiles::Rename(from, to);
  }
  // Off at first, so that a first record can be put in place before the stop.
  bool stopped = false;
};

// Read in binary, so that line ends are compared as they are stored. A file that cannot be opened
// gives an empty text, the same as an empty file.
std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A folder of its own under the system's temporary folder, removed after.
class TempFolder {
 public:
  TempFolder() {
    std::random_device random;
    // Random numbers in the name keep test runs at the same time out of each other's folders.
    path_ = std::filesystem::temp_directory_path() /
            ("longdiv-journal-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  // A copy would remove the folder while the other object still uses it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  std::filesystem::path Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

TEST(JournalDiskTest, AStopBeforeTheRenameLeavesTheOldRecord) {
  const TempFolder folder;
  // A folder that is not there yet is made.
  const std::string path = (folder.Path() / "state" / "longdiv" / "gyakorlas.tsv").string();
  StoppedBeforeTheRename disk;
  {
    // The block ends this store as the end of a process would; the next one knows just what the
    // disk holds.
    JournalStore store(disk, path);
    store.Open();
    store.Add(kFirst);
    EXPECT_EQ(store.TakeNotice(), "");
    disk.stopped = true;
    store.Add(kSecond);
  }
  // The record still has its old text whole, while the new text, with both tasks, waits beside it
  // under the .uj name.
  EXPECT_EQ(FileText(path), practice::FormatJournal({kFirst}));
  EXPECT_EQ(FileText(path + ".uj"), practice::FormatJournal({kFirst, kSecond}));
  disk.stopped = false;
  JournalStore again(disk, path);
  again.Open();
  // The second task is lost: opening reads the record itself and takes nothing from the file left
  // beside it.
  EXPECT_EQ(again.Entries(), std::vector<JournalEntry>{kFirst});
  again.Add(kThird);
  EXPECT_EQ(FileText(path), practice::FormatJournal({kFirst, kThird}));
  // The third task's write replaced the left-over file and its rename moved it away, so a stop
  // needs no cleaning up.
  EXPECT_FALSE(disk.Exists(path + ".uj"));
}

// A file named for the record that is far bigger than one is not read whole.
TEST(JournalDiskTest, AHugeFileIsNoRecord) {
  const TempFolder folder;
  const std::string path = (folder.Path() / "film.mkv").string();
  {
    std::ofstream out(path, std::ios::binary);
    // The text starts as a good record, so its size alone can be the reason for refusal; with the
    // header and a task before them, kMostJournalBytes more bytes are over the limit whatever it
    // is.
    out << practice::FormatJournal({kFirst});
    out << std::string(practice::kMostJournalBytes, 'x');
  }
  practice::DiskFiles disk;
  EXPECT_EQ(practice::RefusedJournal(disk, path), practice::kTooBig);
}

#ifdef _WIN32
TEST(JournalDiskTest, TheRecordsPlace) {
  wchar_t was[1024] = {};
  // A size of 0 is taken as a variable that was not set, and the last line then removes it again.
  // The checks between are EXPECTs, which do not leave the test, so the restore is reached after a
  // failed one too.
  const DWORD wasSize = GetEnvironmentVariableW(L"LOCALAPPDATA", was, 1024);
  std::string why;
  SetEnvironmentVariableW(L"LOCALAPPDATA", L"C:\\Tanulo\\AppData\\Local");
  EXPECT_EQ(practice::DefaultJournalPath(why),
            "C:\\Tanulo\\AppData\\Local\\longdiv\\gyakorlas.tsv");
  EXPECT_EQ(why, "");
  SetEnvironmentVariableW(L"LOCALAPPDATA", nullptr);
  EXPECT_EQ(practice::DefaultJournalPath(why), "");
  EXPECT_NE(why, "");
  SetEnvironmentVariableW(L"LOCALAPPDATA", wasSize == 0 ? nullptr : was);
}
#else
// Restores a variable of the environment as it found it.
class Variable {
 public:
  Variable(const char* name, const char* value) : name_(name) {
    const char* was = std::getenv(name);
    // Copied before the change below, since setenv or unsetenv may make the pointer from getenv
    // invalid.
    if (was != nullptr) was_ = was;
    // Null removes the variable, while "" sets it to an empty text; the cases below need both.
    if (value == nullptr) {
      unsetenv(name);
    } else {
      setenv(name, value, 1);
    }
  }
  ~Variable() {
    if (was_) {
      setenv(name_, was_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;

 private:
  // The pointer is kept, not the text, so the name must outlive the object, as a literal does.
  const char* name_;
  std::optional<std::string> was_;
};

// XDG_STATE_HOME counts when it is an absolute path. Unset, empty or relative, it gives way to
// .local/state under HOME, and with neither there is no path but a reason.
TEST(JournalDiskTest, TheRecordsPlace) {
  const struct {
    const char *state, *home, *path;
  } cases[] = {
      {"/var/pupil", "/home/pupil", "/var/pupil/longdiv/gyakorlas.tsv"},
      {nullptr, "/home/pupil", "/home/pupil/.local/state/longdiv/gyakorlas.tsv"},
      {"", "/home/pupil", "/home/pupil/.local/state/longdiv/gyakorlas.tsv"},
      {"relative", "/home/pupil", "/home/pupil/.local/state/longdiv/gyakorlas.tsv"},
      {nullptr, nullptr, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // Made inside the loop, so both variables are put back before the next row sets its own.
    const Variable state("XDG_STATE_HOME", c.state);
    const Variable home("HOME", c.home);
    std::string why;
    EXPECT_EQ(practice::DefaultJournalPath(why), c.path);
    EXPECT_EQ(why.empty(), c.path[0] != '\0');
  }
}
#endif

}  // namespace
}  // namespace longdiv
