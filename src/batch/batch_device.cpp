#include "batch/batch_device.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "cli/stream_failure.h"
#include "console/line_editor.h"
#include "text/code_page.h"

namespace longdiv {
namespace {

constexpr ShortText kSkippedHead = codepage::Text("longdiv: ");
constexpr ShortText kAfterEmptyLine = codepage::Text(". sor: üres sor, a további bemenet kimaradt");
constexpr ShortText kAfterBreak = codepage::Text(". sor: Ctrl-C, a további bemenet kimaradt");
constexpr int kNotEveryLineExit = 1;
// How much after the empty line is looked at: a pipe that never runs dry
// (`yes ''`) must not keep the program from ending.
constexpr std::uint64_t kMostLookedAt = std::uint64_t{16} << 20;

}  // namespace

void BatchDevice::LineKeys::Put(Key key) {
  if (count_ < kCapacity) keys_[count_++] = key;
}

BatchDevice::BatchDevice(ByteStream& in, ByteStream& out, ByteStream& err, const GlyphTable& glyphs,
                         const KeyDecoder& decoder, Leave leave)
    : in_(in),
      out_(out),
      err_(err),
      glyphs_(glyphs),
      leave_(leave),
      freshDecoder_(decoder),
      decoder_(decoder) {
  for (std::size_t b = 0; b < itself_.size(); ++b) {
    const std::string_view glyph = glyphs_[static_cast<unsigned char>(b)];
    itself_[b] = glyph.size() == 1 && static_cast<unsigned char>(glyph[0]) == b;
  }
}

bool BatchDevice::ReadByte(unsigned char& byte) {
  while (inputNext_ == inputSize_) {
    if (inputEnded_) return false;
    // Whoever feeds us line by line sees the screens so far first.
    Flush(out_);
    const std::ptrdiff_t got = looking_ ? in_.ReadReady(input_) : in_.ReadSome(input_);
    if (got < 0) Fail(in_);
    lookedAt_ += looking_ ? static_cast<std::uint64_t>(got) : 0;
    if (got == 0 || lookedAt_ > kMostLookedAt) {
      inputEnded_ = true;
      return false;
    }
    inputSize_ = static_cast<std::size_t>(got);
    inputNext_ = 0;
  }
  byte = input_[inputNext_++];
  return true;
}

// Starts the next line (LF, CR LF or a lone CR; a last line without any
// counts), skipping what an input left unread of the line before. False at
// the end of input.
bool BatchDevice::LoadLine() {
  while (lineOpen_) FillKeys();
  keys_.Clear();
  unsigned char byte = 0;
  for (;;) {
    if (!ReadByte(byte)) return false;
    // The LF of a CR LF: the CR has ended the line already. Looking for it
    // only now never holds a line back until more input comes.
    const bool lfAfterCr = afterCr_ && byte == '\n';
    afterCr_ = false;
    if (!lfAfterCr) break;
  }
  ++lineNumber_;
  // Each line is typed afresh: nothing of an earlier line is held back.
  decoder_ = freshDecoder_;
  lineOpen_ = true;
  DecodeLine(byte);
  return true;
}

// The keys of the open line's next bytes, Enter last once it ends. A piece
// at a time, so that no number of keys that a line ignores pushes the
// rest of it out of the buffer.
void BatchDevice::FillKeys() {
  unsigned char byte = 0;
  if (!ReadByte(byte)) {
    CloseLine();
    return;
  }
  DecodeLine(byte);
}

void BatchDevice::DecodeLine(unsigned char first) {
  keys_.Clear();
  std::size_t size = 0;
  unsigned char byte = first;
  for (;;) {
    afterCr_ = byte == '\r';
    if (byte == '\n' || byte == '\r') {
      lineOpen_ = false;
      break;
    }
    line_[size++] = byte;
    if (size == line_.size()) break;
    if (!ReadByte(byte)) {
      lineOpen_ = false;
      break;
    }
  }
  decoder_.Feed(std::span<const unsigned char>(line_.data(), size), 0, keys_);
  if (!lineOpen_) CloseLine();
}

void BatchDevice::CloseLine() {
  lineOpen_ = false;
  decoder_.Tick(KeyDecoder::kEscTimeoutMs, keys_);
  keys_.Put(Key::Char(ascii::kCr));
}

Key BatchDevice::ReadKey() {
  if (breakPending_) return Key::Break();
  if (lineUsed_) {
    lineUsed_ = false;
    if (!LoadLine()) Exit(0);
  }
  while (keys_.Empty() && lineOpen_) FillKeys();
  // A line's keys end with its Enter; an input that asks for more gets Enter again.
  const Key key = keys_.Empty() ? Key::Char(ascii::kCr) : keys_.Pop();
  if (key.kind == Key::Kind::Break) breakPending_ = breakTaken_ = true;
  return key;
}

void BatchDevice::DropKeys() {
  keys_.Clear();
  breakPending_ = false;
}

void BatchDevice::Emit(std::string_view bytes) { output_.Append(bytes); }

// Glyphs only, so that nothing typed can reach a terminal as a control sequence.
void BatchDevice::Encode(const ShortText& text) { AppendGlyphs(output_, glyphs_, text.View()); }

void BatchDevice::Flush(ByteStream& stream) {
  if (!stream.WriteAll(output_.View())) Fail(stream);
  output_.Clear();
}

void BatchDevice::Fail(const ByteStream& stream) {
  ReportStreamFailure(stream, err_, glyphs_);
  End(kStreamFailureExit);
}

void BatchDevice::End(int code) {
  leave_(code);
  std::abort();  // a way out that returned
}

// Rows 1 to the last that is not blank, trailing blanks cut, then an empty line.
void BatchDevice::Publish(const Screen& screen) {
  // Room for the largest screen, and for the last glyph's padding.
  if (output_.Room() < kMaxScreenBytes + GlyphTable::kMaxGlyphBytes) Flush(out_);
  // Every row goes out; the blank ones after the last with text are taken back.
  std::size_t kept = output_.Size();
  for (int row = 1; row <= Screen::kRows; ++row) {
    int end = screen.RowEnd(row);
    while (end >= screen.RowBegin(row) && screen.At(end, row).ch == ' ') --end;
    if (end < screen.RowBegin(row)) end = 0;
    EmitRow(screen, row, end);
    if (end > 0) kept = output_.Size();
  }
  output_.Truncate(kept);
  Emit("\n");
  if (tellSteps_ && steps::NewDivisionSince(toldDivision_)) EmitSteps();
}

// Numbered lines, one a sentence, then an empty line; told once only.
void BatchDevice::EmitSteps() {
  const std::vector<steps::Sentence> told = steps::TellLastDivision().sentences;
  if (told.empty()) return;
  int number = 0;
  for (const steps::Sentence& sentence : told) {
    const std::string prefix = std::to_string(++number) + ". ";
    // The line and the empty one after the last.
    const std::size_t most = prefix.size() + sentence.text.size() * GlyphTable::kMaxGlyphBytes + 2;
    if (output_.Room() < most) Flush(out_);
    Emit(prefix);
    AppendGlyphs(output_, glyphs_, sentence.text);
    Emit("\n");
  }
  Emit("\n");
}

// The glyphs of columns 1..end and a line end; Publish made room for them.
void BatchDevice::EmitRow(const Screen& screen, int row, int end) {
  char* const start = output_.Tail();
  char* out = start;
  if (end == 0) {
    *out = '\n';
    output_.Commit(1);
    return;
  }
  // Left of what was written all are spaces: a staircase row is mostly those.
  // Publish cut the blanks after it, so something is written up to end.
  int begin = screen.RowBegin(row);
  if (itself_[' ']) {
    // Eight at a time, past the end too: the glyphs overwrite the surplus.
    for (int i = 0; i < begin - 1; i += 8) std::memcpy(out + i, "        ", 8);
    out += begin - 1;
  } else {
    begin = 1;
  }
  const Cell* cells = &screen.At(begin, row);
  const int count = end - begin + 1;
  // Digits and ASCII letters stand for themselves: byte for byte, with no
  // glyph size to wait for before the next store.
  bool plain = true;
  for (int i = 0; i < count; ++i) {
    plain = plain && itself_[cells[i].ch];
    out[i] = static_cast<char>(cells[i].ch);
  }
  if (plain) {
    out += count;
  } else {
    for (int i = 0; i < count; ++i) {
      std::memcpy(out, glyphs_.Padded(cells[i].ch), GlyphTable::kMaxGlyphBytes);
      out += glyphs_[cells[i].ch].size();
    }
  }
  *out++ = '\n';
  output_.Commit(static_cast<std::size_t>(out - start));
}

void BatchDevice::Refused(const ShortText& line, const ShortText& warning) {
  refused_ = true;
  if (warning.Empty()) return;
  Flush(out_);  // the screens before it come first
  Encode(line);
  Emit(": ");
  Encode(warning);
  Emit("\n");
  Flush(err_);
}

// After the empty line that ends the run, is there a line that the prompt
// would have taken? Only what is there already is looked at: waiting for
// more could wait for ever on a pipe or a terminal.
bool BatchDevice::InputLeft() {
  looking_ = true;
  inputEnded_ = false;
  while (LoadLine()) {
    if (LineTaken()) return true;
  }
  // Past the bound the rest is not known to be empty.
  return lookedAt_ > kMostLookedAt;
}

// The open line is more than an empty line at the prompt: what the line
// editor makes of its keys is not empty, or it holds a Ctrl-Break.
bool BatchDevice::LineTaken() {
  LineEditor editor;
  for (;;) {
    while (keys_.Empty() && lineOpen_) FillKeys();
    if (keys_.Empty()) return false;
    const Key key = keys_.Pop();
    if (key.kind == Key::Kind::Break) return true;
    if (editor.Feed(key).done) return !editor.Line().Empty();
  }
}

void BatchDevice::ReportSkippedInput(std::uint64_t line, const ShortText& why) {
  Encode(kSkippedHead);
  Emit(std::to_string(line));
  Encode(why);
  Emit("\n");
  Flush(err_);
}

// Exit 0 comes from the empty line that ends the run, or from the end of
// input; 255 from a Ctrl-Break in a line.
void BatchDevice::Exit(int code) {
  Flush(out_);
  if (breakTaken_) {
    // Nothing says whether the echo's line is empty: a line end too many
    // leaves an empty line, one too few glues the report to the ^C.
    if (breakEchoed_) Emit("\n");
    ReportSkippedInput(lineNumber_, kAfterBreak);
  }
  const std::uint64_t emptyLine = lineNumber_;
  // At the end of input nothing is left to look at.
  if (code == 0 && !inputEnded_ && InputLeft()) {
    ReportSkippedInput(emptyLine, kAfterEmptyLine);
    code = kNotEveryLineExit;
  }
  End(code == 0 && refused_ ? kNotEveryLineExit : code);
}

}  // namespace longdiv
