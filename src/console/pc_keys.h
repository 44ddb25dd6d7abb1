// The PC codes of the keys without a character, alone and with Shift, Ctrl
// or Alt held: one table for every device that turns such keys into codes.
#pragma once

#include <array>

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

// The cursor and edit keys, whose Alt codes rxvt sends as ESC and the key.
inline constexpr std::array<Codes, 10> kCursorKeys = {
    kUp, kDown, kRight, kLeft, kHome, kEnd, kPageUp, kPageDown, kInsert, kDelete,
};

// The Alt code of the cursor or edit key that code stands for, with or
// without a modifier; 0 for any other key.
constexpr unsigned char AltOfCursorKey(unsigned char code) {
  if (code == 0) return 0;
  for (const Codes& key : kCursorKeys) {
    if (code == key.plain || code == key.ctrl || code == key.alt) return key.alt;
  }
  return 0;
}

// F1..F12; F11 and F12 came later to the PC and sit apart.
constexpr Codes Function(int n) {
  if (n == 11) return {scan::kF11, 135, 137, 139};
  if (n == 12) return {scan::kF12, 136, 138, 140};
  const auto i = static_cast<unsigned char>(n - 1);
  return {static_cast<unsigned char>(scan::kF1 + i), static_cast<unsigned char>(scan::kShiftF1 + i),
          static_cast<unsigned char>(scan::kCtrlF1 + i),
          static_cast<unsigned char>(scan::kAltF1 + i)};
}

// Alt with the keys whose control byte a terminal sends: Enter comes as CR
// or LF, Backspace as DEL or BS, as they do without Alt.
struct AltControl {
  unsigned char control;
  unsigned char scan;
};
inline constexpr std::array<AltControl, 6> kAltControls = {{
    {ascii::kCr, scan::kAltEnter},
    {ascii::kLf, scan::kAltEnter},
    {ascii::kDel, scan::kAltBackspace},
    {ascii::kBackspace, scan::kAltBackspace},
    {ascii::kTab, scan::kAltTab},
    {ascii::kEsc, scan::kAltEsc},
}};

// The PC code of Alt with the key of a control byte; 0 where the PC has none.
constexpr unsigned char ScanOfAltControl(unsigned char control) {
  for (const AltControl& key : kAltControls) {
    if (key.control == control) return key.scan;
  }
  return 0;
}

// Alt with a punctuation key: the character the key types (on the PC's own
// keyboard, without Shift), the key's keyboard scan code and the code Alt
// with it gives. The PC numbers them as they sit on the keyboard, - and =
// after the digits.
struct AltPunctuation {
  unsigned char character;
  unsigned char keyScan;
  unsigned char scan;
};
// A function rather than an inline variable: the Windows build's link-time
// optimiser warns about an inline table that two files read at run time.
constexpr std::array<AltPunctuation, 11> AltPunctuationKeys() {
  return {{
      {'-', 12, 130},
      {'=', 13, 131},
      {'[', 26, 26},
      {']', 27, 27},
      {';', 39, 39},
      {'\'', 40, 40},
      {'`', 41, 41},
      {'\\', 43, 43},
      {',', 51, 51},
      {'.', 52, 52},
      {'/', 53, 53},
  }};
}

// The PC code of Alt with the key that types character; 0 where it has none.
constexpr unsigned char ScanOfAltPunctuation(unsigned char character) {
  for (const AltPunctuation& key : AltPunctuationKeys()) {
    if (key.character == character) return key.scan;
  }
  return 0;
}

// The same by the key's keyboard scan code.
constexpr unsigned char ScanOfAltPunctuationKey(unsigned keyScan) {
  for (const AltPunctuation& key : AltPunctuationKeys()) {
    if (key.keyScan == keyScan) return key.scan;
  }
  return 0;
}

}  // namespace longdiv::pckeys
