// Keys decoded but not yet taken, as a device holds them between its reads
// and the program's waits. A Break is not queued: it is noted, and comes out
// of the device's next wait before any key.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>

#include "console/key.h"
#include "vt/key_decoder.h"

namespace longdiv {

class KeyQueue final : public KeySink {
 public:
  static constexpr std::size_t kCapacity = 256;

  // A full queue drops the key: a device reads no more than Free() allows.
  void Put(Key key) override;
  bool Empty() const { return count_ == 0; }
  std::size_t Free() const { return kCapacity - count_; }
  Key Pop();
  void Clear() { count_ = 0; }
  // How many input bytes may be decoded into the queue now, so that none of
  // their keys is dropped: a byte may settle a held-back key besides its
  // own. 0 when too full to read at all; the input waits where it is.
  std::size_t ByteBudget() const;
  bool breakSeen = false;

  // A device's wait for the next key: the pending break first, then the
  // queued keys. `look` takes in what has come without waiting (signals,
  // events, typed bytes); `wait` brings the display up to date and waits
  // for more.
  template <std::invocable Look, std::invocable Wait>
  Key Next(Look look, Wait wait) {
    for (;;) {
      look();
      if (breakSeen) return Key::Break();
      if (!Empty()) return Pop();
      wait();
    }
  }

 private:
  static constexpr std::size_t kKeysPerByte = 2;
  static constexpr std::size_t kMinFree = 4;

  std::array<Key, kCapacity> keys_{};
  std::size_t head_ = 0;
  std::size_t count_ = 0;
};

// Keys read only to be thrown away, as a drain does.
class DiscardKeys final : public KeySink {
 public:
  void Put(Key) override {}
};

}  // namespace longdiv
