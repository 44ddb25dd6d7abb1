// One keystroke as the console receives it from a device.
#pragma once

#include <cstdint>

namespace longdiv {

struct Key {
  enum class Kind : std::uint8_t {
    Char,        // code: the code page 852 byte (control codes included)
    Extended,    // a key without a character; code: its PC scan code
    SecondCode,  // the scan code of an Extended key, handed out after its 0
    Break,       // Ctrl-Break
  };
  Kind kind = Kind::Char;
  unsigned char code = 0;

  static constexpr Key Char(unsigned char c) { return {Kind::Char, c}; }
  static constexpr Key Extended(unsigned char scan) { return {Kind::Extended, scan}; }
  static constexpr Key Break() { return {Kind::Break, 0}; }

  friend constexpr bool operator==(const Key&, const Key&) = default;
};

// Control bytes by name, as typed and as Char keys carry them.
namespace ascii {
inline constexpr unsigned char kNul = 0x00;
inline constexpr unsigned char kCtrlA = 0x01;
inline constexpr unsigned char kCtrlC = 0x03;
inline constexpr unsigned char kCtrlD = 0x04;
inline constexpr unsigned char kCtrlF = 0x06;
inline constexpr unsigned char kBel = 0x07;
inline constexpr unsigned char kBackspace = 0x08;
inline constexpr unsigned char kTab = 0x09;
inline constexpr unsigned char kLf = 0x0A;
inline constexpr unsigned char kCr = 0x0D;  // Enter
inline constexpr unsigned char kCtrlS = 0x13;
inline constexpr unsigned char kCan = 0x18;
inline constexpr unsigned char kSub = 0x1A;
inline constexpr unsigned char kEsc = 0x1B;
inline constexpr unsigned char kDel = 0x7F;
}  // namespace ascii

// PC scan codes of the keys without a character.
namespace scan {
inline constexpr unsigned char kAltEsc = 1;
inline constexpr unsigned char kCtrlSpace = 3;  // Ctrl-@, NUL on a terminal
inline constexpr unsigned char kAltBackspace = 14;
inline constexpr unsigned char kShiftTab = 15;
inline constexpr unsigned char kAltQ = 16;  // the top letter row, Q..P: 16..25
inline constexpr unsigned char kAltA = 30;  // A..L: 30..38
inline constexpr unsigned char kAltEnter = 28;
inline constexpr unsigned char kAltZ = 44;  // Z..M: 44..50
inline constexpr unsigned char kF1 = 59;    // F1..F10 are 59..68
inline constexpr unsigned char kHome = 71;
inline constexpr unsigned char kUp = 72;
inline constexpr unsigned char kPageUp = 73;
inline constexpr unsigned char kLeft = 75;
inline constexpr unsigned char kRight = 77;
inline constexpr unsigned char kEnd = 79;
inline constexpr unsigned char kDown = 80;
inline constexpr unsigned char kPageDown = 81;
inline constexpr unsigned char kInsert = 82;
inline constexpr unsigned char kDelete = 83;
inline constexpr unsigned char kShiftF1 = 84;  // ..93
inline constexpr unsigned char kCtrlF1 = 94;   // ..103
inline constexpr unsigned char kAltF1 = 104;   // ..113
inline constexpr unsigned char kAlt1 = 120;    // Alt-1..9, 0: 120..129
inline constexpr unsigned char kF11 = 133;
inline constexpr unsigned char kF12 = 134;
inline constexpr unsigned char kAltTab = 165;
}  // namespace scan

}  // namespace longdiv
