// The pupil's record: its text read and written, and kept in its file
// through files in memory.
#include "practice/journal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "practice/journal_store.h"
#include "support/memory_files.h"

namespace longdiv {
namespace {

using practice::JournalEntry;
using practice::JournalStore;
using practice::MissKind;
using practice::ParseJournal;
using practice::ReadJournal;
using testing::MemoryFiles;

// Two lines: the format's name with its version, then the names of the eight fields, parted by
// tabs as the tasks' fields are.
constexpr const char* kHeader =
    "longdiv-gyakorlas 1\nmikor\tfeladat\tszint\tlepesek\telsore\tsegitseg\thibak\tvege\n";
constexpr const char* kPath = "/home/pupil/.local/state/longdiv/gyakorlas.tsv";

const JournalEntry kZeroMissed = {"2027-01-03T10:15:00",        "4806:6", 1, 6, 5, 0,
                                  {{3, MissKind::ZeroLeftOut}}, false};
// Level 0, which is written as "-" where the others are "u1" and "u2". Two misses share one field,
// parted by a comma, and the true at the end becomes "feladva".
const JournalEntry kGivenUp = {"2027-01-03T10:20:09",
                               "12,5/7",
                               0,
                               5,
                               1,
                               1,
                               {{2, MissKind::Helped}, {4, MissKind::GivenUp}},
                               true};
// No misses, so its field is empty but its tab stays. The three tasks also use the three division
// signs, the colon, the slash and the backslash.
const JournalEntry kPerfect = {"2027-01-04T08:00:00", "7452\\23", 2, 6, 6, 0, {}, false};

// Ends each line with an LF, so a bad line in a case is bad for what it says and cannot pass for
// one cut short.
std::string Record(const std::vector<std::string>& lines) {
  std::string text = kHeader;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The text is compared with one written out by hand before it is read back; a mistake made alike
// in writing and reading would survive a round trip alone.
TEST(JournalTest, RoundTrip) {
  const std::vector<JournalEntry> entries = {kZeroMissed, kGivenUp, kPerfect};
  const std::string text = practice::FormatJournal(entries);
  EXPECT_EQ(text, Record({"2027-01-03T10:15:00\t4806:6\tu1\t6\t5\t0\t3:kimaradt a 0 a "
                          "hányadosból\tkész",
                          "2027-01-03T10:20:09\t12,5/7\t-\t5\t1\t1\t2:segítséget "
                          "kértél,4:feladtad\tfeladva",
                          "2027-01-04T08:00:00\t7452\\23\tu2\t6\t6\t0\t\tkész"}));
  const ReadJournal read = ParseJournal(text);
  EXPECT_EQ(read.status, ReadJournal::Status::Ours);
  EXPECT_EQ(read.entries, entries);
  EXPECT_EQ(ParseJournal("").entries.size(), 0u);
}

TEST(JournalTest, KeepsTheLastThousandTasks) {
  std::vector<JournalEntry> entries(1003, kPerfect);
  entries.back().task = "1:2";
  // Of 1003 tasks the first three, 0 to 2, must go, so number 3 has to come back as the first.
  entries[3].task = "3:4";
  const ReadJournal read = ParseJournal(practice::FormatJournal(entries));
  ASSERT_EQ(read.entries.size(), 1000u);
  EXPECT_EQ(read.entries.front().task, "3:4");
  EXPECT_EQ(read.entries.back().task, "1:2");
}

// A stop in the middle of a write elsewhere leaves a last line without its
// LF: dropped, whatever byte it was cut at, the rest kept. The header cut
// short is a record without tasks.
TEST(JournalTest, ALastLineCutAtAnyByteIsDropped) {
  const std::string whole = practice::FormatJournal({kZeroMissed, kGivenUp});
  // The search starts at the byte before the final LF, so it finds the LF that ends the line
  // before; one further is where the last line begins.
  const std::size_t lastLine = whole.rfind('\n', whole.size() - 2) + 1;
  // The first cut leaves nothing of the last line and the last one takes just its LF. Those
  // between also fall inside two-byte letters, as in "segítséget", so half a character must do no
  // harm.
  for (std::size_t cut = lastLine; cut < whole.size(); ++cut) {
    SCOPED_TRACE(cut);
    const ReadJournal read = ParseJournal(whole.substr(0, cut));
    EXPECT_EQ(read.status, ReadJournal::Status::Ours);
    EXPECT_EQ(read.entries, std::vector<JournalEntry>{kZeroMissed});
  }
  const std::string header = kHeader;
  // Runs up to the whole header, which has no tasks either. The empty text is left to RoundTrip.
  for (std::size_t cut = 1; cut <= header.size(); ++cut) {
    SCOPED_TRACE(cut);
    const ReadJournal read = ParseJournal(header.substr(0, cut));
    EXPECT_EQ(read.status, ReadJournal::Status::Ours);
    EXPECT_TRUE(read.entries.empty());
  }
}

// Three answers are told apart: a text that is not a record, a record of a higher version, and a
// record of this version with a bad line. "longdiv-gyakorlas 10" begins with all of the first
// header line, so comparing beginnings alone would take it for version 1.
TEST(JournalTest, WhatCannotBeRead) {
  // A line that would be accepted, with eight fields and no misses. Most rows below spoil one
  // thing in such a line: 7 first tries of 6 steps, say, or "kesz" without its accent.
  const std::string good = "2027-01-03T10:15:00\t4806:6\tu1\t6\t5\t0\t\tkész";
  const struct {
    const char* name;
    std::string text;
    ReadJournal::Status status;
  } cases[] = {
      {"someone's notes", "vasarolni: kenyer", ReadJournal::Status::NotOurs},
      {"a note with line ends", "a\nb\n", ReadJournal::Status::NotOurs},
      {"CRLF line ends", "longdiv-gyakorlas 1\r\n", ReadJournal::Status::NotOurs},
      {"another field list", "longdiv-gyakorlas 1\nmikor\tfeladat\n" + good + "\n",
       ReadJournal::Status::NotOurs},
      {"a newer version", "longdiv-gyakorlas 2\nmikor\tvalami\n", ReadJournal::Status::Newer},
      {"version 10 cut short", "longdiv-gyakorlas 10", ReadJournal::Status::Newer},
      {"seven fields", Record({"2027-01-03T10:15:00\t4806:6\tu1\t6\t5\t0\tkész"}),
       ReadJournal::Status::Broken},
      {"a broken line before a good one", Record({"x", good}), ReadJournal::Status::Broken},
      {"a bad time", Record({"2027-01-03 10:15:00\t4806:6\tu1\t6\t5\t0\t\tkész"}),
       ReadJournal::Status::Broken},
      {"level 5", Record({"2027-01-03T10:15:00\t4806:6\tu5\t6\t5\t0\t\tkész"}),
       ReadJournal::Status::Broken},
      {"more first tries than steps", Record({"2027-01-03T10:15:00\t4806:6\tu1\t6\t7\t0\t\tkész"}),
       ReadJournal::Status::Broken},
      {"a negative count", Record({"2027-01-03T10:15:00\t4806:6\tu1\t-6\t5\t0\t\tkész"}),
       ReadJournal::Status::Broken},
      {"an unknown kind", Record({"2027-01-03T10:15:00\t4806:6\tu1\t6\t5\t0\t3:elírás\tkész"}),
       ReadJournal::Status::Broken},
      {"cell 0", Record({"2027-01-03T10:15:00\t4806:6\tu1\t6\t5\t0\t0:rossz maradék\tkész"}),
       ReadJournal::Status::Broken},
      {"an unknown end", Record({"2027-01-03T10:15:00\t4806:6\tu1\t6\t5\t0\t\tkesz"}),
       ReadJournal::Status::Broken},
      {"letters in the task", Record({"2027-01-03T10:15:00\t48a6:6\tu1\t6\t5\t0\t\tkész"}),
       ReadJournal::Status::Broken},
      {"an empty line", Record({good, ""}), ReadJournal::Status::Broken},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ReadJournal read = ParseJournal(c.text);
    EXPECT_EQ(read.status, c.status);
    // One bad line spoils the whole: the good task beside it is not handed out either.
    EXPECT_TRUE(read.entries.empty());
  }
}

// The files outlive the stores opened on them, so calling Opened again stands for the program's
// next start. The stores write into this object's files, so it must outlive them.
struct StoreRun {
  MemoryFiles files;
  JournalStore Opened() {
    JournalStore store(files, kPath);
    store.Open();
    return store;
  }
};

TEST(JournalStoreTest, EachTaskWrittenWholeThroughARename) {
  StoreRun run;
  JournalStore store = run.Opened();
  EXPECT_EQ(store.TakeNotice(), "");
  store.Add(kZeroMissed);
  store.Add(kGivenUp);
  // The one file left is the record, so the file written before each rename is gone.
  EXPECT_EQ(run.files.files.size(), 1u);
  EXPECT_EQ(run.files.files.at(kPath), practice::FormatJournal({kZeroMissed, kGivenUp}));
  EXPECT_EQ(run.files.folders.count("/home/pupil/.local/state/longdiv/"), 1u);
  // One write and one rename for each task added; opening an absent record costs neither.
  EXPECT_EQ(run.files.writes, 2);
  EXPECT_EQ(run.files.renames, 2);
  // Read back as it was left.
  EXPECT_EQ(run.Opened().Entries(), (std::vector<JournalEntry>{kZeroMissed, kGivenUp}));
  EXPECT_EQ(store.TakeNotice(), "");
}

// Never overwritten: set aside under a name not taken, said once, and a new
// record started in its place.
TEST(JournalStoreTest, ARecordThatCannotBeReadIsSetAside) {
  // The first name tried has no number, and the next ones count from 2, until one is free: with
  // three taken, the fourth is .4.hibas.
  const std::string path = kPath;
  const struct {
    const char* name;
    std::vector<std::string> taken;
    std::string aside;
  } cases[] = {
      {"the first", {}, path + ".hibas"},
      {"the second", {path + ".hibas"}, path + ".2.hibas"},
      {"the fourth", {path + ".hibas", path + ".2.hibas", path + ".3.hibas"}, path + ".4.hibas"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StoreRun run;
    // A record of a newer version is set aside like a broken one, its text unchanged.
    run.files.files[path] = "longdiv-gyakorlas 2\n";
    for (const std::string& taken : c.taken) run.files.files[taken] = "earlier";
    JournalStore store = run.Opened();
    EXPECT_EQ(run.files.files.at(c.aside), "longdiv-gyakorlas 2\n");
    for (const std::string& taken : c.taken) EXPECT_EQ(run.files.files.at(taken), "earlier");
    // Opening moves the old file and writes nothing in its place; the new record appears with the
    // first task added.
    EXPECT_FALSE(run.files.files.contains(path));
    // The notice gives the file's name without its folder, for instance gyakorlas.tsv.2.hibas.
    EXPECT_EQ(store.TakeNotice(),
              "A napló hibás volt, félretettem: " + c.aside.substr(c.aside.rfind('/') + 1) + ".");
    // Taking the notice clears it.
    EXPECT_EQ(store.TakeNotice(), "");
    EXPECT_TRUE(store.Entries().empty());
    store.Add(kPerfect);
    EXPECT_EQ(run.files.files.at(path), practice::FormatJournal({kPerfect}));
  }
}

// Practice goes on in memory; the reason is told once, not at every task.
TEST(JournalStoreTest, AnUnwritableFolderIsToldOnce) {
  StoreRun run;
  run.files.unwritable = "nincs hozzá jogom";
  // Opening finds no record and has nothing to write, so the failure first shows at the Add below.
  JournalStore store = run.Opened();
  store.Add(kZeroMissed);
  EXPECT_EQ(store.TakeNotice(), "A naplót nem tudom írni: nincs hozzá jogom.");
  store.Add(kPerfect);
  EXPECT_EQ(store.TakeNotice(), "");
  EXPECT_EQ(store.Entries(), (std::vector<JournalEntry>{kZeroMissed, kPerfect}));
  // The failed writes left nothing behind, neither a record nor a file beside it.
  EXPECT_TRUE(run.files.files.empty());
  // Once the folder can be written again, the whole record is.
  run.files.unwritable.reset();
  // Every write carries the whole list, so this one also brings the two tasks that could not be
  // written before.
  store.Add(kGivenUp);
  EXPECT_EQ(run.files.files.at(kPath), practice::FormatJournal({kZeroMissed, kPerfect, kGivenUp}));
  // Without a place for it at all.
  JournalStore unplaced = JournalStore::Unplaced("nincs saját mappád (HOME)");
  unplaced.Add(kPerfect);
  EXPECT_EQ(unplaced.TakeNotice(), "A naplót nem tudom írni: nincs saját mappád (HOME).");
  EXPECT_EQ(unplaced.Entries().size(), 1u);
}

// What cannot be read cannot be known to be safe to write over: kept as it
// is, practice going on in memory.
TEST(JournalStoreTest, ARecordThatCannotBeReadIsNeverWrittenOver) {
  StoreRun run;
  run.files.files[kPath] = practice::FormatJournal({kPerfect});
  // Set once the file is there, so the record exists but its text cannot be had.
  run.files.unreadable = "nincs hozzá jogom";
  JournalStore store = run.Opened();
  EXPECT_EQ(store.TakeNotice(), "A naplót nem tudom olvasni: nincs hozzá jogom.");
  store.Add(kZeroMissed);
  EXPECT_EQ(store.TakeNotice(), "");
  // The task in the file is unknown to the store, so writing this list would have lost it; hence
  // no write at all, and no second notice.
  EXPECT_EQ(store.Entries(), std::vector<JournalEntry>{kZeroMissed});
  EXPECT_EQ(run.files.writes, 0);
  EXPECT_EQ(run.files.files.at(kPath), practice::FormatJournal({kPerfect}));
  EXPECT_EQ(practice::RefusedJournal(run.files, kPath), "nincs hozzá jogom");
}

// A refusal is a text with the reason, and nullopt means the file may be used. This is stricter
// than opening a store: a newer record is refused here, where a store would set it aside.
TEST(JournalStoreTest, ANamedFileThatIsNoRecordIsRefused) {
  MemoryFiles files;
  files.files["notes.txt"] = "vasarolni: kenyer\n";
  files.files["newer.tsv"] = "longdiv-gyakorlas 3\n";
  files.files["broken.tsv"] = Record({"x"});
  files.files["ours.tsv"] = practice::FormatJournal({kPerfect});
  files.files["empty.tsv"] = "";
  EXPECT_EQ(practice::RefusedJournal(files, "notes.txt"), "nem gyakorlási napló");
  EXPECT_EQ(practice::RefusedJournal(files, "newer.tsv"),
            "a program egy újabb változatának naplója");
  // Ours, to be set aside as any broken record is.
  EXPECT_EQ(practice::RefusedJournal(files, "broken.tsv"), std::nullopt);
  EXPECT_EQ(practice::RefusedJournal(files, "ours.tsv"), std::nullopt);
  EXPECT_EQ(practice::RefusedJournal(files, "empty.tsv"), std::nullopt);
  // A name with no file yet is accepted, as an empty file is, since a record can be started there.
  EXPECT_EQ(practice::RefusedJournal(files, "new.tsv"), std::nullopt);
  // Still the five files put in above: the check neither made new.tsv nor set broken.tsv aside.
  EXPECT_EQ(files.files.size(), 5u);
}

}  // namespace
}  // namespace longdiv
