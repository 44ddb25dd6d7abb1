// The pupil's record as text: a header of two lines, then one finished or
// given-up task a line, tab-separated, UTF-8 with LF line ends. Pure: text
// in, tasks out, and back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "practice/miss_kind.h"

namespace longdiv::practice {

struct JournalEntry {
  std::string when;  // local time, 2027-01-03T10:15:00
  std::string task;  // the line as worked, 4806:6
  int level = 0;     // 1-4 for a task from "u", 0 for any other
  int steps = 0;     // the pupil's cells
  int firstTry = 0;  // of them right at the first try
  int helped = 0;    // of them helped with
  std::vector<Miss> misses;
  bool gaveUp = false;
  bool operator==(const JournalEntry&) const = default;
};

inline constexpr std::size_t kMostJournalEntries = 1000;

struct ReadJournal {
  enum class Status {
    Ours,     // a record, perhaps without a last line cut short
    NotOurs,  // no record of this program
    Newer,    // a record of a later version
    Broken,   // ours, with a line that cannot be read
  };
  Status status = Status::Ours;
  std::vector<JournalEntry> entries;
};

// An empty text is an empty record.
ReadJournal ParseJournal(std::string_view text);
// The header and the last kMostJournalEntries of entries.
std::string FormatJournal(const std::vector<JournalEntry>& entries);
std::string FormatEntry(const JournalEntry& entry);

}  // namespace longdiv::practice
