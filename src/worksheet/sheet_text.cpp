/*
 * Builds the whole printout in one string, first the sheet and then, on a page of its own, the
 * key. SheetText sets the order and the helpers append to its single Writer. Text stays in code
 * page 852, a byte to a character, until Writer converts it on appending, so columns and line
 * breaks can be counted in bytes. The tasks and the key entries are matched by index: entries[i]
 * belongs to tasks[i], and both are printed as number i + 1.
 */
#include "worksheet/sheet_text.h"

#include <algorithm>

#include "steps/grammar.h"
#include "text/code_page.h"

namespace longdiv::worksheet {
namespace {

constexpr ShortText kSheetTitle = codepage::Text("Írásbeli osztás");
constexpr ShortText kGradeTail = codepage::Text(". osztály");
constexpr ShortText kNumberTail = codepage::Text(". számú feladatlap");
constexpr ShortText kKeyTitle = codepage::Text("Megoldókulcs");
constexpr ShortText kNameLine = codepage::Text("Név: ____________________  Dátum: ____________");
constexpr ShortText kWithRemainder = codepage::Text("A maradékot is írd le!");
// This and the two endings below bring their own leading blank, since they are joined straight
// onto the numbers.
constexpr ShortText kTaskWord = codepage::Text(" feladatot");
constexpr ShortText kToZero = codepage::Text(" a maradék 0-ig");
constexpr ShortText kToPlaces = codepage::Text(" 2 tizedesjegyig");
constexpr ShortText kWork = codepage::Text(" számold!");

// Three columns of 26 make 78, the same as kLineWidth, so a change to one of them touches the
// others.
constexpr std::size_t kColumns = 3;
constexpr std::size_t kColumnWidth = 26;
constexpr std::size_t kBandsAPage = 4;
constexpr std::size_t kKeyIndent = 4;
constexpr std::size_t kLineWidth = 78;

class Writer {
 public:
  explicit Writer(const Characters& out) : out_(out) {}

  void Text(std::string_view cp852) { out_.append(text_, cp852); }
  void Text(const ShortText& cp852) { Text(cp852.View()); }
  // Skips the conversion that Text makes: the dash is already in the output's characters.
  void Dash() { text_.append(out_.dash); }
  void End() { text_.push_back('\n'); }
  void Line(std::string_view cp852) {
    Text(cp852);
    End();
  }
  void FormFeed() { text_.push_back('\f'); }
  std::string Take() { return std::move(text_); }

