#include "vt/key_decoder.h"

#include <algorithm>
#include <utility>

#include "console/pc_keys.h"
#include "text/code_page.h"

namespace longdiv {
namespace {

using namespace ascii;

// No key number comes near it; larger ones saturate instead of overflowing.
constexpr unsigned kParamLimit = 9999;

// What ESC with it begins: a sequence or a string, not an Alt-key.
bool BeginsSequence(unsigned char byte) {
  return byte == '[' || byte == 'O' || byte == 'P' || byte == 'X' || byte == ']' || byte == '_' ||
         byte == '^';
}

}  // namespace

KeyDecoder::KeyDecoder(const std::array<char32_t, 128>& singleByteHigh) : utf8_(false) {
  for (std::size_t i = 0; i < singleByteHigh.size(); ++i) {
    const int byte = singleByteHigh[i] == 0 ? -1 : codepage::ByteOf(singleByteHigh[i]);
    singleByteHigh_[i] = byte < 0 ? 0 : static_cast<unsigned char>(byte);
  }
}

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

// Only the shortest forms of U+0000..U+10FFFF without surrogates are taken:
// the lead byte fixes the range of the first continuation byte.
void KeyDecoder::StartUtf8(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) {
    codePoint_ = lead & 0x1Fu;
    continuationsLeft_ = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    codePoint_ = lead & 0x0Fu;
    continuationsLeft_ = 2;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    codePoint_ = lead & 0x07u;
    continuationsLeft_ = 3;
  } else {
    return;  // a continuation byte without a lead, C0, C1, F5..FF
  }
  nextMin_ = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  nextMax_ = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
}

// Another byte of a multi-byte character, or the first.
void KeyDecoder::ContinueMultibyte(unsigned char byte, KeySink& sink) {
  using Verdict = MultibyteCharset::Verdict;
  // One that follows a lead in no character of the set (a control, a blank,
  // most signs) shows the lead was broken, whatever the set would make of
  // the whole so far: only the lead is dropped.
  if (partialSize_ > 0 && (byte <= ' ' || byte == kDel || !multibyte_->MayTrail(byte))) {
    RereadAfterLead(byte, sink);
    return;
  }
  char32_t codePoint = 0;
  Verdict verdict = Verdict::kInvalid;  // longer than any character
  if (partialSize_ < partial_.size()) {
    partial_[partialSize_++] = byte;
    verdict = multibyte_->Read(std::span(partial_.data(), partialSize_), codePoint);
  }
  if (verdict == Verdict::kIncomplete) return;
  partialSize_ = 0;
  if (verdict == Verdict::kCharacter) {
    PutCodePoint(codePoint, sink);
    return;
  }
  // The set cannot tell a character it lacks from a broken one: a trail
  // goes with its lead, never typed as a piece of a character.
  dropping_ = false;
}

// What followed a broken lead is read again as if the lead had never come.
void KeyDecoder::RereadAfterLead(unsigned char byte, KeySink& sink) {
  std::array<unsigned char, 8> rest{};
  std::size_t count = 0;
  for (std::size_t i = 1; i < partialSize_; ++i) rest[count++] = partial_[i];
  rest[count++] = byte;
  partialSize_ = 0;
  dropping_ = false;
  for (std::size_t i = 0; i < count; ++i) Byte(rest[i], sink);
}

