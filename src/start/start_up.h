// What the start-ups of the terminal program and of the Windows exe share:
// the command line answered, then the calculator in batch use or on the
// platform's own screen device, or a worksheet.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "cli/byte_stream.h"
#include "cli/command_line.h"
#include "console/device.h"
#include "text/glyph_table.h"
#include "text/short_text.h"
#include "vt/key_decoder.h"

namespace longdiv {

// What a start-up hands over: its streams, its character set and its own
// device for a screen.
struct Platform {
  ByteStream& in;
  ByteStream& out;
  ByteStream& err;
  const GlyphTable& glyphs;          // the output's character set
  const KeyDecoder& decoder;         // what batch lines' bytes stand for
  std::span<const ShortText> usage;  // the help's lines on use there
  bool batch;                        // standard input or output is no screen to draw on
  Device& (*screen)();               // the platform's device, made only where it runs
  // Lines typed at a terminal that echoes, a Ctrl-C too, where its cursor
  // stands: what is said of a Ctrl-C starts on a line of its own.
  bool echoesBreak = false;
  // A worksheet's characters: the locale's at a terminal, else UTF-8; and
  // the title's dash in them ("-" where they have no "–").
  const GlyphTable& sheetGlyphs;
  std::string_view sheetDash;
  // The argument numbered from 0 as the system names files with it (UTF-8
  // on Windows), for the file of --naplo.
  std::string (*argument)(std::size_t index);
};

// The exit code of the command line where it ends the program (--help, a
// refused argument, a worksheet written); else the calculator runs and this
// never returns.
int Start(std::span<const ShownArgument> arguments, const Platform& platform);

}  // namespace longdiv
