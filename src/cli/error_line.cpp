/*
 * Assembles the message line in full before writing it.
 */
#include "cli/error_line.h"

#include <cstddef>

#include "text/bounded_buffer.h"

namespace longdiv {

void WriteErrorLine(ByteStream& err, const GlyphTable& glyphs, const ShortText& text) {
  // 16 covers the prefix and line end, 10 bytes together; the rest, the longest text.
  BoundedBuffer<16 + std::size_t{ShortText::kCapacity} * GlyphTable::kMaxGlyphBytes> line;
  line.Append("longdiv: ");
  AppendGlyphs(line, glyphs, text.View());
  line.Append("\n");
  static_cast<void>(err.WriteAll(line.View()));
}

}  // namespace longdiv
