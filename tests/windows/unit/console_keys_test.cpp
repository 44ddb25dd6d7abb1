// Console key events as the keys the program takes. The events are those
// that Windows consoles give, and that wine gives for the escape sequences
// of a terminal (some without the character of the key).
#include "windows/console_keys.h"

#include <gtest/gtest.h>

#include <optional>

namespace longdiv {
namespace {

constexpr DWORD kNone = 0;
constexpr DWORD kShift = SHIFT_PRESSED;
constexpr DWORD kCtrl = LEFT_CTRL_PRESSED;
constexpr DWORD kAlt = LEFT_ALT_PRESSED;
// Windows reports AltGr as right Alt together with left Ctrl, so the Alt bit alone does not mean
// Alt. The table holds the two apart: on the Q key kAlt gives Extended(16), kAltGr the typed
// backslash.
constexpr DWORD kAltGr = RIGHT_ALT_PRESSED | LEFT_CTRL_PRESSED;

// One console event and what KeyOfEvent must make of it. The name also becomes part of the test's
// name, so it must be unique and of letters and digits.
struct KeyCase {
  const char* name;
  WORD virtualKey;
  WORD scanCode;
  // 0 where the event carries no character; the key must then come from the other fields, as in
  // the second of the two plain Esc rows.
  wchar_t character;
  DWORD state;
  // Empty where the event gives no key: a plain release, a modifier alone, or a character the code
  // page lacks.
  std::optional<Key> key;
  // Last and defaulted, so that only the rows for a release name it. The release of a letter gives
  // nothing, but that of Alt can carry a character composed on the keypad.
  BOOL down = TRUE;
};

KEY_EVENT_RECORD EventOf(const KeyCase& c) {
  KEY_EVENT_RECORD event{};
  event.bKeyDown = c.down;
  // Fixed at 1, so the table says nothing of a held key reported as several presses in one event.
  event.wRepeatCount = 1;
  event.wVirtualKeyCode = c.virtualKey;
  event.wVirtualScanCode = c.scanCode;
  event.uChar.UnicodeChar = c.character;
  event.dwControlKeyState = c.state;
  return event;
}

// Char codes are bytes of the program's code page, so U+0151 is expected as 0x8B. Extended codes
// are often the scan code itself, as 16 for Alt-Q, but Alt on the digit row adds 118 (1 has scan
// code 2 and gives 120, minus has 12 and gives 130), and Alt with Up, Down or Delete adds 80 (72
// gives 152, 83 gives 163).
const KeyCase kCases[] = {
    {"Letter", 'A', 30, L'a', kNone, Key::Char('a')},
    {"Release", 'A', 30, L'a', kNone, std::nullopt, FALSE},
    {"HungarianLetter", 0, 0, L'\u0151', kNone, Key::Char(0x8B)},  // ő
    {"NotInTheCodePage", 0, 0, L'\u20AC', kNone, std::nullopt},    // €
    {"HouseOf127", 0, 0, L'\u2302', kNone, Key::Char(0x7F)},       // ⌂
    {"Enter", VK_RETURN, 28, L'\r', kNone, Key::Char(ascii::kCr)},
    {"Backspace", VK_BACK, 14, L'\b', kNone, Key::Char(ascii::kBackspace)},
    {"CtrlBackspace", VK_BACK, 14, 0x7F, kCtrl, Key::Char(ascii::kBackspace)},
    {"EscWithItsCharacter", VK_ESCAPE, 1, 0x1B, kNone, Key::Char(ascii::kEsc)},
    {"EscWithout", VK_ESCAPE, 1, 0, kNone, Key::Char(ascii::kEsc)},
    {"CtrlA", 'A', 30, 0x01, kCtrl, Key::Char(ascii::kCtrlA)},
    {"CtrlC", 'C', 46, 0x03, kCtrl, Key::Break()},
    {"CtrlBreak", VK_CANCEL, 70, 0, kCtrl, Key::Break()},
    {"Tab", VK_TAB, 15, L'\t', kNone, Key::Char('\t')},
    {"ShiftTab", VK_TAB, 15, L'\t', kShift, Key::Extended(15)},
    {"Up", VK_UP, 72, 0, kNone, Key::Extended(scan::kUp)},
    {"ShiftUp", VK_UP, 72, 0, kShift, Key::Extended(scan::kUp)},
    {"CtrlUp", VK_UP, 72, 0, kCtrl, Key::Extended(141)},
    {"AltUp", VK_UP, 72, 0, kAlt, Key::Extended(152)},
    {"KeypadEndWithoutNumLock", VK_END, 79, 0, kNone, Key::Extended(scan::kEnd)},
    {"F1", VK_F1, 59, 0, kNone, Key::Extended(scan::kF1)},
    {"AltF1", VK_F1, 59, 0, kAlt, Key::Extended(scan::kAltF1)},
    {"ShiftF9", VK_F9, 67, 0, kShift, Key::Extended(92)},
    {"CtrlF10", VK_F10, 68, 0, kCtrl, Key::Extended(103)},
    {"F11", VK_F11, 87, 0, kNone, Key::Extended(scan::kF11)},
    {"ShiftF12", VK_F12, 88, 0, kShift, Key::Extended(136)},
    {"CtrlAtIsNul", '2', 3, 0, kCtrl | kShift, Key::Extended(3)},
    {"AltQ", 'Q', 16, L'q', kAlt, Key::Extended(16)},
    {"AltM", 'M', 50, L'm', kAlt, Key::Extended(50)},
    {"Alt1", '1', 2, L'1', kAlt, Key::Extended(120)},
    {"Alt0", '0', 11, L'0', kAlt, Key::Extended(129)},
    // Alt with punctuation by the key's place, as with letters: the key
    // right of 0 is - on the PC's keyboard, ü on a Hungarian one.
    {"AltMinus", VK_OEM_MINUS, 12, L'-', kAlt, Key::Extended(130)},
    {"AltEquals", VK_OEM_PLUS, 13, L'=', kAlt, Key::Extended(131)},
    {"AltHungarianU", VK_OEM_2, 12, L'\u00FC', kAlt, Key::Extended(130)},
    {"AltOpenBracket", VK_OEM_4, 26, L'[', kAlt, Key::Extended(26)},
    {"AltCloseBracket", VK_OEM_6, 27, L']', kAlt, Key::Extended(27)},
    {"AltSemicolon", VK_OEM_1, 39, L';', kAlt, Key::Extended(39)},
    {"AltQuote", VK_OEM_7, 40, L'\'', kAlt, Key::Extended(40)},
    {"AltBackquote", VK_OEM_3, 41, L'`', kAlt, Key::Extended(41)},
    {"AltBackslash", VK_OEM_5, 43, L'\\', kAlt, Key::Extended(43)},
    {"AltComma", VK_OEM_COMMA, 51, L',', kAlt, Key::Extended(51)},
    {"AltPeriod", VK_OEM_PERIOD, 52, L'.', kAlt, Key::Extended(52)},
    {"AltSlash", VK_OEM_2, 53, L'/', kAlt, Key::Extended(53)},
    {"Minus", VK_OEM_MINUS, 12, L'-', kNone, Key::Char('-')},
    // AltGr types what the key has: a [ on the F key of a Hungarian keyboard.
    {"AltGrBracket", 'F', 33, L'[', kAltGr, Key::Char('[')},
    {"AltGrMinusKey", VK_OEM_MINUS, 12, L'-', kAltGr, Key::Char('-')},
    {"AltSpace", VK_SPACE, 57, L' ', kAlt, Key::Char(' ')},
    {"AltDown", VK_DOWN, 80, 0, kAlt, Key::Extended(160)},
    {"AltDelete", VK_DELETE, 83, 0, kAlt, Key::Extended(163)},
    {"AltEnter", VK_RETURN, 28, L'\r', kAlt, Key::Extended(28)},
    {"AltBackspace", VK_BACK, 14, L'\b', kAlt, Key::Extended(14)},
    {"AltTab", VK_TAB, 15, L'\t', kAlt, Key::Extended(165)},
    {"AltEsc", VK_ESCAPE, 1, 0, kAlt, Key::Extended(1)},
    {"AltGrEnter", VK_RETURN, 28, L'\r', kAltGr, Key::Char(ascii::kCr)},
    // AltGr types characters: a backslash on the Q key of a Hungarian keyboard.
    {"AltGrQ", 'Q', 16, L'\\', kAltGr, Key::Char('\\')},
    // Alt and keypad digits give the character with Alt's release.
    {"AltKeypadCharacter", VK_MENU, 56, L'\u00E1', kNone, Key::Char(0xA0), FALSE},  // á
    {"ShiftAlone", VK_SHIFT, 42, 0, kShift, std::nullopt},
    {"CtrlAlone", VK_CONTROL, 29, 0, kCtrl, std::nullopt},
    {"AltAlone", VK_MENU, 56, 0, kAlt, std::nullopt},
    {"CapsLock", VK_CAPITAL, 58, 0, kNone, std::nullopt},
};

class ConsoleKeysTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ConsoleKeysTest, EventGivesItsKey) {
  const KeyCase& c = GetParam();
  const std::optional<Key> key = KeyOfEvent(EventOf(c));
  // Stops the test on a mismatch, so that c.key may be read below whenever key holds a value. A
  // row that expects no key has nothing more to check.
  ASSERT_EQ(key.has_value(), c.key.has_value());
  if (key) {
    // Cast to int so that a failure prints the kinds as numbers.
    EXPECT_EQ(static_cast<int>(key->kind), static_cast<int>(c.key->kind));
    EXPECT_EQ(key->code, c.key->code);
  }
}

// Runs the test once for each row under the row's name, so a failure for Alt-Q shows as
// Events/ConsoleKeysTest.EventGivesItsKey/AltQ. A new row needs nothing more here.
INSTANTIATE_TEST_SUITE_P(Events, ConsoleKeysTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<KeyCase>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
}  // namespace longdiv
