/*
 * Carries out the record's file operations with Win32 calls. Paths come in as UTF-8 and are
 * widened at each call; the system's messages and folder names go back as UTF-8. Failed makes the
 * reason from the thread's last error, so it has to run before another call can change that. Open
 * files sit in a Handle, which closes them on every way out, after the return value has been made.
 */
#include <windows.h>

#include "practice/disk_files.h"

namespace longdiv::practice {
namespace {

// Converts in two calls, one for the length and one to fill the buffer. An empty text leaves early
// because the system call treats a length of 0 as an error. A failed conversion gives an empty
// result.
std::wstring Wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int size =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size > 0 ? size : 0), L'\0');
  if (size > 0) {
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
  }
  return wide;
}

// count is the length without a closing zero, so none gets into the result.
std::string Utf8(const wchar_t* wide, int count) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide, count, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
  if (size > 0) WideCharToMultiByte(CP_UTF8, 0, wide, count, utf8.data(), size, nullptr, nullptr);
  return utf8;
}

// The system's own text for the error, in the system's language.
FileFailure Failed() {
  const DWORD error = GetLastError();
  wchar_t* text = nullptr;
  // With ALLOCATE_BUFFER the system makes the buffer and stores its address in text, hence the
  // cast of the pointer's own address; LocalFree has to release it. Without a message the number
  // is told instead, such as "hiba 5".
  const DWORD count = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string reason =
      count == 0 ? "hiba " + std::to_string(error) : Utf8(text, static_cast<int>(count));
  if (text != nullptr) LocalFree(text);
  // System messages commonly end in a full stop and a line break, which would get in the way
  // inside a sentence.
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' ||
                             reason.back() == '.' || reason.back() == ' ')) {
    reason.pop_back();
  }
  return reason;
}

// Owns one file handle and closes it when it goes out of scope. It cannot be copied, since two
// owners would close the same handle twice.
class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE get() const { return handle_; }
  // For a caller that must know whether closing worked. The handle is forgotten either way, so the
  // destructor does not close it again.
  bool Close() {
    const bool closed = CloseHandle(handle_) != FALSE;
    handle_ = INVALID_HANDLE_VALUE;
    return closed;
  }

 private:
  HANDLE handle_;
};

}  // namespace

FileFailure DiskFiles::Read(const std::string& path, std::string& text, bool& found) {
  text.clear();
  found = true;
  Handle file(CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file.get() == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    // A missing folder on the way counts as a missing file, and neither is a failure.
    found = error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
    // Failed reads the last error itself, so the saved one is put back first.
    SetLastError(error);
    return found ? Failed() : std::nullopt;
  }
  char buffer[8192];
  for (;;) {
    DWORD got = 0;
    // The reason is made before file is destroyed, so closing cannot replace the error.
    if (ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr) == FALSE) return Failed();
    if (got == 0) return std::nullopt;
    text.append(buffer, got);
    if (text.size() > kMostJournalBytes) return kTooBig;
  }
}

bool DiskFiles::Exists(const std::string& path) {
  // A folder counts too, and a failure to read the attributes counts as not there.
  return GetFileAttributesW(Wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

FileFailure DiskFiles::MakeFolders(const std::string& folder) {
  // For C:\a\b the parts are C:, C:\a and C:\a\b; the first is skipped, as a drive is not a folder
  // to make.
  for (std::size_t at = 1; at <= folder.size(); ++at) {
    if (at != folder.size() && folder[at] != '\\' && folder[at] != '/') continue;
    const std::string part = folder.substr(0, at);
    if (part.size() == 2 && part[1] == ':') continue;  // a drive
    if (CreateDirectoryW(Wide(part).c_str(), nullptr) == FALSE &&
        GetLastError() != ERROR_ALREADY_EXISTS) {
      return Failed();
    }
  }
  return std::nullopt;
}

FileFailure DiskFiles::WriteFlushed(const std::string& path, std::string_view text) {
  Handle file(CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file.get() == INVALID_HANDLE_VALUE) return Failed();
  while (!text.empty()) {
    DWORD wrote = 0;
    // Pieces of at most 65536 bytes keep the size within a DWORD: 150000 bytes go out as 65536,
    // 65536 and 18928 if each is taken whole.
    const auto size = static_cast<DWORD>(text.size() < 65536 ? text.size() : 65536);
    // Success with nothing written could repeat for ever, so it counts as a failure.
    if (WriteFile(file.get(), text.data(), size, &wrote, nullptr) == FALSE || wrote == 0) {
      return Failed();
    }
    text.remove_prefix(wrote);
  }
  // Flushing needs the handle still open. Closing by hand afterwards lets an error there be told.
  if (FlushFileBuffers(file.get()) == FALSE || !file.Close()) return Failed();
  return std::nullopt;
}

FileFailure DiskFiles::Rename(const std::string& from, const std::string& to) {
  if (MoveFileExW(Wide(from).c_str(), Wide(to).c_str(),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == FALSE) {
    return Failed();
  }
  return std::nullopt;
}

// MOVEFILE_WRITE_THROUGH has flushed the rename: a folder has no handle to flush.
FileFailure DiskFiles::FlushFolder(const std::string&) { return std::nullopt; }

std::string DefaultJournalPath(std::string& why) {
  const DWORD size = GetEnvironmentVariableW(L"LOCALAPPDATA", nullptr, 0);
  // This size counts the closing zero, so 0 means not set and 1 means empty. The second call
  // returns the length without it; a result not below size means that the value grew in between.
  if (size > 1) {
    std::wstring folder(size, L'\0');
    const DWORD got = GetEnvironmentVariableW(L"LOCALAPPDATA", folder.data(), size);
    if (got > 0 && got < size) {
      return Utf8(folder.data(), static_cast<int>(got)) + "\\longdiv\\gyakorlas.tsv";
    }
  }
  why = "nincs helyi alkalmazásadat-mappa (LOCALAPPDATA)";
  return {};
}

}  // namespace longdiv::practice
