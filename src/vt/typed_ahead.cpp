/*
 * A ring of raw bytes: Hold appends behind the held ones, Release decodes from the oldest while
 * the key queue has room.
 */
#include "vt/typed_ahead.h"

#include <algorithm>

#include "console/key.h"

namespace longdiv {

void TypedAhead::Hold(std::span<const unsigned char> bytes, KeyQueue& queue) {
  const std::size_t kept = std::min(bytes.size(), Room());
  for (std::size_t i = 0; i < kept; ++i) bytes_[(head_ + count_ + i) % kCapacity] = bytes[i];
  count_ += kept;
  // Looks through all the bytes, so a Ctrl-C that found no room still counts.
  if (std::find(bytes.begin(), bytes.end(), ascii::kCtrlC) != bytes.end()) {
    queue.breakSeen = true;
  }
}

bool TypedAhead::Release(KeyDecoder& decoder, std::uint64_t nowMs, KeyQueue& queue) {
  bool released = false;
  while (count_ > 0 && queue.ByteBudget() > 0) {
    // Feed needs contiguous bytes: with head_ at 16380 and 10 held, at most 4 go before the wrap.
    const std::size_t size = std::min({count_, queue.ByteBudget(), kCapacity - head_});
    decoder.Feed(std::span(bytes_.data() + head_, size), nowMs, queue);
    head_ = (head_ + size) % kCapacity;
    count_ -= size;
    released = true;
  }
  return released;
}

}  // namespace longdiv
