#include "cli/stream_failure.h"

#include "text/bounded_buffer.h"

namespace longdiv {

void ReportStreamFailure(const ByteStream& failed, ByteStream& err, const GlyphTable& glyphs) {
  BoundedBuffer<1024> line;
  line.Append("longdiv: ");
  AppendGlyphs(line, glyphs, failed.Name().View());
  line.Append(": ");
  // The system's own text, but no control byte of it reaches a terminal.
  for (const char c : failed.FailureReason()) {
    const auto byte = static_cast<unsigned char>(c);
    line.Append(byte < 0x20 || byte == 0x7F ? std::string_view("?") : std::string_view(&c, 1));
  }
  line.Append("\n");
  static_cast<void>(err.WriteAll(line.View()));
}

}  // namespace longdiv
