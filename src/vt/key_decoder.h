// Terminal input bytes in, keys out. Pure: the caller supplies the time, so a
// lone Esc (no further byte within 50 ms) can be told from an escape sequence.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "console/key.h"
#include "vt/key_sequences.h"

namespace longdiv {

class KeySink {
 public:
  virtual void Put(Key key) = 0;

 protected:
  ~KeySink() = default;
};

// What the bytes of a multi-byte character set other than UTF-8 stand for,
// asked a character at a time; the platform supplies it.
class MultibyteCharset {
 public:
  enum class Verdict : std::uint8_t { kIncomplete, kInvalid, kCharacter };
  // The bytes of one character so far: the beginning of one, one whole
  // (its code point in codePoint), or neither.
  virtual Verdict Read(std::span<const unsigned char> bytes, char32_t& codePoint) = 0;
  // Whether the byte follows a lead byte in any character of the set.
  virtual bool MayTrail(unsigned char byte) = 0;

 protected:
  ~MultibyteCharset() = default;
};

class KeyDecoder {
 public:
  static constexpr std::uint64_t kEscTimeoutMs = 50;
  // A sequence cut off by the timeout may still trickle in over a slow link:
  // what continues it within this time of its last byte is swallowed too.
  static constexpr std::uint64_t kLateTailMs = 500;
  // A character's bytes come in one write, so a split one is whole well
  // within this; a broken one must not hold up a wait for ever.
  static constexpr std::uint64_t kSplitCharacterMs = 500;

  // UTF-8 input by default; for a single-byte locale, the code point of each
  // input byte 0x80..0xFF (0 where the byte stands for nothing).
  KeyDecoder() = default;
  explicit KeyDecoder(const std::array<char32_t, 128>& singleByteHigh);
  // For a multi-byte set other than UTF-8, which must outlive the decoder
  // and its copies. A character comes whole or not at all.
  explicit KeyDecoder(MultibyteCharset& charset) : utf8_(false), multibyte_(&charset) {}

  // Bytes that arrived at nowMs (a monotonic clock).
  void Feed(std::span<const unsigned char> bytes, std::uint64_t nowMs, KeySink& sink);
  // No byte has arrived up to nowMs: settles a lone Esc or drops an
  // unfinished sequence once the timeout has passed.
  void Tick(std::uint64_t nowMs, KeySink& sink);
  // When Tick is due, while something is held back.
  std::optional<std::uint64_t> Deadline() const;
  // A key has begun to arrive (an ESC, part of a sequence or of a character)
  // and is not being dropped.
  bool KeyStarted() const { return Holding() && !dropping_; }
  // The key that has begun to arrive is thrown away, with the bytes of it
  // still to come; what follows it is decoded as usual.
  void DropStarted();

 private:
  enum class State : std::uint8_t {
    kGround,
    kEscape,         // ESC seen: a lone Esc, an Alt-key or a sequence
    kEscapeEscape,   // ESC ESC: Alt-Esc, or ESC before a key's sequence
    kCsi,            // ESC [
    kSs3,            // ESC O
    kLinuxFunction,  // ESC [ [
    kMouse,          // ESC [ M and three raw bytes
    kString,         // OSC, DCS, APC, PM, SOS up to BEL or ST
    kStringEscape,   // ESC inside a string: ST or a new sequence
  };

  bool Holding() const;
  void Emit(Key key, KeySink& sink);
  void Byte(unsigned char byte, KeySink& sink);
  void Ground(unsigned char byte, KeySink& sink);
  void Control(unsigned char byte, KeySink& sink);
  void StartUtf8(unsigned char lead);
  void ContinueMultibyte(unsigned char byte, KeySink& sink);
  void RereadAfterLead(unsigned char byte, KeySink& sink);
  void Escape(unsigned char byte, KeySink& sink);
  void AltKey(unsigned char key, KeySink& sink);
  void EscapeEscape(unsigned char byte, KeySink& sink);
  void PutEscBefore(KeySink& sink);
  void Sequence(unsigned char byte, KeySink& sink);
  void FinishSequence(unsigned char finalByte, KeySink& sink);
  void String(unsigned char byte, KeySink& sink);
  void StartSequence(State state);
  bool ContinueLate(State late, unsigned char byte, KeySink& sink);
  void PutCodePoint(char32_t codePoint, KeySink& sink);

  State state_ = State::kGround;
  std::uint64_t heldSinceMs_ = 0;  // time of the last byte of what is held
  bool afterCr_ = false;
  // What timed out last (kEscape: a settled Esc), while its tail may follow.
  State late_ = State::kGround;
  // ESC and a byte that begins a sequence or string ([, O, P, X, ], _, ^)
  // with nothing after it yet: Alt with that key, or Esc and it, unless
  // more follows within the timeout.
  unsigned char afterEsc_ = 0;
  // An ESC came before the sequence in progress: its key is one with Alt,
  // or else the Esc key came first.
  bool escBefore_ = false;
  bool dropping_ = false;  // the key being held goes nowhere

  // A single-byte locale: the code page 852 byte of each input byte 0x80..0xFF.
  bool utf8_ = true;
  std::array<unsigned char, 128> singleByteHigh_{};  // 0: stands for nothing
  // Another multi-byte set: the bytes so far of a character in progress.
  MultibyteCharset* multibyte_ = nullptr;
  std::array<unsigned char, 8> partial_{};
  std::uint8_t partialSize_ = 0;

  // A UTF-8 character in progress and the range its next byte must fall in.
  char32_t codePoint_ = 0;
  std::uint8_t continuationsLeft_ = 0;
  unsigned char nextMin_ = 0x80;
  unsigned char nextMax_ = 0xBF;

  // The sequence in progress. More parameters than fit only count.
  std::array<std::uint16_t, keyseq::kMaxParams> params_{};
  std::uint8_t paramCount_ = 0;
  bool sequenceStarted_ = false;
  bool sequenceForeign_ = false;  // private marker, sub-parameter, intermediate
  std::uint8_t mouseBytesLeft_ = 0;
};

}  // namespace longdiv
