/*
 * Matches one argument at a time against the worksheet's three options and stores its value in the
 * caller's WorksheetOptions. TakeWorksheetOption picks the matching Valued entry, and Take checks
 * for repetition, then for range, so a refusal sets why and leaves the options unchanged.
 * NeedsWorksheet answers by the option's name alone and stores nothing.
 */
#include "cli/worksheet_options.h"

#include "text/code_page.h"

namespace longdiv {
namespace {

// low must stay above 0, since Take reads a field of 0 as not yet given.
struct Valued {
  std::string_view name;  // with its "="
  std::int32_t low, high;
  ShortText range;
};

const Valued kGrade{"--feladatlap=", 4, 6,
                    codepage::Text("longdiv: a --feladatlap értéke 4, 5 vagy 6 (osztály): ")};
const Valued kNumber{"--sorszam=", 1, 99999,
                     codepage::Text("longdiv: a --sorszam értéke 1 és 99999 közötti egész szám: ")};
const Valued kCount{"--db=", 1, 30,
                    codepage::Text("longdiv: a --db értéke 1 és 30 közötti egész szám: ")};
constexpr ShortText kTwice = codepage::Text("longdiv: ez a kapcsoló csak egyszer adható meg: ");
constexpr ShortText kNumberAlone =
    codepage::Text("longdiv: a --sorszam csak a --feladatlap mellett használható: ");
constexpr ShortText kCountAlone =
    codepage::Text("longdiv: a --db csak a --feladatlap mellett használható: ");

// Digits only, no sign, and at most as many as the range's top needs.
bool ValueOf(std::string_view text, const Valued& valued, std::int32_t& value) {
  // Six digits reach at most 999999, so the arithmetic below cannot overflow; leading zeros pass,
  // so "04" reads as 4.
  if (text.empty() || text.size() > 6) return false;
  value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return value >= valued.low && value <= valued.high;
}

template <typename Field>
OptionVerdict Take(std::string_view option, const Valued& valued, Field& field, ShortText& why) {
  std::int32_t value = 0;
  // Tested before the value: after "--db=5", "--db=x" is refused as a repetition, not for its
  // range.
  if (field != 0) {
    why = kTwice;
    return OptionVerdict::Refused;
  }
  // "--db" alone has no value at all.
  const std::string_view text =
      option.size() > valued.name.size() ? option.substr(valued.name.size()) : std::string_view();
  if (!ValueOf(text, valued, value)) {
    why = valued.range;
    return OptionVerdict::Refused;
  }
  field = static_cast<Field>(value);
  return OptionVerdict::Taken;
}

}  // namespace

OptionVerdict TakeWorksheetOption(std::string_view option, WorksheetOptions& options,
                                  ShortText& why) {
  // "--feladatlap" alone asks for a grade as much as "--feladatlap=".
  if (option == "--feladatlap" || option.starts_with(kGrade.name)) {
    return Take(option, kGrade, options.grade, why);
  }
  if (option == "--sorszam" || option.starts_with(kNumber.name)) {
    return Take(option, kNumber, options.number, why);
  }
  // The prefix includes the "=", so "--dbx=3" matches neither form and ends as NotOurs.
  if (option == "--db" || option.starts_with(kCount.name)) {
    return Take(option, kCount, options.count, why);
  }
  return OptionVerdict::NotOurs;
}

bool NeedsWorksheet(std::string_view option, ShortText& why) {
  // The value is not looked at: "--sorszam=abc" gives true here too.
  if (option == "--sorszam" || option.starts_with(kNumber.name)) {
    why = kNumberAlone;
    return true;
  }
  if (option == "--db" || option.starts_with(kCount.name)) {
    why = kCountAlone;
    return true;
  }
  return false;
}

}  // namespace longdiv
