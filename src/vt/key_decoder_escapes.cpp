// What begins with ESC: Esc itself, Alt keys, the cursor and function keys'
// sequences, and the strings that are swallowed whole.
#include <algorithm>
#include <utility>

#include "console/pc_keys.h"
#include "vt/key_decoder.h"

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
