// The record's file operations on this platform's disk, and where the
// record lives unless the command line names another file.
#pragma once

#include <string>

#include "practice/journal_files.h"

namespace longdiv::practice {

class DiskFiles : public JournalFiles {
 public:
  FileFailure Read(const std::string& path, std::string& text, bool& found) override;
  bool Exists(const std::string& path) override;
  FileFailure MakeFolders(const std::string& folder) override;
  FileFailure WriteFlushed(const std::string& path, std::string_view text) override;
  FileFailure Rename(const std::string& from, const std::string& to) override;
  FileFailure FlushFolder(const std::string& folder) override;
};

// $XDG_STATE_HOME/longdiv/gyakorlas.tsv, else ~/.local/state/longdiv/...;
// on Windows %LOCALAPPDATA%\longdiv\gyakorlas.tsv. Empty, with why set,
// where the environment names no such place.
std::string DefaultJournalPath(std::string& why);

}  // namespace longdiv::practice
