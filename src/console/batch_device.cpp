#include "console/batch_device.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace longdiv {
namespace {

// Bytes of one line that are decoded at most; a typed line holds 126
// characters anyway.
constexpr std::size_t kMaxLineBytes = 4096;

KeyDecoder DecoderForLocale() {
  const InputCharset charset = InputCharset::ForLocale();
  return charset.utf8 ? KeyDecoder() : KeyDecoder(charset.high);
}

}  // namespace

void BatchDevice::LineKeys::Put(Key key) {
  if (count_ < kCapacity) keys_[count_++] = key;
}

BatchDevice::BatchDevice(int inFd, int outFd, int errFd)
    : inFd_(inFd),
      outFd_(outFd),
      errFd_(errFd),
      glyphs_(GlyphTable::ForLocale()),
      decoder_(DecoderForLocale()) {}

bool BatchDevice::ReadByte(unsigned char& byte) {
  while (inputNext_ == inputSize_) {
    if (inputEnded_) return false;
    const ssize_t got = read(inFd_, input_.data(), input_.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      inputEnded_ = true;
      return false;
    }
    inputSize_ = static_cast<std::size_t>(got);
    inputNext_ = 0;
  }
  byte = input_[inputNext_++];
  return true;
}

// Decodes the next line (LF or CR LF; a last line without LF counts) into
// keys, Enter last. False at the end of input.
bool BatchDevice::LoadLine() {
  keys_.Clear();
  std::array<unsigned char, kMaxLineBytes> line{};
  std::size_t size = 0;
  unsigned char byte = 0;
  bool any = false;
  while (ReadByte(byte)) {
    any = true;
    if (byte == '\n') break;
    if (size < line.size()) line[size++] = byte;
  }
  if (!any) return false;
  if (size > 0 && line[size - 1] == '\r') --size;
  // Each line is typed afresh: nothing of an earlier line is held back.
  decoder_ = DecoderForLocale();
  decoder_.Feed(std::span<const unsigned char>(line.data(), size), 0, keys_);
  decoder_.Tick(KeyDecoder::kEscTimeoutMs, keys_);
  keys_.Put(Key::Char(ascii::kCr));
  return true;
}

Key BatchDevice::ReadKey() {
  if (breakPending_) return Key::Break();
  if (lineUsed_) {
    lineUsed_ = false;
    if (!LoadLine()) Exit(0);
  }
  // A line's keys end with its Enter; an input that asks for more gets Enter again.
  const Key key = keys_.Empty() ? Key::Char(ascii::kCr) : keys_.Pop();
  if (key.kind == Key::Kind::Break) breakPending_ = true;
  return key;
}

void BatchDevice::DropKeys() {
  keys_.Clear();
  breakPending_ = false;
}

void BatchDevice::Emit(std::string_view bytes) {
  if (outputSize_ + bytes.size() > output_.size()) return;
  bytes.copy(output_.data() + outputSize_, bytes.size());
  outputSize_ += bytes.size();
}

// Glyphs only, so that nothing typed can reach a terminal as a control sequence.
void BatchDevice::Encode(const ShortText& text) {
  for (int i = 1; i <= text.Length(); ++i) Emit(glyphs_[text.At(i)]);
}

void BatchDevice::Flush(int fd) {
  std::size_t sent = 0;
  while (sent < outputSize_) {
    const ssize_t n = write(fd, output_.data() + sent, outputSize_ - sent);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    sent += static_cast<std::size_t>(n);
  }
  outputSize_ = 0;
}

// Rows 1 to the last that is not blank, trailing blanks cut, then an empty line.
void BatchDevice::Publish(const Screen& screen) {
  int lastRow = 0;
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int column = 1; column <= Screen::kColumns; ++column) {
      if (screen.At(column, row).ch != ' ') lastRow = row;
    }
  }
  for (int row = 1; row <= lastRow; ++row) {
    ShortText text;
    for (int column = 1; column <= Screen::kColumns; ++column) {
      Append(text, screen.At(column, row).ch);
    }
    while (text.length > 0 && text.At(text.length) == ' ') --text.length;
    Encode(text);
    Emit("\n");
  }
  Emit("\n");
  Flush(outFd_);
}

void BatchDevice::Refused(const ShortText& line, const ShortText& warning) {
  refused_ = true;
  if (warning.Empty()) return;
  Encode(line);
  Emit(": ");
  Encode(warning);
  Emit("\n");
  Flush(errFd_);
}

void BatchDevice::Exit(int code) {
  Flush(outFd_);
  std::exit(code == 0 && refused_ ? 1 : code);
}

}  // namespace longdiv