 private:
  // Held by reference, so the Characters must outlive the Writer.
  const Characters& out_;
  std::string text_;
};

// "Írásbeli osztás – 5. osztály – 4817. számú feladatlap"
void TitleLine(Writer& out, const ShortText& title, const SheetHead& head) {
  out.Text(title);
  out.Text(" ");
  out.Dash();
  out.Text(" " + std::to_string(head.grade));
  out.Text(kGradeTail);
  out.Text(" ");
  out.Dash();
  out.Text(" " + std::to_string(head.number));
  out.Text(kNumberTail);
  out.End();
}

// "az 1-6." or "a 7.": the tasks first..last with their article.
std::string Tasks(std::size_t first, std::size_t last) {
  std::string text(steps::Article(static_cast<std::int64_t>(first)));
  text += " " + std::to_string(first);
  if (last > first) text += "-" + std::to_string(last);
  return text + "." + std::string(kTaskWord.View());
}

// Grade 6: the decimal dividends to remainder 0, the whole ones to 2 places.
std::string SixthGradeWork(const std::vector<SheetTask>& tasks) {
  // Only the number of decimal tasks is taken, which relies on their standing first, as kGrade6
  // lists them. With 6 of 12 decimal, the parts are 1-6 and 7-12.
  const std::size_t decimals = static_cast<std::size_t>(std::count_if(
      tasks.begin(), tasks.end(), [](const SheetTask& t) { return t.kind == Kind::Decimal; }));
  std::string text;
  if (decimals > 0) text += Tasks(1, decimals) + std::string(kToZero.View());
  if (decimals < tasks.size()) {
    if (!text.empty()) text += ",";
    text += (text.empty() ? "" : " ") + Tasks(decimals + 1, tasks.size()) +
            std::string(kToPlaces.View());
  }
  // Either part can open the sentence, so its article is capitalised only after both are joined.
  text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text + std::string(kWork.View());
}

void Band(Writer& out, const std::vector<SheetTask>& tasks, const std::vector<KeyEntry>& entries,
          std::size_t first) {
  // The last band may be short: with 7 tasks it starts at index 6 and ends at 7.
  const std::size_t end = std::min(first + kColumns, tasks.size());
  std::string row;
  std::size_t tallest = 0;
  for (std::size_t i = first; i < end; ++i) {
    // A column's task never fills its 26 characters; a blank at the least.
    row.resize(std::max((i - first) * kColumnWidth, row.empty() ? 0 : row.size() + 1), ' ');
    row += std::to_string(i + 1) + ") ";
    row += tasks[i].task.division.line.View();
    row += "=";
    tallest = std::max(tallest, entries[i].staircase.size() - 1);
  }
  out.Line(row);
  // The deepest staircase sets the room for the whole band: staircases of 3, 5 and 4 rows give a
  // tallest of 4, so six empty lines.
  for (std::size_t i = 0; i < tallest + 2; ++i) out.End();
}

// At a blank, so that no line passes the printed width; the lines after
// the first indented.
void Wrapped(Writer& out, std::string_view text, std::size_t indent) {
  const std::string margin(indent, ' ');
  // The first line's margin is already in the text, so it gets the full width; later lines have
  // theirs written separately and get that much less.
  std::size_t width = kLineWidth;
  std::size_t lead = indent;  // the first line's own margin and number
  while (text.size() > width) {
    // The search includes the position just past the width, so a line of exactly 78 characters
    // before a blank stays whole.
    std::size_t cut = text.rfind(' ', width);
    // A blank within the margin or behind the number is no place to break, as it would leave a
    // line without words. With no better one, the text is cut hard at the width.
    const bool blank = cut != std::string_view::npos && cut > lead;
    if (!blank) cut = width;
    out.Line(text.substr(0, cut));
    text.remove_prefix(blank ? cut + 1 : cut);
    out.Text(margin);
    width = kLineWidth - indent;
    lead = 0;
  }
  out.Line(text);
}

void Entry(Writer& out, std::size_t number, const KeyEntry& entry, bool steps) {
  const std::string margin(kKeyIndent, ' ');
  std::string head = std::to_string(number) + ")";
  // Padding "7)" or "12)" to four characters lines the result up with the check and the staircase
  // below.
  head.resize(kKeyIndent, ' ');
  out.Line(head + entry.result);
  out.Line(margin + entry.check);
  for (const std::string& row : entry.staircase) out.Line(margin + row);
  if (steps) {
    out.End();
    for (std::size_t i = 0; i < entry.steps.size(); ++i) {
      const std::string said = std::to_string(i + 1) + ". ";
      // Continuation lines start under the words, not the number: at 7 for "1. " and at 8 for "10.
      // ".
      Wrapped(out, margin + said + entry.steps[i], kKeyIndent + said.size());
    }
  }
  out.End();
}

}  // namespace

std::string WhatToWork(int grade, const std::vector<SheetTask>& tasks) {
  return grade == 6 ? SixthGradeWork(tasks) : std::string(kWithRemainder.View());
}

std::string SheetText(const SheetHead& head, const std::vector<SheetTask>& tasks,
                      const std::vector<KeyEntry>& entries, bool steps, const Characters& out) {
  Writer text(out);
  TitleLine(text, kSheetTitle, head);
  text.Line(kNameLine.View());
  text.Line(WhatToWork(head.grade, tasks));
  text.End();
  // Rounds up, so 13 tasks take 5 bands.
  const std::size_t bands = (tasks.size() + kColumns - 1) / kColumns;
  for (std::size_t band = 0; band < bands; ++band) {
    // A page holds four bands, or 12 tasks; the fifth band opens the next page.
    if (band > 0 && band % kBandsAPage == 0) text.FormFeed();
    Band(text, tasks, entries, band * kColumns);
  }
  text.FormFeed();
  TitleLine(text, kKeyTitle, head);
  text.End();
  for (std::size_t i = 0; i < entries.size(); ++i) Entry(text, i + 1, entries[i], steps);
  return text.Take();
}

}  // namespace longdiv::worksheet
