// Bytes appended into a fixed array: what does not fit is refused whole and
// remembered, never written past the end. No heap.
#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <string_view>

namespace longdiv {

template <std::size_t N>
class BoundedBuffer {
 public:
  static constexpr std::size_t kCapacity = N;

  BoundedBuffer() = default;
  // Only the bytes appended are copied: the rest were never set.
  BoundedBuffer(const BoundedBuffer& other) { *this = other; }
  BoundedBuffer& operator=(const BoundedBuffer& other) {
    if (this != &other) other.View().copy(bytes_.data(), other.size_);
    size_ = other.size_;
    overflowed_ = other.overflowed_;
    return *this;
  }

  // All of text, or nothing where it does not fit (Overflowed then says so).
  void Append(std::string_view text) {
    if (text.size() > Room()) {
      overflowed_ = true;
      return;
    }
    text.copy(bytes_.data() + size_, text.size());
    size_ += text.size();
  }
  void AppendNumber(int n) {
    std::array<char, 12> digits{};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), n).ptr;
    Append({digits.data(), static_cast<std::size_t>(end - digits.data())});
  }

  // For a writer that stores straight into the buffer: where the next byte
  // goes; Commit then takes the size written there, at most Room().
  char* Tail() { return bytes_.data() + size_; }
  void Commit(std::size_t size) { size_ += size <= Room() ? size : Room(); }
  // Takes back what was appended after the first size bytes.
  void Truncate(std::size_t size) {
    if (size < size_) size_ = size;
  }

  std::string_view View() const { return {bytes_.data(), size_}; }
  std::size_t Size() const { return size_; }
  std::size_t Room() const { return N - size_; }
  bool Overflowed() const { return overflowed_; }
  void Clear() {
    size_ = 0;
    overflowed_ = false;
  }

 private:
  // Left unset: only the bytes appended are read, and a large buffer made
  // at start-up costs no pages and no time until it is written.
  std::array<char, N> bytes_;
  std::size_t size_ = 0;
  bool overflowed_ = false;
};

}  // namespace longdiv
