// The keys that terminals send as escape sequences (xterm, vt220, rxvt, the
// Linux console), kept as data, and which PC scan code each one stands for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace longdiv::keyseq {

// Enough for `ESC [ <key> ; <modifier> ~`; longer sequences name no key.
inline constexpr std::size_t kMaxParams = 2;

// The scan code of a finished sequence, or 0 where it names no key. params
// are the numeric parameters as received (an empty one is 0).
unsigned char ScanOfCsi(unsigned char finalByte, std::span<const std::uint16_t> params);
unsigned char ScanOfSs3(unsigned char finalByte, std::span<const std::uint16_t> params);
// `ESC [ [ A`..`E`: F1..F5 of the Linux console.
unsigned char ScanOfLinuxFunction(unsigned char finalByte);
// Alt with a letter (either case), a digit or a punctuation key, sent as ESC
// and the key's character; 0 for any other byte.
unsigned char ScanOfAlt(unsigned char key);

}  // namespace longdiv::keyseq
