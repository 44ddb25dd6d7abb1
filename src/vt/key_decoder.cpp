#include "vt/key_decoder.h"

#include <utility>

#include "console/pc_keys.h"

namespace longdiv {

using namespace ascii;

void KeyDecoder::Feed(std::span<const unsigned char> bytes, std::uint64_t nowMs, KeySink& sink) {
  Tick(nowMs, sink);
  if (nowMs < heldSinceMs_ || nowMs - heldSinceMs_ >= kLateTailMs) late_ = State::kGround;
  for (const unsigned char byte : bytes) {
    Byte(byte, sink);
    if (!Holding()) dropping_ = false;  // what was dropped ended without a key
  }
  if (!bytes.empty()) heldSinceMs_ = nowMs;
}

void KeyDecoder::Tick(std::uint64_t nowMs, KeySink& sink) {
  const std::optional<std::uint64_t> due = Deadline();
  if (!due || nowMs < *due) return;
  if (state_ == State::kGround) {
    continuationsLeft_ = 0;  // the rest of a character never came
    partialSize_ = 0;
    dropping_ = false;
    return;
  }
  // Nothing followed: an ESC was the Esc key, two Alt-Esc, ESC and the
  // first byte of a sequence Alt with that key; anything longer was cut off.
  if (state_ == State::kEscape) Emit(Key::Char(kEsc), sink);
  if (state_ == State::kEscapeEscape) {
    Emit(Key::Extended(pckeys::ScanOfAltControl(kEsc)), sink);
    state_ = State::kEscape;  // what may follow late is what may follow an Esc
  }
  PutEscBefore(sink);
  if (afterEsc_ != 0) AltKey(std::exchange(afterEsc_, 0), sink);
  const bool keySequence = state_ == State::kEscape || state_ == State::kCsi ||
                           state_ == State::kSs3 || state_ == State::kLinuxFunction;
  late_ = keySequence ? state_ : State::kGround;
  state_ = State::kGround;
  dropping_ = false;
}

std::optional<std::uint64_t> KeyDecoder::Deadline() const {
  if (state_ != State::kGround) return heldSinceMs_ + kEscTimeoutMs;
  if (continuationsLeft_ > 0 || partialSize_ > 0) return heldSinceMs_ + kSplitCharacterMs;
  return std::nullopt;
}

bool KeyDecoder::Holding() const {
  return state_ != State::kGround || continuationsLeft_ > 0 || partialSize_ > 0;
}

// What an ESC before a sequence may still turn out to be, the Esc key, goes
// with the rest: one key dropped, not half of two.
void KeyDecoder::DropStarted() {
  dropping_ = Holding();
  escBefore_ = false;
}

void KeyDecoder::Emit(Key key, KeySink& sink) {
  // A break is never part of another key, whatever was held.
  if (dropping_ && key.kind != Key::Kind::Break) {
    dropping_ = false;
    return;
  }
  sink.Put(key);
}

void KeyDecoder::Byte(unsigned char byte, KeySink& sink) {
  // Enter comes as CR, LF or CR LF; the pair is one key.
  const bool afterCr = std::exchange(afterCr_, false);
  afterEsc_ = 0;
  // Ctrl-C is Ctrl-Break even amid a key that is arriving, which goes on.
  if (byte == kCtrlC && state_ != State::kGround && state_ != State::kMouse) {
    Emit(Key::Break(), sink);
    return;
  }
  switch (state_) {
    case State::kGround:
      if (late_ != State::kGround &&
          ContinueLate(std::exchange(late_, State::kGround), byte, sink)) {
        return;
      }
      if (!(afterCr && byte == kLf)) Ground(byte, sink);
      return;
    case State::kEscape:
      Escape(byte, sink);
      return;
    case State::kEscapeEscape:
      EscapeEscape(byte, sink);
      return;
    case State::kCsi:
    case State::kSs3:
    case State::kLinuxFunction:
      Sequence(byte, sink);
      return;
    case State::kMouse:
      if (--mouseBytesLeft_ == 0) state_ = State::kGround;
      return;
    case State::kString:
    case State::kStringEscape:
      String(byte, sink);
      return;
  }
}

void KeyDecoder::Ground(unsigned char byte, KeySink& sink) {
  if (continuationsLeft_ > 0) {
    if (byte >= nextMin_ && byte <= nextMax_) {
      codePoint_ = (codePoint_ << 6) | (byte & 0x3Fu);
      nextMin_ = 0x80;
      nextMax_ = 0xBF;
      if (--continuationsLeft_ == 0) PutCodePoint(codePoint_, sink);
      return;
    }
    // A broken character is dropped; this byte may well begin the next one.
    continuationsLeft_ = 0;
    dropping_ = false;
  }
  if (multibyte_ != nullptr && (partialSize_ > 0 || byte >= 0x80)) {
    ContinueMultibyte(byte, sink);  // a lead, a trail, or what follows a broken lead
    return;
  }
  if (byte >= 0x80) {
    if (utf8_) {
      StartUtf8(byte);
    } else if (const unsigned char mapped = singleByteHigh_[byte - 0x80u]; mapped != 0) {
      Emit(Key::Char(mapped), sink);
    }
    return;
  }
  if (byte < 0x20 || byte == kDel) {
    Control(byte, sink);
    return;
  }
  Emit(Key::Char(byte), sink);
}

void KeyDecoder::Control(unsigned char byte, KeySink& sink) {
  switch (byte) {
    case kNul:
      Emit(Key::Extended(scan::kCtrlSpace), sink);
      return;
    case kCtrlC:
      Emit(Key::Break(), sink);
      return;
    case kBackspace:
    case kDel:
      Emit(Key::Char(kBackspace), sink);
      return;
    case kCr:
      afterCr_ = true;
      Emit(Key::Char(kCr), sink);
      return;
    case kLf:
      Emit(Key::Char(kCr), sink);
      return;
    case kEsc:
      state_ = State::kEscape;
      return;
    default:
      Emit(Key::Char(byte), sink);  // the line editor decides
      return;
  }
}

}  // namespace longdiv
