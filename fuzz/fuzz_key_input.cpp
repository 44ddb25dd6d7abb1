// Random bytes, split at random and spread over time, through the key decoder
// into the line editor, as UTF-8 and as GB18030 and Big5: nothing undefined,
// the line never over 126 characters, never a control byte in it, and
// nothing held once time passes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "console/line_editor.h"
#include "posix/locale_charset.h"
#include "vt/key_decoder.h"

namespace {

class EditorSink final : public longdiv::KeySink {
 public:
  void Put(longdiv::Key key) override {
    const longdiv::LineEditor::Echo echo = editor.Feed(key);
    if (echo.count < 0 || echo.count > static_cast<int>(echo.bytes.size())) std::abort();
    const longdiv::ShortText line = editor.Line();
    if (line.Length() > longdiv::LineEditor::kMaxLength) std::abort();
    for (int i = 1; i <= line.Length(); ++i) {
      if (line.At(i) < 32) std::abort();
    }
    if (echo.done) editor.Begin();
  }
  longdiv::LineEditor editor;
};

void Decode(longdiv::KeyDecoder decoder, const std::uint8_t* data, std::size_t size) {
  EditorSink sink;
  std::uint64_t now = 0;
  // Each chunk: a length byte, a gap byte (ms), then the bytes.
  std::size_t i = 0;
  while (i + 2 <= size) {
    const std::size_t length = data[i] % 32;
    now += data[i + 1] % 80;
    i += 2;
    const std::size_t taken = length < size - i ? length : size - i;
    decoder.Feed(std::span<const unsigned char>(data + i, taken), now, sink);
    i += taken;
  }
  now += longdiv::KeyDecoder::kSplitCharacterMs;
  decoder.Tick(now, sink);
  if (decoder.Deadline().has_value()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static longdiv::IconvCharset gb18030("GB18030");
  static longdiv::IconvCharset big5("BIG5");
  Decode(longdiv::KeyDecoder(), data, size);
  Decode(longdiv::KeyDecoder(gb18030), data, size);
  Decode(longdiv::KeyDecoder(big5), data, size);
  return 0;
}
