/*
 * Keeps the practice record's files as entries in the page's storage, each reached through
 * webhost; a reason given as text becomes a FileFailure, and empty text becomes no failure.
 */
#include "web/web_journal.h"

#include "web/web_host.h"

namespace longdiv {
namespace {

practice::FileFailure Failure(std::string why) {
  if (why.empty()) return std::nullopt;
  return why;
}

}  // namespace

practice::FileFailure WebJournalFiles::Read(const std::string& path, std::string& text,
                                            bool& found) {
  found = webhost::RecordRead(path, text);
  return std::nullopt;
}

bool WebJournalFiles::Exists(const std::string& path) {
  std::string text;
  return webhost::RecordRead(path, text);
}

practice::FileFailure WebJournalFiles::WriteFlushed(const std::string& path,
                                                    std::string_view text) {
  return Failure(webhost::RecordWrite(path, text));
}

practice::FileFailure WebJournalFiles::Rename(const std::string& from, const std::string& to) {
  std::string text;
  webhost::RecordRead(from, text);
  if (practice::FileFailure failure = Failure(webhost::RecordWrite(to, text))) return failure;
  // Removed only once the text is stored under to: a write that fails returns above and leaves
  // from as it was.
  webhost::RecordRemove(from);
  return std::nullopt;
}

}  // namespace longdiv
