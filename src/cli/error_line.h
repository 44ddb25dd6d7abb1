// The one way the program's own messages reach standard error: "longdiv: ",
// the Hungarian text as the glyphs of the output's character set, a line
// end, in one write.
#pragma once

#include "cli/byte_stream.h"
#include "text/glyph_table.h"
#include "text/short_text.h"

namespace longdiv {

// Nothing is left to tell where standard error fails too.
void WriteErrorLine(ByteStream& err, const GlyphTable& glyphs, const ShortText& text);

}  // namespace longdiv
