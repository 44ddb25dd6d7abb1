// The PC codes of the keys without a character, alone and with Shift, Ctrl
// or Alt held: one table for every device that turns such keys into codes.
#pragma once

#include "console/key.h"

namespace longdiv::pckeys {

struct Codes {
  unsigned char plain = 0;
  unsigned char shift = 0;
  unsigned char ctrl = 0;
  unsigned char alt = 0;
};

// On the PC, Shift leaves the cursor and edit keys as they are.
inline constexpr Codes kUp{scan::kUp, scan::kUp, 141, 152};
inline constexpr Codes kDown{scan::kDown, scan::kDown, 145, 160};
inline constexpr Codes kRight{scan::kRight, scan::kRight, 116, 157};
inline constexpr Codes kLeft{scan::kLeft, scan::kLeft, 115, 155};
inline constexpr Codes kHome{scan::kHome, scan::kHome, 119, 151};
inline constexpr Codes kEnd{scan::kEnd, scan::kEnd, 117, 159};
inline constexpr Codes kPageUp{scan::kPageUp, scan::kPageUp, 132, 153};
inline constexpr Codes kPageDown{scan::kPageDown, scan::kPageDown, 118, 161};
inline constexpr Codes kInsert{scan::kInsert, scan::kInsert, 146, 162};
inline constexpr Codes kDelete{scan::kDelete, scan::kDelete, 147, 163};
inline constexpr Codes kNoKey{};

// F1..F12; F11 and F12 came later to the PC and sit apart.
constexpr Codes Function(int n) {
  if (n == 11) return {scan::kF11, 135, 137, 139};
  if (n == 12) return {scan::kF12, 136, 138, 140};
  const auto i = static_cast<unsigned char>(n - 1);
  return {static_cast<unsigned char>(scan::kF1 + i), static_cast<unsigned char>(scan::kShiftF1 + i),
          static_cast<unsigned char>(scan::kCtrlF1 + i),
          static_cast<unsigned char>(scan::kAltF1 + i)};
}

}  // namespace longdiv::pckeys
