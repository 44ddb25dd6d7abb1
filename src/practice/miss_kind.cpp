/*
 * Turns a kind into its text and back through one table, whose order must follow MissKind's
 * because the enum value is the index.
 */
#include "practice/miss_kind.h"

#include <array>

namespace longdiv::practice {
namespace {

// MissKindOf matches whole texts exactly, so one reworded here is no longer found in records
// already written.
constexpr std::array<std::string_view, 8> kTexts = {
    "kimaradt a 0 a hányadosból", "túl nagy becslés",
    "túl kicsi becslés",          "rossz maradék",
    "kimaradt a tizedesvessző",   "túl korán írtál tizedesvesszőt",
    "segítséget kértél",          "feladtad",
};

}  // namespace

std::string_view MissKindText(MissKind kind) { return kTexts[static_cast<std::size_t>(kind)]; }

std::optional<MissKind> MissKindOf(std::string_view text) {
  for (std::size_t i = 0; i < kTexts.size(); ++i) {
    if (kTexts[i] == text) return static_cast<MissKind>(i);
  }
  return std::nullopt;
}

}  // namespace longdiv::practice
