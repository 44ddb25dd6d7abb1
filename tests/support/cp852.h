// Expected screen texts written in the test source as UTF-8, turned into the
// code page 852 bytes that the screen model holds.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "text/code_page.h"

namespace longdiv::testing {

inline std::string Cp852(std::string_view utf8) {
  std::string bytes;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : 2;
    if (i + extra >= utf8.size()) throw std::invalid_argument("cut UTF-8 sequence");
    char32_t cp = static_cast<char32_t>(extra == 0 ? lead : lead & (0x3F >> extra));
    for (std::size_t k = 1; k <= extra; ++k) {
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    i += 1 + extra;
    const int byte = cp < 0x20 ? static_cast<int>(cp) : codepage::ByteOf(cp);
    if (byte < 0) throw std::invalid_argument("not a code page 852 character");
    bytes.push_back(static_cast<char>(byte));
  }
  return bytes;
}

}  // namespace longdiv::testing
