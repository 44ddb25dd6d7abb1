// Practice with the pupil's record: the prompt's level, stop and record
// rows, each task added, "n", "u" from the record and "u1"-"u4", the places
// dialog's practice row. The record in files in memory.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "practice/journal.h"
#include "practice/journal_store.h"
#include "practice/practice.h"
#include "support/calc_run.h"
#include "support/cp852.h"
#include "support/memory_files.h"

namespace longdiv {
namespace {

using practice::JournalEntry;
using practice::MissKind;
using testing::Cp852;
using testing::MemoryFiles;

// The key shared by RecordRun's file, its JournalStore and Written; with another path in one of
// them, a record given would not be found. The notice of a broken record names the last part
// alone, as gyakorlas.tsv.hibas.
constexpr const char* kPath = "/home/pupil/gyakorlas.tsv";
constexpr char kEsc[] = "\x1b";

// A 4806:6 task as the record holds it: the quotient 801 has three digits, each with a remainder,
// so 6 steps. Every miss given takes one off the first tries, so one miss leaves 5; more than 6
// would make the count negative.
JournalEntry Entry(int level, std::vector<practice::Miss> misses = {}, bool gaveUp = false) {
  const int firstTry = 6 - static_cast<int>(misses.size());
  return {"2027-01-03T10:15:00", "4806:6", level, 6, firstTry, 0, std::move(misses), gaveUp};
}

// The constructor runs a whole practice session, so a test sees the screen as the last key left
// it, and the files as the store left them. To see a screen that a later key clears, a test needs
// another run with fewer keys.
struct RecordRun : testing::CalcRun {
  MemoryFiles files;
  // Each text one batch; the record as given, written to its file first.
  explicit RecordRun(const std::vector<std::string>& batches,
                     const std::vector<JournalEntry>& entries = {}, const std::string& text = "") {
    if (!entries.empty()) files.files[kPath] = practice::FormatJournal(entries);
    // Comes second, so text replaces entries if both are given. With neither there is no file at
    // all: the new pupil's case.
    if (!text.empty()) files.files[kPath] = text;
    for (const std::string& batch : batches) device.QueueText(batch);
    practice::JournalStore store(files, kPath);
    // The file has to be in place by now, and the store is open before practice gets it.
    store.Open();
    // The same 7 in each run fixes the task that "u" draws, so runs with the same keys and record
    // can be compared.
    Run([&] { practice::RunPractice(7, {}, &store); });
  }
  // Reads the file back through the parser, with the entries given at the start. at() throws if no
  // file was written.
  std::vector<JournalEntry> Written() const {
    return practice::ParseJournal(files.files.at(kPath)).entries;
  }
};

// Row 6 tells the level and the count, row 7 where a division stops, row 8 what went wrong with
// the record.
TEST(PracticeRecordTest, ThePromptsRows) {
  // Nine flawless tasks and three with a miss give the 12 and the 9 of row 6. The last entry alone
  // has a level, the 2 that row 6 names; the entries at level 0 still count as tasks.
  const std::vector<JournalEntry> twelve = [] {
    std::vector<JournalEntry> entries(9, Entry(0));
    entries.push_back(Entry(0, {{2, MissKind::Remainder}}));
    entries.push_back(Entry(0, {{2, MissKind::GivenUp}}, true));
    entries.push_back(Entry(2, {{2, MissKind::TooBig}}));
    return entries;
  }();
  // The record comes as entries or as raw text. In the last case "12a:3" is refused, so the prompt
  // is drawn a second time, and by then row 8 must be empty.
  const struct {
    const char* name;
    std::vector<std::string> keys;
    std::vector<JournalEntry> entries;
    std::string text;
    std::string row6, row7, row8;
  } cases[] = {
      {"a new pupil",
       {},
       {},
       "",
       "\"u\": 1. szint, egyjegyű osztó. Ez lesz az első feladatod.",
       "A feladatot a maradékig számolod.",
       ""},
      {"twelve tasks at level 2",
       {},
       twelve,
       "",
       "\"u\": 2. szint, kétjegyű osztó. Eddig 12 feladat, ebből 9 hibátlan.",
       "A feladatot a maradékig számolod.",
       ""},
      {"level 4",
       {},
       {Entry(4)},
       "",
       "\"u\": 4. szint, tizedes tört osztandó. Eddig 1 feladat, ebből 1 hibátlan.",
       "A feladatot 2 tizedesjegyig számolod.",
       ""},
      {"places chosen",
       {"t\r3\r"},
       {},
       "",
       "\"u\": 1. szint, egyjegyű osztó. Ez lesz az első feladatod.",
       "A feladatot 3 tizedesjegyig számolod.",
       ""},
      {"a broken record",
       {},
       {},
       "longdiv-gyakorlas 1\nmikor\tfeladat\tszint\tlepesek\telsore\tsegitseg\thibak\tvege\nx\n",
       "\"u\": 1. szint, egyjegyű osztó. Ez lesz az első feladatod.",
       "A feladatot a maradékig számolod.",
       "A napló hibás volt, félretettem: gyakorlas.tsv.hibas."},
      {"told once",
       {"12a:3\r"},
       {},
       "not a record",
       "\"u\": 1. szint, egyjegyű osztó. Ez lesz az első feladatod.",
       "A feladatot a maradékig számolod.",
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RecordRun run(c.keys, c.entries, c.text);
    // The keys ran out while practice still waited for input, so the rows below belong to a prompt
    // in use and not to an exit.
    EXPECT_TRUE(run.outOfKeys);
    EXPECT_EQ(run.Row(4), "Feladat>>");
    EXPECT_EQ(run.Row(6), Cp852(c.row6));
    EXPECT_EQ(run.Row(7), Cp852(c.row7));
    EXPECT_EQ(run.Row(8), Cp852(c.row8));
  }
}

// What each task leaves in the record: its cells, the first tries, each
// miss by its first wrong answer, and a give-up.
TEST(PracticeRecordTest, EachTaskIsAdded) {
  // Steps count from 1 in the order worked, the comma being a step of its own, so 1,6:3 = 0,5 has
  // five. In its keys the 5 misses the comma at step 3 and the second comma misses the digit at
  // step 4. The 4 is then the second wrong answer there, the right digit is filled in, and "1\r"
  // answers the last remainder.
  const struct {
    const char* name;
    std::string keys;
    JournalEntry entry;
  } cases[] = {
      {"right", "172:19\r91\r", {"", "172:19", 0, 2, 2, 0, {}, false}},
      {"a zero left out",
       "4806:6\r80\r500\r10\r",
       {"", "4806:6", 0, 6, 5, 0, {{3, MissKind::ZeroLeftOut}}, false}},
      {"too big, too small, a wrong remainder twice",
       "7452:23\r435\r128\r7\r40\r",
       {"",
        "7452:23",
        0,
        6,
        3,
        0,
        {{1, MissKind::TooBig}, {3, MissKind::TooSmall}, {4, MissKind::Remainder}},
        false}},
      {"a comma left out, a comma too early",
       "1,6:3\r01\r5,,41\r",
       {"", "1,6:3", 0, 5, 3, 0, {{3, MissKind::CommaLeftOut}, {4, MissKind::CommaEarly}}, false}},
      // Esc at the cell missed: its miss stands.
      {"given up",
       "7452:23\r4" + std::string(kEsc),
       {"", "7452:23", 0, 6, 0, 0, {{1, MissKind::TooBig}}, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A key past the end rows, and one past the screen of what was missed.
    const RecordRun run(c.entry.misses.empty() ? std::vector<std::string>{c.keys, "x"}
                                               : std::vector<std::string>{c.keys, "x", "x"});
    std::vector<JournalEntry> written = run.Written();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_TRUE(std::regex_match(written[0].when, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d)")))
        << written[0].when;
    // The time differs from run to run, so its form is checked above and it is emptied to match
    // the cases.
    written[0].when.clear();
    EXPECT_EQ(written[0], c.entry);
    // A typed task is recorded at level 0: it adds to the totals, but row 6 stays at level 1.
    const bool perfect = c.entry.misses.empty();
    EXPECT_EQ(run.Row(6), Cp852("\"u\": 1. szint, egyjegyű osztó. Eddig 1 feladat, ebből " +
                                std::string(perfect ? "1" : "0") + " hibátlan."));
  }
}

// Practice goes on; the prompt after the first task says why, once.
TEST(PracticeRecordTest, AnUnwritableRecordIsToldOnce) {
  // RecordRun cannot serve here: its constructor runs practice before a test could make its files
  // unwritable.
  testing::CalcRun run;
  MemoryFiles files;
  files.unwritable = "betelt a lemez";
  run.device.QueueText("172:19\r91\r");
  run.device.QueueText("x");
  // A refused line, to draw the prompt once more after the one that told of the failure.
  run.device.QueueText("12a:3\r");
  practice::JournalStore store(files, kPath);
  store.Open();
  run.Run([&] { practice::RunPractice(7, {}, &store); });
  EXPECT_EQ(run.Row(8), "");
  // The task is still counted, though no file holds it.
  EXPECT_EQ(run.Row(6),
            Cp852("\"u\": 1. szint, egyjegyű osztó. Eddig 1 feladat, ebből 1 hibátlan."));
  // The refusal shows that the second prompt was reached, so row 8 is empty there and not just
  // before the notice.
  EXPECT_EQ(run.Row(9).substr(0, 10), Cp852("Ez az oszt"));
  testing::CalcRun first;
  first.device.QueueText("172:19\r91\r");
  first.device.QueueText("x");
  // A new store has told nothing yet, and this script stops at the first prompt after the task,
  // where the notice stands.
  practice::JournalStore again(files, kPath);
  again.Open();
  first.Run([&] { practice::RunPractice(7, {}, &again); });
  EXPECT_EQ(first.Row(8), Cp852("A naplót nem tudom írni: betelt a lemez."));
  EXPECT_TRUE(files.files.empty());
}

// There are 27 entries for 20 rows: the newest on row 3, the twentieth on row 22.
TEST(PracticeRecordTest, NShowsTheLastTwentyTasksNewestFirst) {
  std::vector<JournalEntry> entries;
  for (int i = 0; i < 25; ++i) {
    JournalEntry entry = Entry(1);
    // Minutes 10 to 34 keep two digits and tell i: row 5 is i = 24 at 10:34, and row 22, 17 rows
    // on, is i = 7 at 10:17.
    entry.when = "2027-01-03T10:" + std::to_string(10 + i) + ":00";
    entries.push_back(entry);
  }
  entries.push_back({"2027-01-04T08:05:59",
                     "12,5:7",
                     4,
                     5,
                     3,
                     0,
                     {{2, MissKind::Remainder}, {3, MissKind::TooBig}},
                     false});
  // A task given up shows that word in place of its one miss, and level 0 is shown as chosen.
  entries.push_back({"2027-01-04T08:09:00", "7452:23", 0, 6, 1, 0, {{2, MissKind::GivenUp}}, true});
  const RecordRun run({"n\r"}, entries);
  EXPECT_TRUE(run.outOfKeys);
  EXPECT_EQ(run.Row(1), Cp852("A naplód: az utolsó feladataid, a legújabb elöl."));
  EXPECT_EQ(run.Row(3), Cp852("2027-01-04 08:09  7452:23                  feladva    választott"));
  // The time is cut to minutes, not rounded: 08:05:59 gives 08:05.
  EXPECT_EQ(run.Row(4), Cp852("2027-01-04 08:05  12,5:7                   2 hiba     4. szint"));
  EXPECT_EQ(run.Row(5), Cp852("2027-01-03 10:34  4806:6                   hibátlan   1. szint"));
  EXPECT_EQ(run.Row(22), Cp852("2027-01-03 10:17  4806:6                   hibátlan   1. szint"));
  EXPECT_EQ(run.Row(23), "");
  EXPECT_EQ(run.Row(24), Cp852("Nyomj meg egy billentyűt!"));
  // One key back to the prompt; a new pupil's record is empty.
  const RecordRun back({"N\r", "x"}, entries);
  EXPECT_EQ(back.Row(4), "Feladat>>");
  const RecordRun empty({"n\r"});
  EXPECT_EQ(empty.Row(1), Cp852("A naplód még üres."));
}

// A level picked by number is recorded as 0, while a plain "u" records the level it worked at. The
// shapes cover the whole of row 1: at level 4 the quotient has two decimals unless the pupil chose
// the places.
TEST(PracticeRecordTest, TasksOfEachLevel) {
  const struct {
    const char* name;
    std::string line;
    std::vector<JournalEntry> entries;
    const char* shape;
    int level;  // in the record, 0 for a level chosen
  } cases[] = {
      {"u1", "u1", {}, R"(\d{3,4}:\d=\d+)", 0},
      {"U2", "U2", {}, R"(\d{4}:\d{2}=\d+)", 0},
      {"u3", "u3", {}, R"(\d{5}:\d{3}=\d+)", 0},
      {"u4, to 2 places", "u4", {}, R"(\d{1,3},\d{1,2}:\d{1,2}=\d+,\d\d)", 0},
      {"u4, to 1 place chosen", "t\r1\ru4", {}, R"(\d{1,3},\d{1,2}:\d{1,2}=\d+,\d)", 0},
      {"u, a new pupil", "u", {}, R"(\d{3,4}:\d=\d+)", 1},
      {"u at level 3", "u", {Entry(3)}, R"(\d{5}:\d{3}=\d+)", 3},
      {"u at level 4", "u", {Entry(4)}, R"(\d{1,3},\d{1,2}:\d{1,2}=\d+,\d\d)", 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Esc gives the task up at once: the calculator's whole quotient stands.
    const RecordRun run({c.line + "\r" + kEsc, "x"}, c.entries);
    // Checked first, because Written would throw on a missing file.
    ASSERT_FALSE(run.files.files.empty());
    const std::vector<JournalEntry> written = run.Written();
    ASSERT_EQ(written.size(), c.entries.size() + 1);
    EXPECT_EQ(written.back().level, c.level);
    // The "x" above leaves the end screen and clears the task from row 1; this run stops while it
    // is still shown.
    const RecordRun shown({c.line + "\r" + kEsc}, c.entries);
    EXPECT_TRUE(std::regex_match(shown.Row(1), std::regex(c.shape))) << shown.Row(1);
    // The same record, the same task.
    EXPECT_EQ(RecordRun({c.line + "\r" + kEsc}, c.entries).Row(1), shown.Row(1));
  }
}

TEST(PracticeRecordTest, ThePlacesDialogSaysWherePracticeStops) {
  const RecordRun now({"t\r"});
  EXPECT_EQ(now.Row(2), Cp852("Jelenleg a maradékig számolunk!"));
  // The first "t" sets 4, the second opens the dialog again to read it back.
  const RecordRun chosen({"t\r4\rt\r"});
  EXPECT_EQ(chosen.Row(2), Cp852("Jelenleg 4 tizedesjegyig számolunk!"));
  // At level 4 the next task from "u" stops at 2 places.
  const RecordRun levelFour({"t\r"}, {Entry(4)});
  EXPECT_EQ(levelFour.Row(2), Cp852("Jelenleg 2 tizedesjegyig számolunk!"));
  // The calculator's own dialog is as it was.
  testing::CalcRun calculator;
  calculator.device.QueueText("t\r");
  calculator.Run();
  EXPECT_EQ(calculator.Row(2), Cp852("Jelenleg 15 tizedes jegyig számolok!"));
}

}  // namespace
}  // namespace longdiv
