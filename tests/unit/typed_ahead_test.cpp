#include "vt/typed_ahead.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

namespace longdiv {
namespace {

std::span<const unsigned char> Bytes(std::string_view text) {
  return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

std::string Lines(int count) {
  std::string lines;
  for (int i = 0; i < count; ++i) lines += "1" + std::to_string(i) + ":0\r";
  return lines;
}

// The program takes the queued keys, the device releases more: every byte
// held comes out as its key, in the order typed, however often it wraps.
TEST(TypedAhead, HeldBytesComeOutInOrderAsTheQueueMakesRoom) {
  KeyDecoder decoder;
  KeyQueue queue;
  TypedAhead ahead;
  const std::string typed = Lines(3000);  // more than it holds at once
  std::string_view left = typed;
  std::string taken;
  for (int round = 0; round < 10000 && taken.size() < typed.size(); ++round) {
    const std::size_t held = std::min(left.size(), ahead.Room());
    ahead.Hold(Bytes(left.substr(0, held)), queue);
    left.remove_prefix(held);
    ahead.Release(decoder, 0, queue);
    while (!queue.Empty()) taken += static_cast<char>(queue.Pop().code);
  }
  EXPECT_EQ(taken, typed);
  EXPECT_TRUE(ahead.Empty());
  EXPECT_FALSE(queue.breakSeen);
}

TEST(TypedAhead, ReleasesNoMoreThanTheQueueTakes) {
  KeyDecoder decoder;
  KeyQueue queue;
  TypedAhead ahead;
  ahead.Hold(Bytes(Lines(300)), queue);
  EXPECT_TRUE(ahead.Release(decoder, 0, queue));
  EXPECT_EQ(queue.ByteBudget(), 0u);
  EXPECT_FALSE(ahead.Empty());
  EXPECT_FALSE(ahead.Release(decoder, 0, queue));
}

// A Ctrl-C is a Break before the keys typed ahead of it are decoded, and
// also where it no longer fits.
TEST(TypedAhead, CtrlCAmongTheBytesIsABreakAtOnce) {
  struct Case {
    const char* name;
    std::size_t before;  // bytes held ahead of the Ctrl-C
  };
  for (const Case& c : {Case{"behind a few keys", 5}, Case{"behind 300 lines", 1500},
                        Case{"past the room", TypedAhead::kCapacity}}) {
    KeyQueue queue;
    TypedAhead ahead;
    ahead.Hold(Bytes(std::string(c.before, 'x')), queue);
    EXPECT_FALSE(queue.breakSeen) << c.name;
    ahead.Hold(Bytes("7\x03"), queue);
    EXPECT_TRUE(queue.breakSeen) << c.name;
    EXPECT_TRUE(queue.Empty()) << c.name;
  }
}

}  // namespace
}  // namespace longdiv
