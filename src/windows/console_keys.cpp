#include "windows/console_keys.h"

#include <array>

#include "console/pc_keys.h"
#include "text/code_page.h"

namespace longdiv {
namespace {

using namespace ascii;

constexpr DWORD kAlt = LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED;
constexpr DWORD kCtrl = LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED;

// Keyboard scan codes of the PC's keys without a character.
constexpr unsigned char kScanDigit1 = 2;  // ..11 for 0
constexpr unsigned char kScanDigit2 = 3;  // Ctrl with it is Ctrl-@
constexpr unsigned char kScanDigit0 = 11;
constexpr unsigned char kScanF10 = 68;
constexpr unsigned char kScanF11 = 87;
constexpr unsigned char kScanF12 = 88;
// The letter rows' keys: Alt with one gives the key's own scan code.
constexpr unsigned char kLastOfRowQ = scan::kAltQ + 9;  // P
constexpr unsigned char kLastOfRowA = scan::kAltA + 8;  // L
constexpr unsigned char kLastOfRowZ = scan::kAltZ + 6;  // M

// What the keyboard's scan code of a key without a character stands for.
pckeys::Codes CodesOfScan(WORD scanCode) {
  if (scanCode >= scan::kF1 && scanCode <= kScanF10)
    return pckeys::Function(scanCode - scan::kF1 + 1);
  switch (scanCode) {
    case kScanF11:
      return pckeys::Function(11);
    case kScanF12:
      return pckeys::Function(12);
    case scan::kUp:
      return pckeys::kUp;
    case scan::kDown:
      return pckeys::kDown;
    case scan::kLeft:
      return pckeys::kLeft;
    case scan::kRight:
      return pckeys::kRight;
    case scan::kHome:
      return pckeys::kHome;
    case scan::kEnd:
      return pckeys::kEnd;
    case scan::kPageUp:
      return pckeys::kPageUp;
    case scan::kPageDown:
      return pckeys::kPageDown;
    case scan::kInsert:
      return pckeys::kInsert;
    case scan::kDelete:
      return pckeys::kDelete;
    default:
      return pckeys::kNoKey;
  }
}

// Where several are held, the strongest counts, as at a terminal.
unsigned char Pick(const pckeys::Codes& codes, DWORD state) {
  if ((state & kAlt) != 0) return codes.alt;
  if ((state & kCtrl) != 0) return codes.ctrl;
  if ((state & SHIFT_PRESSED) != 0) return codes.shift;
  return codes.plain;
}

// The letter keys of the PC's three rows: Alt with one gives its scan code.
bool IsLetterScan(WORD scanCode) {
  return (scanCode >= scan::kAltQ && scanCode <= kLastOfRowQ) ||
         (scanCode >= scan::kAltA && scanCode <= kLastOfRowA) ||
         (scanCode >= scan::kAltZ && scanCode <= kLastOfRowZ);
}

std::optional<Key> KeyOfCharacter(WCHAR character) {
  if (character == kCtrlC) return Key::Break();
  if (character == kDel) return Key::Char(kBackspace);  // Ctrl-Backspace
  if (character < 0x20) return Key::Char(static_cast<unsigned char>(character));
  const int byte = codepage::ByteOf(character);
  if (byte < 0) return std::nullopt;
  return Key::Char(static_cast<unsigned char>(byte));
}

// Alt with Enter, Backspace, Tab or Esc (not AltGr): the PC's code, as at a
// terminal. Their virtual-key codes are their control bytes.
std::optional<Key> AltWithControlKey(const KEY_EVENT_RECORD& event) {
  const DWORD state = event.dwControlKeyState;
  if ((state & kAlt) == 0 || (state & kCtrl) != 0 || event.wVirtualKeyCode >= 0x20) {
    return std::nullopt;
  }
  const unsigned char code =
      pckeys::ScanOfAltControl(static_cast<unsigned char>(event.wVirtualKeyCode));
  if (code == 0) return std::nullopt;
  return Key::Extended(code);
}

std::optional<Key> KeyWithoutCharacter(const KEY_EVENT_RECORD& event) {
  if (event.wVirtualKeyCode == VK_ESCAPE) return Key::Char(kEsc);  // some consoles give no 27
  if (event.wVirtualKeyCode == VK_CANCEL) return Key::Break();
  if ((event.dwControlKeyState & kCtrl) != 0 && event.wVirtualScanCode == kScanDigit2) {
    return Key::Extended(scan::kCtrlSpace);  // Ctrl-@
  }
  const unsigned char code = Pick(CodesOfScan(event.wVirtualScanCode), event.dwControlKeyState);
  if (code == 0) return std::nullopt;  // Shift, Ctrl, Alt alone, Caps Lock, ...
  return Key::Extended(code);
}

}  // namespace

std::optional<Key> KeyOfEvent(const KEY_EVENT_RECORD& event) {
  const WCHAR character = event.uChar.UnicodeChar;
  if (event.bKeyDown == FALSE) {
    // A character typed as Alt and digits on the keypad arrives with Alt's release.
    if (event.wVirtualKeyCode == VK_MENU && character != 0) return KeyOfCharacter(character);
    return std::nullopt;
  }
  if (const std::optional<Key> alt = AltWithControlKey(event)) return alt;
  if (character == 0) return KeyWithoutCharacter(event);
  const DWORD state = event.dwControlKeyState;
  if (event.wVirtualKeyCode == VK_TAB && (state & SHIFT_PRESSED) != 0) {
    return Key::Extended(scan::kShiftTab);
  }
  // Alt with Ctrl is AltGr, which types characters (a \ on Hungarian keyboards).
  if ((state & kAlt) != 0 && (state & kCtrl) == 0) {
    const WORD scanCode = event.wVirtualScanCode;
    if (scanCode >= kScanDigit1 && scanCode <= kScanDigit0) {
      // Alt-1..9, 0 follow the digit keys' order.
      return Key::Extended(static_cast<unsigned char>(scan::kAlt1 + (scanCode - kScanDigit1)));
    }
    if (IsLetterScan(scanCode)) return Key::Extended(static_cast<unsigned char>(scanCode));
    if (const unsigned char code = pckeys::ScanOfAltPunctuationKey(scanCode); code != 0) {
      return Key::Extended(code);
    }
  }
  return KeyOfCharacter(character);
}

}  // namespace longdiv
