/*
 * Keeps keys in a ring, oldest at head_; Pop needs a non-empty queue, or count_ wraps.
 */
#include "vt/key_queue.h"

namespace longdiv {

void KeyQueue::Put(Key key) {
  if (key.kind == Key::Kind::Break) {
    breakSeen = true;
    return;
  }
  if (count_ == kCapacity) return;
  keys_[(head_ + count_) % kCapacity] = key;
  ++count_;
}

std::size_t KeyQueue::ByteBudget() const {
  // An empty queue gives (256 - 2) / 2 = 127 bytes, leaving two slots spare.
  return Free() < kMinFree ? 0 : (Free() - kKeysPerByte) / kKeysPerByte;
}

Key KeyQueue::Pop() {
  const Key key = keys_[head_];
  head_ = (head_ + 1) % kCapacity;
  --count_;
  return key;
}

}  // namespace longdiv
