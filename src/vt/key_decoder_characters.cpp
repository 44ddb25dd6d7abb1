// The characters in the input: UTF-8, a single-byte set through its table,
// or another multi-byte set asked a character at a time.
#include "text/code_page.h"
#include "vt/key_decoder.h"

namespace longdiv {

using namespace ascii;

KeyDecoder::KeyDecoder(const std::array<char32_t, 128>& singleByteHigh) : utf8_(false) {
  for (std::size_t i = 0; i < singleByteHigh.size(); ++i) {
    const int byte = singleByteHigh[i] == 0 ? -1 : codepage::ByteOf(singleByteHigh[i]);
    singleByteHigh_[i] = byte < 0 ? 0 : static_cast<unsigned char>(byte);
  }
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

}  // namespace longdiv