void KeyDecoder::PutCodePoint(char32_t codePoint, KeySink& sink) {
  const int byte = codepage::ByteOf(codePoint);
  if (byte >= 0) Emit(Key::Char(static_cast<unsigned char>(byte)), sink);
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

void KeyDecoder::Escape(unsigned char byte, KeySink& sink) {
  switch (byte) {
    case '[':
      StartSequence(State::kCsi);
      afterEsc_ = byte;
      return;
    case 'O':
      StartSequence(State::kSs3);
      afterEsc_ = byte;
      return;
    case 'P':  // DCS
    case 'X':  // SOS
    case ']':  // OSC
    case '_':  // APC
    case '^':  // PM
      state_ = State::kString;
      afterEsc_ = byte;
      return;
    case kEsc:
      state_ = State::kEscapeEscape;
      return;
    default:
      state_ = State::kGround;
      AltKey(byte, sink);
      return;
  }
}

// ESC and a key at once: Alt with it where the PC has a code for that, or
// else two keys typed fast, the Esc key and this one, neither of which may
// be lost.
void KeyDecoder::AltKey(unsigned char key, KeySink& sink) {
  const bool control = key < 0x20 || key == kDel;
  if (const unsigned char scan = control ? pckeys::ScanOfAltControl(key) : keyseq::ScanOfAlt(key);
      scan != 0) {
    afterCr_ = key == kCr;  // Alt with a CR LF Enter is one key too
    Emit(Key::Extended(scan), sink);
    return;
  }
  Emit(Key::Char(kEsc), sink);
  Ground(key, sink);
}

// ESC ESC: Alt-Esc, unless a sequence follows. rxvt sends Alt with a cursor
// key as ESC and the key's sequence, which may still turn out to be another
// key's: then, as before a string, the first was the Esc key.
void KeyDecoder::EscapeEscape(unsigned char byte, KeySink& sink) {
  if (BeginsSequence(byte)) {
    if (byte == '[' || byte == 'O') {
      escBefore_ = true;
    } else {
      Emit(Key::Char(kEsc), sink);
    }
    state_ = State::kEscape;
    Escape(byte, sink);
    return;
  }
  Emit(Key::Extended(pckeys::ScanOfAltControl(kEsc)), sink);
  state_ = State::kGround;
  Ground(byte, sink);
}

// The sequence after an ESC turned out to be no cursor or edit key: that
// ESC was the Esc key, which comes first.
void KeyDecoder::PutEscBefore(KeySink& sink) {
  if (std::exchange(escBefore_, false)) Emit(Key::Char(kEsc), sink);
}

void KeyDecoder::StartSequence(State state) {
  state_ = state;
  params_ = {};
  paramCount_ = 0;
  sequenceStarted_ = false;
  sequenceForeign_ = false;
}

// The tail of a sequence that the timeout cut off: swallowed as the whole
// one would be, not typed into the line. Its key is lost (or came as Esc).
bool KeyDecoder::ContinueLate(State late, unsigned char byte, KeySink& sink) {
  if (late == State::kEscape) {
    if (byte != '[' && byte != 'O') return false;
    StartSequence(byte == '[' ? State::kCsi : State::kSs3);
    sequenceForeign_ = true;
    return true;
  }
  // Only parameter, intermediate and final bytes go on with a sequence.
  if (byte < 0x20 || byte >= kDel) return false;
  state_ = late;
  sequenceForeign_ = true;
  Sequence(byte, sink);
  return true;
}

void KeyDecoder::Sequence(unsigned char byte, KeySink& sink) {
  if (byte == kEsc) {
    PutEscBefore(sink);
    state_ = State::kEscape;
    return;
  }
  if (byte == kCan || byte == kSub) {
    PutEscBefore(sink);
    state_ = State::kGround;
    return;
  }
  if (byte < 0x20 || byte == kDel) return;
  if (byte >= 0x80) {
    // Terminals send only ASCII in a sequence: this is typed text.
    PutEscBefore(sink);
    state_ = State::kGround;
    dropping_ = false;
    Ground(byte, sink);
    return;
  }
  const bool first = !std::exchange(sequenceStarted_, true);
  if (state_ == State::kLinuxFunction) {
    state_ = State::kGround;
    PutEscBefore(sink);
    if (const unsigned char scan = keyseq::ScanOfLinuxFunction(byte);
        scan != 0 && !sequenceForeign_) {
      Emit(Key::Extended(scan), sink);
    }
    return;
  }
  if (byte >= 0x40) {
    if (first && byte == '[' && state_ == State::kCsi) {
      state_ = State::kLinuxFunction;
      return;
    }
    FinishSequence(byte, sink);
    return;
  }
  if (byte >= '0' && byte <= '9') {
    if (paramCount_ == 0) paramCount_ = 1;
    if (paramCount_ <= params_.size()) {
      std::uint16_t& param = params_[paramCount_ - 1u];
      param = static_cast<std::uint16_t>(std::min(param * 10u + (byte - '0'), kParamLimit));
    }
  } else if (byte == ';') {
    if (paramCount_ == 0) paramCount_ = 1;
    if (paramCount_ <= params_.size()) ++paramCount_;
  } else {
    // Sub-parameters, private markers, intermediates: not a key we know.
    sequenceForeign_ = true;
  }
}

void KeyDecoder::FinishSequence(unsigned char finalByte, KeySink& sink) {
  const State kind = state_;
  state_ = State::kGround;
  unsigned char scan = 0;
  if (!sequenceForeign_ && paramCount_ <= params_.size()) {
    if (kind == State::kCsi && finalByte == 'M' && paramCount_ == 0) {
      state_ = State::kMouse;  // button, column, row follow as raw bytes
      mouseBytesLeft_ = 3;
    } else {
      const std::span<const std::uint16_t> params(params_.data(), paramCount_);
      scan = kind == State::kCsi ? keyseq::ScanOfCsi(finalByte, params)
                                 : keyseq::ScanOfSs3(finalByte, params);
    }
  }
  // ESC before a cursor or edit key: that key with Alt, as one key.
  if (const unsigned char alt = pckeys::AltOfCursorKey(scan); alt != 0 && escBefore_) {
    escBefore_ = false;
    scan = alt;
  }
  PutEscBefore(sink);
  if (scan != 0) Emit(Key::Extended(scan), sink);
}

void KeyDecoder::String(unsigned char byte, KeySink& sink) {
  if (state_ == State::kStringEscape) {
    if (byte == '\\') {
      state_ = State::kGround;  // ST
      return;
    }
    // Any other ESC ends the string and starts a new sequence.
    state_ = State::kEscape;
    if (byte != kEsc) Escape(byte, sink);
    return;
  }
  if (byte == kBel || byte == kCan || byte == kSub) {
    state_ = State::kGround;
  } else if (byte == kEsc) {
    state_ = State::kStringEscape;
  }
}

}  // namespace longdiv
