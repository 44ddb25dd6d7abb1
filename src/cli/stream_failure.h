// What a failed read or write of a standard stream comes to: one line on
// standard error and its own exit code, never the end of input or success.
#pragma once

#include "cli/byte_stream.h"
#include "text/code_page.h"
#include "text/glyph_table.h"

namespace longdiv {

inline constexpr int kStreamFailureExit = 3;

// How the message names the standard streams.
inline constexpr ShortText kStdinName = codepage::Text("szabványos bemenet");
inline constexpr ShortText kStdoutName = codepage::Text("szabványos kimenet");
inline constexpr ShortText kStderrName = codepage::Text("szabványos hibakimenet");

// "longdiv: NAME: REASON" on err, in one write. Where err is the stream that
// failed, the line is tried all the same: nothing else could tell.
void ReportStreamFailure(const ByteStream& failed, ByteStream& err, const GlyphTable& glyphs);

}  // namespace longdiv
