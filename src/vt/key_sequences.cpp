#include "vt/key_sequences.h"

#include <array>
#include <string_view>

#include "console/key.h"
#include "console/pc_keys.h"

namespace longdiv::keyseq {
namespace {

// A key's PC codes alone and with Shift, Ctrl or Alt: the table every
// device shares.
using namespace pckeys;

struct Letter {
  unsigned char finalByte;
  Codes codes;
};

// `ESC [ x`, `ESC O x` and their `ESC [ 1 ; m x`, `ESC O m x` forms.
constexpr std::array<Letter, 10> kLetters = {{
    {'A', kUp},
    {'B', kDown},
    {'C', kRight},
    {'D', kLeft},
    {'H', kHome},
    {'F', kEnd},
    {'P', Function(1)},
    {'Q', Function(2)},
    {'R', Function(3)},
    {'S', Function(4)},
}};

// `ESC [ n ~`, indexed by n.
constexpr std::array<Codes, 25> kTilde = {
    kNoKey,       kHome,       kInsert,      kDelete,      kEnd,        kPageUp,     kPageDown,
    kHome,        kEnd,        kNoKey,       kNoKey,       Function(1), Function(2), Function(3),
    Function(4),  Function(5), kNoKey,       Function(6),  Function(7), Function(8), Function(9),
    Function(10), kNoKey,      Function(11), Function(12),
};

// rxvt's lower-case arrows: `ESC [ a` with Shift, `ESC O a` with Ctrl.
constexpr std::array<Codes, 4> kRxvtArrows = {kUp, kDown, kRight, kLeft};

enum class Modifier : std::uint8_t { kNone, kShift, kCtrl, kAlt, kInvalid };

// xterm's modifier parameter: 1 + bits Shift 1, Alt 2, Ctrl 4, Meta 8.
// Where several are held, the strongest one counts.
Modifier ModifierOf(std::uint16_t param) {
  if (param <= 1) return Modifier::kNone;
  if (param > 16) return Modifier::kInvalid;
  const unsigned bits = param - 1u;
  if ((bits & 0b1010u) != 0) return Modifier::kAlt;  // Meta taken as Alt
  if ((bits & 0b0100u) != 0) return Modifier::kCtrl;
  return Modifier::kShift;
}

unsigned char Pick(const Codes& codes, Modifier modifier) {
  switch (modifier) {
    case Modifier::kNone:
      return codes.plain;
    case Modifier::kShift:
      return codes.shift;
    case Modifier::kCtrl:
      return codes.ctrl;
    case Modifier::kAlt:
      return codes.alt;
    case Modifier::kInvalid:
      break;
  }
  return 0;
}

unsigned char ScanOfLetter(unsigned char finalByte, std::span<const std::uint16_t> params) {
  std::uint16_t modifier = 1;
  if (params.size() == 1) {
    modifier = params[0];
  } else if (params.size() == 2) {
    if (params[0] > 1) return 0;
    modifier = params[1];
  }
  for (const Letter& letter : kLetters) {
    if (letter.finalByte == finalByte) return Pick(letter.codes, ModifierOf(modifier));
  }
  return 0;
}

unsigned char ScanOfTilde(unsigned char finalByte, std::span<const std::uint16_t> params) {
  if (params.empty() || params[0] >= kTilde.size()) return 0;
  const Codes& codes = kTilde[params[0]];
  if (finalByte == '~') {
    return Pick(codes, ModifierOf(params.size() == 2 ? params[1] : 1));
  }
  if (params.size() != 1) return 0;
  // rxvt marks Ctrl by the final byte instead: ^, or @ with Shift. (Its $ for
  // Shift is an intermediate byte, so such a sequence has no end we could see.)
  return Pick(codes, Modifier::kCtrl);
}

unsigned char ScanOfRxvtArrow(unsigned char finalByte, std::span<const std::uint16_t> params,
                              Modifier modifier) {
  if (!params.empty()) return 0;
  return Pick(kRxvtArrows[static_cast<std::size_t>(finalByte - 'a')], modifier);
}

// The PC numbers the letter keys row by row, as they sit on the keyboard.
struct LetterRow {
  std::string_view keys;
  unsigned char first;
};
constexpr std::array<LetterRow, 3> kLetterRows = {{
    {"qwertyuiop", scan::kAltQ},
    {"asdfghjkl", scan::kAltA},
    {"zxcvbnm", scan::kAltZ},
}};

}  // namespace

unsigned char ScanOfCsi(unsigned char finalByte, std::span<const std::uint16_t> params) {
  if (finalByte == 'Z') return params.empty() ? scan::kShiftTab : 0;
  switch (finalByte) {
    case '~':
    case '^':
    case '@':
      return ScanOfTilde(finalByte, params);
    case 'a':
    case 'b':
    case 'c':
    case 'd':
      return ScanOfRxvtArrow(finalByte, params, Modifier::kShift);
    default:
      return ScanOfLetter(finalByte, params);
  }
}

unsigned char ScanOfSs3(unsigned char finalByte, std::span<const std::uint16_t> params) {
  if (finalByte >= 'a' && finalByte <= 'd') {
    return ScanOfRxvtArrow(finalByte, params, Modifier::kCtrl);
  }
  return ScanOfLetter(finalByte, params);
}

unsigned char ScanOfLinuxFunction(unsigned char finalByte) {
  if (finalByte < 'A' || finalByte > 'E') return 0;
  return Function(finalByte - 'A' + 1).plain;
}

unsigned char ScanOfAlt(unsigned char key) {
  // Alt-1..9 come first, Alt-0 last, as the digits sit on the keyboard.
  if (key >= '1' && key <= '9') return static_cast<unsigned char>(scan::kAlt1 + (key - '1'));
  if (key == '0') return static_cast<unsigned char>(scan::kAlt1 + 9);
  if (const unsigned char code = ScanOfAltPunctuation(key); code != 0) return code;
  if (key >= 'A' && key <= 'Z') key = static_cast<unsigned char>(key - 'A' + 'a');
  for (const LetterRow& row : kLetterRows) {
    const std::size_t at = row.keys.find(static_cast<char>(key));
    if (at != std::string_view::npos) return static_cast<unsigned char>(row.first + at);
  }
  return 0;
}

}  // namespace longdiv::keyseq
