// A byte stream on a Windows handle, for batch use. Bytes go through as
// they are to a file or pipe; a console takes and gives text as UTF-16,
// so there the stream's UTF-8 is converted.
#pragma once

#include <windows.h>

#include <array>

#include "cli/byte_stream.h"

namespace longdiv {

class HandleStream final : public ByteStream {
 public:
  HandleStream(HANDLE handle, const ShortText& name);

  std::ptrdiff_t ReadSome(std::span<unsigned char> out) override;
  // A file to its end, a pipe what PeekNamedPipe says is there, a console
  // what it has given already.
  std::ptrdiff_t ReadReady(std::span<unsigned char> out) override;
  bool WriteAll(std::string_view bytes) override;

  const ShortText& Name() const override { return name_; }
  // The system's text for the last failure, in UTF-8.
  std::string_view FailureReason() const override { return {reason_.data(), reasonSize_}; }
  DWORD LastError() const { return lastError_; }

 private:
  std::ptrdiff_t ReadConsoleText(std::span<unsigned char> out);
  bool WriteConsoleText(std::string_view utf8);
  bool Fail(DWORD error);

  HANDLE handle_;
  ShortText name_;
  bool console_ = false;
  DWORD lastError_ = 0;
  std::array<char, 512> reason_{};
  std::size_t reasonSize_ = 0;
  // Console input converted to UTF-8 and not yet handed out.
  std::array<unsigned char, 1024> pending_{};
  std::size_t pendingSize_ = 0;
  std::size_t pendingNext_ = 0;
  // The start of a UTF-8 character that the next write completes.
  std::array<char, 4> partial_{};
  std::size_t partialSize_ = 0;
};

}  // namespace longdiv
