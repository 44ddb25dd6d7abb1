/*
 * Turns the practice record into text and back: a two-line header, then one line of eight
 * tab-separated fields for each task. ParseJournal checks the header and hands each complete line
 * to ParseEntry, which accepts it only if all its fields pass their checks. FormatEntry writes the
 * fields in the same order, and FormatJournal puts the header before the entries. A change to the
 * fields has to be made in both directions and in kFields, and a record with the old header is
 * then no longer accepted.
 */
#include "practice/journal.h"

#include <charconv>
#include <optional>

namespace longdiv::practice {
namespace {

constexpr std::string_view kMagic = "longdiv-gyakorlas ";
constexpr std::string_view kVersion = "1";
constexpr std::string_view kFields =
    "mikor\tfeladat\tszint\tlepesek\telsore\tsegitseg\thibak\tvege";
constexpr std::string_view kDone = "kész";
constexpr std::string_view kGivenUp = "feladva";
// Far more than any task has cells; a bigger number is no count of ours.
constexpr int kMostCount = 9999;

// The parts are views into text, whose characters must outlive them. Empty parts are kept: "a,,b"
// split at commas gives three, and an empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view text, char at) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t end = text.find(at);
    parts.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return parts;
    text.remove_prefix(end + 1);
  }
}

// The whole text has to be the number: from_chars stops at the first character that does not
// belong, and the test of end then turns away "12x". A leading zero is refused too, so "0" passes
// and "07" does not.
std::optional<int> Count(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0 ||
      value > kMostCount || (text.size() > 1 && text[0] == '0')) {
    return std::nullopt;
  }
  return value;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// 2027-01-03T10:15:00
bool IsWhen(std::string_view text) {
  // Only the shape is checked, with d for a digit, so 2027-99-99T99:99:99 passes.
  constexpr std::string_view kShape = "dddd-dd-ddTdd:dd:dd";
  if (text.size() != kShape.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (kShape[i] == 'd' ? !IsDigit(text[i]) : text[i] != kShape[i]) return false;
  }
  return true;
}

// Digits, a decimal comma or point, and the division sign: what practice takes.
bool IsTask(std::string_view text) {
  // Length and characters are checked but not their order, so "::" passes as well.
  if (text.empty() || text.size() > 126) return false;
  for (const char c : text) {
    if (!IsDigit(c) && c != ',' && c != '.' && c != ':' && c != '/' && c != '\\') return false;
  }
  return true;
}

// A dash is read as level 0, which FormatEntry writes as a dash again; u1 to u4 give 1 to 4.
std::optional<int> Level(std::string_view text) {
  if (text == "-") return 0;
  if (text.size() == 2 && text[0] == 'u' && text[1] >= '1' && text[1] <= '4') return text[1] - '0';
  return std::nullopt;
}

std::optional<std::vector<Miss>> Misses(std::string_view text) {
  std::vector<Miss> misses;
  // Needed because Split makes one empty part of an empty text, and that part has no colon. An
  // empty list is a valid result, unlike nullopt.
  if (text.empty()) return misses;
  for (const std::string_view part : Split(text, ',')) {
    const std::size_t colon = part.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::optional<int> cell = Count(part.substr(0, colon));
    const std::optional<MissKind> kind = MissKindOf(part.substr(colon + 1));
    // Cells are counted from 1, so 0 is refused. One bad pair refuses the whole list.
    if (!cell || *cell == 0 || !kind) return std::nullopt;
    misses.push_back({*cell, *kind});
  }
  return misses;
}

