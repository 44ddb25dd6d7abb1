// The command line, the same on every platform: --help and --version, which
// win wherever they stand before "--", --lepesek (twice is once),
// --gyakorlas with its --naplo=FILE, the worksheet's options, and nothing else. Its messages are
// built whole and written at once, so that their lines never interleave with another writer's.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "cli/byte_stream.h"
#include "cli/worksheet_options.h"
#include "text/bounded_buffer.h"
#include "text/glyph_table.h"
#include "text/short_text.h"

namespace longdiv {

// An argument as the messages show it: each character as the locale writes
// it, a control or a broken character as "?", so that none reaches a
// terminal as a control; a long one cut, with "..." after it. The platform
// adds the characters as it has them.
class ShownArgument {
 public:
  static constexpr std::size_t kMostCharacters = 200;
  static constexpr std::size_t kMostCharacterBytes = 8;

  // The next character: its code point and its bytes in the output's
  // character set (none for a broken one). False once no more are looked at.
  bool Add(char32_t c, std::string_view bytes);
  // An argument in UTF-8, a byte that is no part of a character as "?".
  void AddUtf8(std::string_view utf8);
  std::string_view View() const { return text_.View(); }

 private:
  BoundedBuffer<kMostCharacters * kMostCharacterBytes + 3> text_;
  std::size_t count_ = 0;
};

// Answers --help and --version on out and refuses anything else on err,
// naming the first argument refused and why, in the character set of glyphs. The help's middle
// lines, on how the program is used there, are the platform's own. The exit code, or -1 where the
// calculator is to run; tellSteps is set where --lepesek asks for the steps
// in words after each division's screen, practice where --gyakorlas asks
// for practice (never both), worksheet's grade where --feladatlap asks for
// a worksheet (never with practice); journal is the number, from 1, of the
// argument --naplo=FILE that names practice's record, else 0.
int HandleArguments(std::span<const ShownArgument> arguments,
                    std::span<const ShortText> platformUsage, ByteStream& out, ByteStream& err,
                    const GlyphTable& glyphs, bool& tellSteps, bool& practice,
                    WorksheetOptions& worksheet, std::size_t& journal);

// The option that names practice's record, its FILE after it.
inline constexpr std::string_view kJournalOption = "--naplo=";

}  // namespace longdiv
