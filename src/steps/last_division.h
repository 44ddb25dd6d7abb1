// The division worked last, for a device that tells steps: its sentences,
// and whether a new one has stopped since it last looked. The calculator's
// own headers stay out of sight here, so that no device depends on them.
#pragma once

#include <cstdint>

#include "steps/sentence.h"

namespace longdiv::steps {

// Whether a division worked on the visible screen has stopped since the
// one numbered told (0 before any); told is then set to its number.
bool NewDivisionSince(std::uint32_t& told);

// The sentences of the division worked last, with its line and places.
ToldDivision TellLastDivision();

}  // namespace longdiv::steps
