// The device for batch use, when standard input or output is not a terminal:
// each input line is what the user types at the next input, and every
// finished division's screen is printed as plain text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/device.h"
#include "console/glyph_encoder.h"
#include "console/key_decoder.h"

namespace longdiv {

class BatchDevice final : public Device {
 public:
  // Reads from inFd, prints screens to outFd and refusals to errFd.
  BatchDevice(int inFd, int outFd, int errFd);

  void Show(const Screen&) override {}
  bool KeyWaiting() override { return false; }
  Key ReadKey() override;
  bool BreakPending() override { return breakPending_; }
  void Pause(std::uint16_t) override {}
  void ToneOn(std::uint16_t) override {}
  void ToneOff() override {}
  void DropKeys() override;
  [[noreturn]] void Exit(int code) override;

  bool Unattended() const override { return true; }
  void BeginInput() override { lineUsed_ = true; }
  void Publish(const Screen& screen) override;
  void Refused(const ShortText& line, const ShortText& warning) override;

 private:
  // The keys of one input line, Enter last.
  class LineKeys final : public KeySink {
   public:
    static constexpr std::size_t kCapacity = 1024;
    void Put(Key key) override;
    void Clear() { count_ = next_ = 0; }
    bool Empty() const { return next_ == count_; }
    Key Pop() { return keys_[next_++]; }

   private:
    std::array<Key, kCapacity> keys_{};
    std::size_t count_ = 0;
    std::size_t next_ = 0;
  };

  bool LoadLine();
  bool ReadByte(unsigned char& byte);
  void Emit(std::string_view bytes);
  void EmitRow(const Screen& screen, int row, int end);
  void Encode(const ShortText& text);
  void Flush(int fd);

  int inFd_;
  int outFd_;
  int errFd_;
  GlyphTable glyphs_;
  std::array<bool, 256> itself_{};  // the glyph is the byte itself
  // Each line is decoded afresh from this one, made once at start-up.
  const KeyDecoder freshDecoder_;
  KeyDecoder decoder_;
  LineKeys keys_;
  bool lineUsed_ = true;
  bool breakPending_ = false;
  bool refused_ = false;

  std::array<unsigned char, 4096> input_{};
  std::size_t inputSize_ = 0;
  std::size_t inputNext_ = 0;
  bool inputEnded_ = false;
  std::array<unsigned char, 4096> line_{};  // the bytes of the line being read

  // Screens wait here until the program would block on input or ends, so
  // that a file of divisions costs a write per buffer, not per screen.
  // Holds the largest screen: 25 rows of 80 glyphs and a line end each.
  static constexpr std::size_t kMaxScreenBytes =
      Screen::kRows * (Screen::kColumns * GlyphTable::kMaxGlyphBytes + 1) + 1;
  std::array<char, 64 * 1024> output_{};
  std::size_t outputSize_ = 0;
};

}  // namespace longdiv
