/*
 * Puts text on the console a row at a time: WriteWrapped splits a text into pieces, WriteRow
 * places each and blanks what stood behind it. Keys are read back through NextKey.
 */
#include "practice/practice_rows.h"

#include <string>

#include "console/console.h"

namespace longdiv::practice {

void WriteBytes(std::string_view bytes) {
  for (const char c : bytes) WriteChar(static_cast<unsigned char>(c));
}

void WriteRow(std::uint8_t row, std::string_view text, std::uint8_t colour) {
  MoveCursor(1, row);
  const std::string_view shown = text.substr(0, kRowWidth);
  SetForeground(colour);
  WriteBytes(shown);
  SetForeground(kNormal);
  WriteBytes(std::string(kRowWidth - shown.size(), ' '));
}

void WriteWrapped(std::uint8_t first, std::uint8_t last, std::string_view text,
                  std::uint8_t colour) {
  for (std::uint8_t row = first; row <= last; ++row) {
    std::string_view line = text;
    text = {};
    if (line.size() > kRowWidth && row < last) {
      // The search may hit index 79, just past the row, so a word ending exactly in column 79
      // stays whole.
      std::size_t cut = line.rfind(' ', kRowWidth);
      if (cut == std::string_view::npos || cut == 0) cut = kRowWidth;
      text = line.substr(cut);
      line = line.substr(0, cut);
      if (text.starts_with(' ')) text.remove_prefix(1);
    }
    WriteRow(row, line, colour);
  }
}

int NextKey() {
  const unsigned char c = ReadKeyChar();
  // A zero announces a second read: 0 then 75 gives 0x14B.
  if (c == 0) return kExtendedKey + ReadKeyChar();
  return c;
}

}  // namespace longdiv::practice
