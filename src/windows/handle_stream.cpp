#include "windows/handle_stream.h"

#include <algorithm>
#include <cstdio>

#include "text/utf16.h"

namespace longdiv {
namespace {

constexpr wchar_t kCtrlZ = 0x1A;  // typed at the console's line: the end of input

}  // namespace

HandleStream::HandleStream(HANDLE handle, const ShortText& name) : handle_(handle), name_(name) {
  DWORD mode = 0;
  console_ =
      handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != FALSE;
}

// Keeps the reason as text at once: the system may not give it later.
bool HandleStream::Fail(DWORD error) {
  lastError_ = error;
  std::array<wchar_t, 160> text{};
  DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                error, 0, text.data(), static_cast<DWORD>(text.size()), nullptr);
  // One line, without the full stop the system ends it with.
  while (length > 0 && (text[length - 1] == L'\r' || text[length - 1] == L'\n' ||
                        text[length - 1] == L'.' || text[length - 1] == L' ')) {
    --length;
  }
  static_assert(std::tuple_size_v<decltype(text)> * 3 <= std::tuple_size_v<decltype(reason_)>);
  if (length > 0) {
    reasonSize_ =
        utf16::ToUtf8(std::span(text.data(), length),
                      std::span(reinterpret_cast<unsigned char*>(reason_.data()), reason_.size()));
  } else {
    const int n = std::snprintf(reason_.data(), reason_.size(), "hiba %lu",
                                static_cast<unsigned long>(error));
    reasonSize_ = n > 0 ? static_cast<std::size_t>(n) : 0;
  }
  return false;
}

std::ptrdiff_t HandleStream::ReadSome(std::span<unsigned char> out) {
  if (console_) return ReadConsoleText(out);
  DWORD got = 0;
  if (ReadFile(handle_, out.data(), static_cast<DWORD>(std::min<std::size_t>(out.size(), MAXDWORD)),
               &got, nullptr) != FALSE) {
    return static_cast<std::ptrdiff_t>(got);
  }
  // A pipe whose writer has gone reports that instead of a plain end.
  if (GetLastError() == ERROR_BROKEN_PIPE || GetLastError() == ERROR_HANDLE_EOF) return 0;
  Fail(GetLastError());
  return -1;
}

std::ptrdiff_t HandleStream::ReadReady(std::span<unsigned char> out) {
  if (console_) return pendingNext_ == pendingSize_ ? 0 : ReadConsoleText(out);
  switch (GetFileType(handle_)) {
    case FILE_TYPE_DISK:
      return ReadSome(out);
    case FILE_TYPE_PIPE: {
      DWORD there = 0;
      if (PeekNamedPipe(handle_, nullptr, 0, nullptr, &there, nullptr) == FALSE) {
        // The writer gone, or a pipe that cannot be peeked at (wine's on a
        // Unix pipe): nothing is known to be there.
        const DWORD error = GetLastError();
        if (error == ERROR_BROKEN_PIPE || error == ERROR_NOT_SUPPORTED) return 0;
        Fail(error);
        return -1;
      }
      return there == 0 ? 0 : ReadSome(out.first(std::min<std::size_t>(out.size(), there)));
    }
    default:
      return 0;  // a device such as NUL or COM1: nothing is there without a wait
  }
}

// The console hands out a typed line at a time, in UTF-16.
std::ptrdiff_t HandleStream::ReadConsoleText(std::span<unsigned char> out) {
  if (pendingNext_ == pendingSize_) {
    std::array<wchar_t, 256> units{};  // at most 3 bytes of UTF-8 each
    static_assert(units.size() * 3 <= std::tuple_size_v<decltype(pending_)>);
    DWORD got = 0;
    if (ReadConsoleW(handle_, units.data(), static_cast<DWORD>(units.size()), &got, nullptr) ==
        FALSE) {
      Fail(GetLastError());
      return -1;
    }
    if (got == 0 || units[0] == kCtrlZ) return 0;
    pendingSize_ = utf16::ToUtf8(std::span(units.data(), got), pending_);
    pendingNext_ = 0;
  }
  const std::size_t n = std::min(out.size(), pendingSize_ - pendingNext_);
  std::copy_n(pending_.begin() + static_cast<std::ptrdiff_t>(pendingNext_), n, out.begin());
  pendingNext_ += n;
  return static_cast<std::ptrdiff_t>(n);
}

bool HandleStream::WriteAll(std::string_view bytes) {
  if (console_) return WriteConsoleText(bytes);
  while (!bytes.empty()) {
    DWORD written = 0;
    const auto size = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), MAXDWORD));
    if (WriteFile(handle_, bytes.data(), size, &written, nullptr) == FALSE)
      return Fail(GetLastError());
    if (written == 0) return Fail(ERROR_WRITE_FAULT);
    bytes.remove_prefix(written);
  }
  return true;
}

bool HandleStream::WriteConsoleText(std::string_view utf8) {
  std::array<wchar_t, 512> units{};
  std::array<char, units.size()> joined{};
  while (!utf8.empty() || partialSize_ != 0) {
    // What the last write left of a character comes first.
    std::copy_n(partial_.begin(), partialSize_, joined.begin());
    const std::size_t fresh = std::min(utf8.size(), joined.size() - partialSize_);
    std::copy_n(utf8.begin(), fresh, joined.begin() + static_cast<std::ptrdiff_t>(partialSize_));
    const std::string_view chunk(joined.data(), partialSize_ + fresh);
    utf8.remove_prefix(fresh);
    const utf16::Converted converted = utf16::FromUtf8(chunk, units);
    const std::size_t left = chunk.size() - converted.taken;
    std::copy_n(chunk.begin() + static_cast<std::ptrdiff_t>(converted.taken), left,
                partial_.begin());
    partialSize_ = left;
    for (std::size_t done = 0; done < converted.written;) {
      DWORD written = 0;
      if (WriteConsoleW(handle_, units.data() + done, static_cast<DWORD>(converted.written - done),
                        &written, nullptr) == FALSE) {
        return Fail(GetLastError());
      }
      if (written == 0) return Fail(ERROR_WRITE_FAULT);
      done += written;
    }
    if (utf8.empty()) break;  // an unfinished character waits for the next write
  }
  return true;
}

}  // namespace longdiv
