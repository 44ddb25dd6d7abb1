// The practice prompt's texts, what "n" shows of the record, and the places
// dialog's practice row, in code page 852. Pure.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "practice/journal.h"

namespace longdiv::practice {

// Rows 1-4, the example with the division sign.
std::string PracticePromptRow(int row, unsigned char sign);
// Row 6: what "u" gives now, and the record's count.
std::string LevelRow(int level, const std::vector<JournalEntry>& entries);
// Row 7: where the next task stops, 0 places at the remainder.
std::string StopRow(int places);
// The places dialog's row on what practice does now.
std::string PlacesNowRow(int places);

// The record's last tasks, newest first, a row each, under a heading.
std::vector<std::string> JournalRows(const std::vector<JournalEntry>& entries, std::size_t most);
std::string AnyKeyRow();

// A UTF-8 text as code page 852, a character it has not as "?".
std::string InCodePage(std::string_view utf8);

}  // namespace longdiv::practice
