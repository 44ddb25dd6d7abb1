// The command line, the same on every platform: at most one option (--help,
// --version or --lepesek), which "--" may follow, and no operand. Its messages are
// built whole and written at once, so that their lines never interleave with
// another writer's.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "cli/byte_stream.h"
#include "text/bounded_buffer.h"
#include "text/short_text.h"
#include "vt/glyph_table.h"

namespace longdiv {

// An argument as the messages show it: printable ASCII, any other character
// as "?", so that none reaches a terminal as a control; a long one cut, with
// "..." after it. The platform adds the characters as it has them.
class ShownArgument {
 public:
  static constexpr std::size_t kMostCharacters = 200;

  // The next character; false once no more are looked at.
  bool Add(char32_t c);
  std::string_view View() const { return text_.View(); }

 private:
  BoundedBuffer<kMostCharacters + 3> text_;
  std::size_t count_ = 0;
};

// Answers --help and --version on out and refuses anything else on err, in
// the character set of glyphs. The help's middle lines, on how the program
// is used there, are the platform's own. The exit code, or -1 where the
// calculator is to run; tellSteps is set where --lepesek asks for the steps
// in words after each division's screen.
int HandleArguments(std::span<const ShownArgument> arguments,
                    std::span<const ShortText> platformUsage, ByteStream& out, ByteStream& err,
                    const GlyphTable& glyphs, bool& tellSteps);

}  // namespace longdiv
