/*
 * Builds the rows around the practice prompt from code page 852 fragments, the pupil's settings
 * and the journal entries. The entries feed two views: LevelRow counts them and JournalRows lists
 * them, and both treat a task as flawless on the same terms. Task names arrive in UTF-8 and pass
 * through InCodePage before they are laid out, so that one byte is one column.
 */
#include "practice/prompt_texts.h"

#include "text/code_page.h"

namespace longdiv::practice {
namespace {

// The second row stops right before the division sign; PracticePromptRow adds the sign and
// kExampleTail, giving 7452, the sign, then 23.
constexpr ShortText kRows[] = {
    codepage::Text("Gyakorlás: te végzed el az osztást, a program ellenőrzi."),
    codepage::Text("Írj be egy osztást (pl. \"7452"),
    codepage::Text("\"u1\"-\"u4\": választott szint, \"n\": a naplód. Üres sor: kilépés."),
    codepage::Text("Feladat>>"),
};
constexpr ShortText kExampleTail = codepage::Text("23\"), vagy \"u\": a következő feladat,");
constexpr ShortText kLevels[] = {
    codepage::Text("1. szint, egyjegyű osztó"),
    codepage::Text("2. szint, kétjegyű osztó"),
    codepage::Text("3. szint, háromjegyű osztó"),
    codepage::Text("4. szint, tizedes tört osztandó"),
};
constexpr ShortText kSoFar = codepage::Text(". Eddig ");
constexpr ShortText kOfThem = codepage::Text(" feladat, ebből ");
constexpr ShortText kPerfect = codepage::Text(" hibátlan.");
constexpr ShortText kFirstTask = codepage::Text(". Ez lesz az első feladatod.");
constexpr ShortText kStopHead = codepage::Text("A feladatot ");
constexpr ShortText kToRemainder = codepage::Text("a maradékig");
constexpr ShortText kToPlaces = codepage::Text(" tizedesjegyig");
constexpr ShortText kStopTail = codepage::Text(" számolod.");
constexpr ShortText kNowHead = codepage::Text("Jelenleg ");
constexpr ShortText kNowTail = codepage::Text(" számolunk!");
constexpr ShortText kJournalHead =
    codepage::Text("A naplód: az utolsó feladataid, a legújabb elöl.");
constexpr ShortText kJournalEmpty = codepage::Text("A naplód még üres.");
constexpr ShortText kPerfectTask = codepage::Text("hibátlan");
constexpr ShortText kMisses = codepage::Text(" hiba");
constexpr ShortText kGivenUp = codepage::Text("feladva");
constexpr ShortText kLevel = codepage::Text(". szint");
constexpr ShortText kChosen = codepage::Text("választott");
constexpr ShortText kAnyKey = codepage::Text("Nyomj meg egy billentyűt!");
constexpr std::size_t kTaskWidth = 24;
constexpr std::size_t kResultWidth = 10;

std::string Of(const ShortText& text) { return std::string(text.View()); }

// A given-up task is never flawless, even with no misses recorded.
bool Perfect(const JournalEntry& entry) { return !entry.gaveUp && entry.misses.empty(); }

// Pads but never cuts: a longer text pushes the later columns right, and the added blank still
// keeps them apart.
std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text + " ";
}

// 2027-01-03 10:15, from 2027-01-03T10:15:00.
std::string Minute(const std::string& when) {
  // Sixteen characters reach to the minutes, and index 10 is the T between date and time. A
  // shorter text is taken as it is.
  std::string shown = when.substr(0, 16);
  if (shown.size() > 10) shown[10] = ' ';
  return shown;
}

std::string JournalRow(const JournalEntry& entry) {
  // Giving up is tested first, so such a task reads "feladva" whatever its number of misses.
  std::string result = entry.gaveUp           ? Of(kGivenUp)
                       : entry.misses.empty() ? Of(kPerfectTask)
                                              : std::to_string(entry.misses.size()) + Of(kMisses);
  // Converted before padding: in UTF-8 an accented letter takes several bytes, which would make
  // the column too narrow.
  std::string row = Minute(entry.when) + "  " + Padded(InCodePage(entry.task), kTaskWidth);
  row += Padded(result, kResultWidth);
  return row + (entry.level == 0 ? Of(kChosen) : std::to_string(entry.level) + Of(kLevel));
}

}  // namespace

std::string PracticePromptRow(int row, unsigned char sign) {
  // A row outside 1 to 4 falls back to the last one, the input prompt.
  const std::size_t index = row < 1 || row > 4 ? 3 : static_cast<std::size_t>(row - 1);
  std::string text = Of(kRows[index]);
  if (row == 2) text += static_cast<char>(sign) + Of(kExampleTail);
  return text;
}

std::string LevelRow(int level, const std::vector<JournalEntry>& entries) {
  // A level outside 1 to 4 is described as level 1.
  const std::size_t index = level < 1 || level > 4 ? 0 : static_cast<std::size_t>(level - 1);
  std::string row = "\"u\": " + Of(kLevels[index]);
  if (entries.empty()) return row + Of(kFirstTask);
  std::size_t perfect = 0;
  for (const JournalEntry& entry : entries)
    if (Perfect(entry)) ++perfect;
  return row + Of(kSoFar) + std::to_string(entries.size()) + Of(kOfThem) + std::to_string(perfect) +
         Of(kPerfect);
}

std::string StopRow(int places) {
  // 0 gives "A feladatot a maradékig számolod.", 2 gives "A feladatot 2 tizedesjegyig számolod."
  return Of(kStopHead) + (places == 0 ? Of(kToRemainder) : std::to_string(places) + Of(kToPlaces)) +
         Of(kStopTail);
}

std::string PlacesNowRow(int places) {
  return Of(kNowHead) + (places == 0 ? Of(kToRemainder) : std::to_string(places) + Of(kToPlaces)) +
         Of(kNowTail);
}

// The entries are stored oldest first and read from the back: with 5 entries and most = 3, indices
// 4, 3 and 2 are shown. The heading and the blank row come on top of most.
std::vector<std::string> JournalRows(const std::vector<JournalEntry>& entries, std::size_t most) {
  if (entries.empty()) return {Of(kJournalEmpty)};
  std::vector<std::string> rows = {Of(kJournalHead), ""};
  for (std::size_t i = 0; i < entries.size() && i < most; ++i) {
    rows.push_back(JournalRow(entries[entries.size() - 1 - i]));
  }
  return rows;
}

std::string AnyKeyRow() { return Of(kAnyKey); }

std::string InCodePage(std::string_view utf8) {
  std::string text;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // How many continuation bytes follow, from the high bits of the lead byte.
    const std::size_t extra = lead < 0x80             ? 0
                              : (lead & 0xE0) == 0xC0 ? 1
                              : (lead & 0xF0) == 0xE0 ? 2
                                                      : 3;
    if (i + extra >= utf8.size()) {
      text.push_back('?');  // cut short
      break;
    }
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three further
    // bytes. For "é", C3 A9, that leaves 3, and 3 * 64 + 0x29 = 0xE9.
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (std::size_t k = 1; k <= extra; ++k) {
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    i += 1 + extra;
    // Control characters become "?" too, so a stored task cannot move the cursor or break the row.
    const int byte = cp < 0x20 ? -1 : codepage::ByteOf(cp);
    text.push_back(byte < 0 ? '?' : static_cast<char>(byte));
  }
  return text;
}

}  // namespace longdiv::practice
