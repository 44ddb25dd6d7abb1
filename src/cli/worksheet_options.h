// The worksheet's options: --feladatlap=G, --sorszam=N and --db=K, each
// with its value's range, and the combinations they are refused in.
#pragma once

#include <cstdint>
#include <string_view>

#include "text/short_text.h"

namespace longdiv {

struct WorksheetOptions {
  int grade = 0;            // 4, 5 or 6; 0 where no worksheet is asked for
  std::int32_t number = 0;  // 1..99999; 0: drawn at random
  int count = 0;            // 1..30; 0: the default
};

enum class OptionVerdict : std::uint8_t { NotOurs, Taken, Refused };

// Takes an option that is one of the worksheet's; why is set where its
// value is out of range or it was given before.
OptionVerdict TakeWorksheetOption(std::string_view option, WorksheetOptions& options,
                                  ShortText& why);

// True for --sorszam and --db, which a worksheet's absence refuses, with why.
bool NeedsWorksheet(std::string_view option, ShortText& why);

}  // namespace longdiv
