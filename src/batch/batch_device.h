// The device for batch use, when standard input or output is not a terminal:
// each input line is what the user types at the next input, and every
// finished division's screen is printed as plain text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cli/byte_stream.h"
#include "console/device.h"
#include "steps/last_division.h"
#include "text/bounded_buffer.h"
#include "text/glyph_table.h"
#include "vt/key_decoder.h"

namespace longdiv {

class BatchDevice final : public Device {
 public:
  // How the program ends: std::exit for the program, a throw for a test.
  // It must not return.
  using Leave = void (*)(int code);

  // Reads lines from in, prints screens to out and refusals to err, in the
  // character set of glyphs; decoder reads what the lines' bytes stand for.
  BatchDevice(ByteStream& in, ByteStream& out, ByteStream& err, const GlyphTable& glyphs,
              const KeyDecoder& decoder, Leave leave);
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

  // From now on each division's screen is followed by its steps in words.
  void TellSteps() {
    tellSteps_ = true;
    steps::NewDivisionSince(toldDivision_);  // one worked before is not told
  }
  // The terminal the lines are typed at shows a Ctrl-C where its cursor
  // stands, behind what was typed on that line (`17^C`).
  void BreakEchoed() { breakEchoed_ = true; }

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
  void FillKeys();
  void DecodeLine(unsigned char first);
  void CloseLine();
  bool ReadByte(unsigned char& byte);
  bool InputLeft();
  bool LineTaken();
  void ReportSkippedInput(std::uint64_t line, const ShortText& why);
  [[noreturn]] void End(int code);
  void Emit(std::string_view bytes);
  void EmitRow(const Screen& screen, int row, int end);
  void EmitSteps();
  void Encode(const ShortText& text);
  void Flush(ByteStream& stream);
  [[noreturn]] void Fail(const ByteStream& stream);

  ByteStream& in_;
  ByteStream& out_;
  ByteStream& err_;
  const GlyphTable& glyphs_;
  Leave leave_;
  std::array<bool, 256> itself_{};  // the glyph is the byte itself
  // Each line is decoded afresh from this one, made once at start-up.
  const KeyDecoder freshDecoder_;
  KeyDecoder decoder_;
  LineKeys keys_;
  bool lineUsed_ = true;
  bool breakPending_ = false;
  bool breakTaken_ = false;  // the program has the Ctrl-Break of a line
  bool breakEchoed_ = false;
  bool refused_ = false;
  bool tellSteps_ = false;
  std::uint32_t toldDivision_ = 0;  // the number of the division whose steps went out last

  // Left unset, as the output's buffer is: each byte read was written
  // first, and zeroing them would cost every run the pages and the time.
  std::array<unsigned char, 4096> input_;
  std::size_t inputSize_ = 0;
  std::size_t inputNext_ = 0;
  bool inputEnded_ = false;
  // After the empty line that ends the run: only what is there already is
  // read, up to a bound, so that looking for input left never waits.
  bool looking_ = false;
  std::uint64_t lookedAt_ = 0;
  bool afterCr_ = false;          // the last byte read was a CR
  bool lineOpen_ = false;         // bytes of the line are still unread
  std::uint64_t lineNumber_ = 0;  // of the line last loaded, from 1
  // The bytes of the line being read, a piece at a time: fewer than the
  // keys' room, which a byte fills with at most one key (two after an Esc
  // held back from the piece before).
  std::array<unsigned char, 512> line_;

  // Screens wait here until the program would block on input or ends, so
  // that a file of divisions costs a write per buffer, not per screen.
  // Holds the largest screen: 25 rows of 80 glyphs and a line end each.
  static constexpr std::size_t kMaxScreenBytes =
      Screen::kRows * (Screen::kColumns * GlyphTable::kMaxGlyphBytes + 1) + 1;
  BoundedBuffer<64 * 1024> output_;
};

}  // namespace longdiv
