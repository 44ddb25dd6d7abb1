// Bytes read from the keyboard while the key queue has no room for their
// keys. Reading on past a full queue is what lets a Ctrl-C typed behind a
// long run of keys end the program at once instead of waiting its turn.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "vt/key_decoder.h"
#include "vt/key_queue.h"

namespace longdiv {

class TypedAhead {
 public:
  // Far more than anyone types ahead; when it is full the input is left
  // unread, as with a full queue before.
  static constexpr std::size_t kCapacity = 16384;

  bool Empty() const { return count_ == 0; }
  std::size_t Room() const { return kCapacity - count_; }
  // Keeps the bytes, at most Room() of them. A Ctrl-C among them is a Break
  // in the queue now: the keys before it no longer matter, as it ends the
  // program.
  void Hold(std::span<const unsigned char> bytes, KeyQueue& queue);
  // The oldest bytes decoded, as many as the queue has room for; true where
  // any were.
  bool Release(KeyDecoder& decoder, std::uint64_t nowMs, KeyQueue& queue);
  void Clear() { count_ = 0; }

 private:
  std::array<unsigned char, kCapacity> bytes_;  // only the held part is read
  std::size_t head_ = 0;
  std::size_t count_ = 0;
};

}  // namespace longdiv
