// The few file operations the pupil's record needs, behind one seam: the
// disk's on each platform, a map in memory for the page and the tests.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace longdiv::practice {

// Why an operation failed, in Hungarian (UTF-8); none where it went well.
using FileFailure = std::optional<std::string>;

// Far more than a record of its last tasks takes: a bigger file is read no
// further, as no record.
inline constexpr std::size_t kMostJournalBytes = std::size_t{16} << 20;
inline constexpr const char* kTooBig = "túl nagy egy naplónak";

class JournalFiles {
 public:
  virtual ~JournalFiles() = default;

  // The whole file; found cleared, and no failure, where there is none.
  virtual FileFailure Read(const std::string& path, std::string& text, bool& found) = 0;
  virtual bool Exists(const std::string& path) = 0;
  // The folder and the folders above it, where missing.
  virtual FileFailure MakeFolders(const std::string& folder) = 0;
  // Created or emptied, written whole, flushed to the disk and closed.
  virtual FileFailure WriteFlushed(const std::string& path, std::string_view text) = 0;
  // from renamed to to, over a file there.
  virtual FileFailure Rename(const std::string& from, const std::string& to) = 0;
  // The folder's entries flushed to the disk, so that a rename survives.
  virtual FileFailure FlushFolder(const std::string& folder) = 0;
};

}  // namespace longdiv::practice
