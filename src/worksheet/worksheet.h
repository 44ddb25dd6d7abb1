// A worksheet for a grade and its key, as the text to print.
#pragma once

#include <cstdint>
#include <string>

#include "worksheet/sheet_text.h"

namespace longdiv::worksheet {

// The sheet number of a grade (4..6) with count tasks (1..30). Works its
// tasks on the scratch screen, which stays attached to the console.
std::string Worksheet(int grade, std::int32_t number, int count, bool steps, const Characters& out);

}  // namespace longdiv::worksheet
