// A byte stream in memory for tests: its input handed out in the pieces a
// test chooses (a read takes at most one piece, and no more than it has
// room for), what is written kept, a failure where the test asks for one.
#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/byte_stream.h"

namespace longdiv::testing {

class MemoryStream final : public ByteStream {
 public:
  static constexpr std::size_t kNever = std::numeric_limits<std::size_t>::max();
  static constexpr std::string_view kReason = "test failure";

  explicit MemoryStream(const ShortText& name, std::vector<std::string> pieces = {})
      : name_(name), pieces_(std::move(pieces)) {}

  // The read that would start piece number `piece` (from 0) fails instead.
  void FailReadAt(std::size_t piece) { failAt_ = piece; }
  // Pieces from number `piece` on come only when a reader waits for them,
  // as a writer that pauses sends them: ReadReady sees none of them.
  void SendLaterFrom(std::size_t piece) { laterFrom_ = piece; }
  // Every write fails.
  void FailWrites() { failWrites_ = true; }

  std::ptrdiff_t ReadSome(std::span<unsigned char> out) override { return Read(out, true); }
  std::ptrdiff_t ReadReady(std::span<unsigned char> out) override { return Read(out, false); }

  bool WriteAll(std::string_view bytes) override {
    if (failWrites_) return false;
    written_ += bytes;
    return true;
  }

  const ShortText& Name() const override { return name_; }
  std::string_view FailureReason() const override { return kReason; }

  const std::string& Written() const { return written_; }

 private:
  std::ptrdiff_t Read(std::span<unsigned char> out, bool wait) {
    if (taken_ == 0 && next_ == failAt_) return -1;
    if (next_ == pieces_.size() || out.empty()) return 0;
    if (!wait && next_ >= laterFrom_) return 0;
    const std::string& piece = pieces_[next_];
    const std::size_t n = std::min(out.size(), piece.size() - taken_);
    std::copy_n(piece.begin() + static_cast<std::ptrdiff_t>(taken_), n, out.begin());
    taken_ += n;
    if (taken_ == piece.size()) {
      ++next_;
      taken_ = 0;
    }
    return static_cast<std::ptrdiff_t>(n);
  }

  ShortText name_;
  std::vector<std::string> pieces_;
  std::size_t next_ = 0;   // the piece the next read starts in
  std::size_t taken_ = 0;  // of it, the bytes handed out already
  std::size_t failAt_ = kNever;
  std::size_t laterFrom_ = kNever;
  bool failWrites_ = false;
  std::string written_;
};

}  // namespace longdiv::testing
