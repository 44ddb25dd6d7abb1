// The calculator's fixed screens as the tests expect them (code page 852
// bytes), and a whole-screen comparison.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/screen.h"
#include "support/cp852.h"
#include "support/screen_text.h"

namespace longdiv::testing {

inline std::string RowOf(const Screen& screen, int row) { return RowText(screen, row); }

// Rows 1.. as given, byte for byte; every later row blank.
inline ::testing::AssertionResult ScreenShows(const Screen& screen,
                                              const std::vector<std::string>& rows) {
  // Stops at the first row that differs, so the message names the topmost one. Trailing blanks are
  // cut from the actual row, so an expected row must not end in blanks.
  for (int row = 1; row <= Screen::kRows; ++row) {
    const auto index = static_cast<std::size_t>(row - 1);
    const std::string expected = index < rows.size() ? rows[index] : std::string();
    const std::string actual = RowOf(screen, row);
    if (actual != expected) {
      return ::testing::AssertionFailure()
             << "row " << row << " is \"" << actual << "\", expected \"" << expected << '"';
    }
  }
  return ::testing::AssertionSuccess();
}

// The sign is joined on as a raw byte, outside Cp852, which takes UTF-8 only. With ':' the first
// row ends in "172:19" and its closing quote.
inline std::vector<std::string> PromptRows(char sign) {
  return {Cp852("Addja meg a kiszámítandó osztást! pl. \"172") + sign + "19\"",
          Cp852("Kiléphet ha nem ír be semmit!"), Cp852("Osztás>>")};
}

inline std::vector<std::string> PlacesDialogRows(int places) {
  return {Cp852("Addja meg, hogy hány tizedesjegyig számoljak!"),
          Cp852("Jelenleg ") + std::to_string(places) + Cp852(" tizedes jegyig számolok!"),
          "1..15>>"};
}

// Four rows, the prompt last; the sign is again added unconverted, between the quotes of the third
// row.
inline std::vector<std::string> SignDialogRows(char sign) {
  return {Cp852("Addja meg, azt a karaktert amely a számolásnál az osztás jel lesz!"),
          "Lehet: \" : / \\ \"", Cp852("Jelenleg a(z) \"") + sign + Cp852("\" van beállítva."),
          ">>"};
}

inline std::string WarningText() { return Cp852("A nullával való osztás értelmetlen!"); }

// Rows 23 and 24 of the closing screen, from column 1.
inline std::string DoneRow() { return std::string(33, ' ') + Cp852("Kész vagyok!"); }
// The 20 blanks put the text at columns 21 to 58. They are part of the comparison, since only
// trailing blanks are cut from a row.
inline std::string PressKeyRow() {
  return std::string(20, ' ') + Cp852("A folytatáshoz nyomj meg 1 billentyut!");
}

}  // namespace longdiv::testing