std::optional<JournalEntry> ParseEntry(std::string_view line) {
  const std::vector<std::string_view> fields = Split(line, '\t');
  if (fields.size() != 8 || !IsWhen(fields[0]) || !IsTask(fields[1])) return std::nullopt;
  const std::optional<int> level = Level(fields[2]);
  const std::optional<int> steps = Count(fields[3]);
  const std::optional<int> firstTry = Count(fields[4]);
  const std::optional<int> helped = Count(fields[5]);
  std::optional<std::vector<Miss>> misses = Misses(fields[6]);
  // A task cannot have more first-try or helped cells than steps, so 5 steps with 6 at first try
  // is refused.
  if (!level || !steps || !firstTry || !helped || !misses || *firstTry > *steps ||
      *helped > *steps || (fields[7] != kDone && fields[7] != kGivenUp)) {
    return std::nullopt;
  }
  return JournalEntry{
      std::string(fields[0]), std::string(fields[1]), *level, *steps, *firstTry, *helped,
      *std::move(misses),     fields[7] == kGivenUp};
}

std::string Header() {
  return std::string(kMagic) + std::string(kVersion) + "\n" + std::string(kFields) + "\n";
}

// "longdiv-gyakorlas 2" and on: a version this program does not know.
bool IsNewer(std::string_view first) {
  if (!first.starts_with(kMagic)) return false;
  const std::string_view number = first.substr(kMagic.size());
  int version = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), version);
  // The number must fill the rest of the line and be above 1: "2" is newer, "2x" is not.
  return error == std::errc() && end == number.data() + number.size() && version > 1;
}

}  // namespace

ReadJournal ParseJournal(std::string_view text) {
  ReadJournal read;
  const std::string header = Header();
  // The header must match exactly, field names included, so a version 1 record with other names is
  // NotOurs. An empty text passes the next test as a header cut short and gives no entries.
  if (!text.starts_with(header)) {
    // The header cut short is a record that never got its first task.
    if (header.starts_with(text)) return read;
    const std::string_view first = text.substr(0, text.find('\n'));
    read.status = IsNewer(first) ? ReadJournal::Status::Newer : ReadJournal::Status::NotOurs;
    return read;
  }
  text.remove_prefix(header.size());
  while (!text.empty()) {
    // FormatEntry ends each line with a line break, so a last line without one is incomplete. Only
    // that line is lost; those before it stay.
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) break;  // cut short: dropped
    std::optional<JournalEntry> entry = ParseEntry(text.substr(0, end));
    if (!entry) {
      // One bad complete line refuses the whole record. The entries read so far are cleared, so a
      // caller cannot take a part for the whole.
      read.status = ReadJournal::Status::Broken;
      read.entries.clear();
      return read;
    }
    read.entries.push_back(*std::move(entry));
    text.remove_prefix(end + 1);
  }
  return read;
}

// The values must already be in the ranges ParseEntry accepts, such as a level from 0 to 4, or
// ParseJournal refuses the whole record when it is read back. Level 2 with 3 steps, 2 at first try
// and 1 helped gives the fields u2, 3, 2 and 1.
std::string FormatEntry(const JournalEntry& entry) {
  std::string line = entry.when + "\t" + entry.task + "\t";
  line += entry.level == 0 ? std::string("-") : "u" + std::to_string(entry.level);
  line += "\t" + std::to_string(entry.steps) + "\t" + std::to_string(entry.firstTry) + "\t" +
          std::to_string(entry.helped) + "\t";
  for (std::size_t i = 0; i < entry.misses.size(); ++i) {
    if (i != 0) line += ",";
    line += std::to_string(entry.misses[i].cell) + ":";
    line += MissKindText(entry.misses[i].kind);
  }
  line += "\t";
  line += entry.gaveUp ? kGivenUp : kDone;
  return line + "\n";
}

std::string FormatJournal(const std::vector<JournalEntry>& entries) {
  std::string text = Header();
  // Keeps the last kMostJournalEntries of the list and drops those at its front. The sizes are
  // unsigned, so without the comparison a shorter list would wrap round to a huge start.
  const std::size_t first =
      entries.size() > kMostJournalEntries ? entries.size() - kMostJournalEntries : 0;
  for (std::size_t i = first; i < entries.size(); ++i) text += FormatEntry(entries[i]);
  return text;
}

}  // namespace longdiv::practice
