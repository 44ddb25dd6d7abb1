// How practice writes its rows: a row filled to its end, a text wrapped at
// a blank over rows, a cell in a colour, and the next key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace longdiv::practice {

inline constexpr std::uint8_t kAskRow = 23;
inline constexpr std::uint8_t kHintRow = 24;
inline constexpr std::uint8_t kLastRow = 25;
// Practice's rows never reach column 80, where a write on row 25 scrolls.
inline constexpr std::size_t kRowWidth = 79;

inline constexpr std::uint8_t kNormal = 7;
inline constexpr std::uint8_t kLightGreen = 10;
inline constexpr std::uint8_t kLightRed = 12;

// A key without a character, as NextKey gives it: its scan code past 255.
inline constexpr int kExtendedKey = 0x100;

void WriteBytes(std::string_view bytes);
// text on row from column 1, cut at kRowWidth, the rest of the row blanked.
void WriteRow(std::uint8_t row, std::string_view text, std::uint8_t colour = kNormal);
// text from row first to row last, wrapped at a blank; what does not fit
// is cut. The rows left over are blanked.
void WriteWrapped(std::uint8_t first, std::uint8_t last, std::string_view text,
                  std::uint8_t colour = kNormal);
// The next key: its character, or kExtendedKey + its scan code.
int NextKey();

}  // namespace longdiv::practice
