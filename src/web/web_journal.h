// The pupil's record in the page's storage: each file a key, written whole
// by one store, so that a closed tab leaves the old record or the new one.
#pragma once

#include <string>

#include "practice/journal_files.h"

namespace longdiv {

class WebJournalFiles final : public practice::JournalFiles {
 public:
  practice::FileFailure Read(const std::string& path, std::string& text, bool& found) override;
  bool Exists(const std::string& path) override;
  practice::FileFailure MakeFolders(const std::string&) override { return std::nullopt; }
  practice::FileFailure WriteFlushed(const std::string& path, std::string_view text) override;
  practice::FileFailure Rename(const std::string& from, const std::string& to) override;
  practice::FileFailure FlushFolder(const std::string&) override { return std::nullopt; }
};

}  // namespace longdiv
