// The kinds of a missed cell, as the record and the pupil read them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace longdiv::practice {

enum class MissKind : std::uint8_t {
  ZeroLeftOut,   // a digit typed where 0 is due
  TooBig,        // a quotient digit too big
  TooSmall,      // a quotient digit too small
  Remainder,     // a wrong remainder
  CommaLeftOut,  // a digit where the comma is due
  CommaEarly,    // a comma where a digit is due
  Helped,        // help asked, never answered wrong
  GivenUp,       // left to the program by giving the task up
};

// A pupil's cell missed: its number among the pupil's cells, from 1.
struct Miss {
  int cell = 0;
  MissKind kind = MissKind::Remainder;
  bool operator==(const Miss&) const = default;
};

// In UTF-8, as the record holds it.
std::string_view MissKindText(MissKind kind);
std::optional<MissKind> MissKindOf(std::string_view text);

}  // namespace longdiv::practice
