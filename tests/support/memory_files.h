// The record's file operations on files in memory, with the faults a disk
// has: a folder that cannot be written, a file that cannot be read.
#pragma once

#include <map>
#include <set>
#include <string>

#include "practice/journal_files.h"

namespace longdiv::testing {

class MemoryFiles : public practice::JournalFiles {
 public:
  std::map<std::string, std::string> files;
  std::set<std::string> folders;
  // Where set, every write and rename fails with this reason.
  practice::FileFailure unwritable;
  // Where set, every read of a file that is there fails with this reason.
  practice::FileFailure unreadable;
  int writes = 0;
  int renames = 0;

  practice::FileFailure Read(const std::string& path, std::string& text, bool& found) override {
    const auto at = files.find(path);
    found = at != files.end();
    text = found && !unreadable ? at->second : std::string();
    return found ? unreadable : std::nullopt;
  }
  bool Exists(const std::string& path) override { return files.contains(path); }
  practice::FileFailure MakeFolders(const std::string& folder) override {
    if (unwritable) return unwritable;
    folders.insert(folder);
    return std::nullopt;
  }
  practice::FileFailure WriteFlushed(const std::string& path, std::string_view text) override {
    if (unwritable) return unwritable;
    ++writes;
    files[path] = std::string(text);
    return std::nullopt;
  }
  practice::FileFailure Rename(const std::string& from, const std::string& to) override {
    if (unwritable) return unwritable;
    ++renames;
    files[to] = files.at(from);
    files.erase(from);
    return std::nullopt;
  }
  practice::FileFailure FlushFolder(const std::string&) override { return std::nullopt; }
};

}  // namespace longdiv::testing
