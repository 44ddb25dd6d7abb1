// The level read off the record, and the next task of "u" drawn from it:
// worked by the calculator as practice works a task.
#include "practice/next_task.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "calc/division_state.h"
#include "calc/main_cycle.h"
#include "console/console.h"
#include "practice/level.h"
#include "practice/practice_task.h"
#include "support/calc_run.h"

namespace longdiv {
namespace {

using practice::JournalEntry;
using practice::MissKind;
using practice::TaskKinds;

// A task's result as the level reads it.
enum Result : char {
  kPerfect = 'p',    // every cell right the first time
  kOneMiss = 'm',    // one cell missed
  kTwoMisses = 'M',  // two cells missed
  kHelped = 'h',     // right, but helped with once
  kGivenUp = 'g',
  kTyped = 't',  // a perfect task not from "u"
};

JournalEntry EntryOf(Result result, int level) {
  JournalEntry entry{"2027-01-03T10:15:00", "4806:6", level, 6, 6, 0, {}, false};
  switch (result) {
    case kOneMiss:
      entry.firstTry = 5;
      entry.misses = {{2, MissKind::Remainder}};
      break;
    case kTwoMisses:
      entry.firstTry = 4;
      entry.misses = {{2, MissKind::Remainder}, {3, MissKind::ZeroLeftOut}};
      break;
    case kHelped:
      entry.firstTry = 5;
      entry.helped = 1;
      break;
    case kGivenUp:
      entry.firstTry = 2;
      entry.misses = {{3, MissKind::GivenUp}};
      entry.gaveUp = true;
      break;
    case kTyped:
      entry.level = 0;
      break;
    default:
      break;
  }
  return entry;
}

// The results in order, each at the level the record stood at as it was drawn.
std::vector<JournalEntry> Played(const std::string& results) {
  std::vector<JournalEntry> entries;
  for (const char result : results) {
    entries.push_back(EntryOf(static_cast<Result>(result), practice::CurrentLevel(entries)));
  }
  return entries;
}

TEST(LevelTest, AfterTheseResults) {
  const struct {
    const char* results;
    int level;
  } cases[] = {
      {"", 1},           {"pp", 1},        {"ppp", 2},
      {"pppppp", 3},     {"ppppppppp", 4}, {"pppppppppppp", 4},  // no higher
      {"ppmp", 1},                                               // a miss starts the three again
      {"pphppp", 2},                                             // so does help
      {"ppgppp", 2},      // a give-up at the lowest stays there
      {"pppM", 1},        // two misses: down
      {"pppm", 2},        // one miss: not down
      {"pppg", 1},        // a give-up: down
      {"ppppppM", 2},     // down from 3
      {"ppppppMpp", 2},   // the change starts the three again
      {"ppppppMppp", 3},  // and three more go up
      {"pttttt", 1},      // typed tasks move nothing
      {"pptttp", 2},      // nor break the three
      {"MMMM", 1},        // no lower
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.results);
    EXPECT_EQ(practice::CurrentLevel(Played(c.results)), c.level);
  }
  // A record whose oldest tasks are gone still knows its level.
  std::vector<JournalEntry> cut = Played("pppppppp");
  cut.erase(cut.begin(), cut.begin() + 6);
  EXPECT_EQ(practice::CurrentLevel(cut), 3);
}

TEST(LevelTest, TheKindsToPractiseAgain) {
  const auto missed = [](const char* task, MissKind kind) {
    return JournalEntry{"2027-01-03T10:15:00", task, 0, 6, 5, 0, {{2, kind}}, false};
  };
  const struct {
    const char* name;
    std::vector<JournalEntry> entries;
    int level;
    TaskKinds wanted;
  } cases[] = {
      {"nothing missed", {EntryOf(kPerfect, 2)}, 2, {}},
      {"a zero", {missed("4806:6", MissKind::ZeroLeftOut)}, 1, {.zero = true}},
      {"too big by two digits", {missed("7452:23", MissKind::TooBig)}, 2, {.down = true}},
      {"too small by three", {missed("74520:231", MissKind::TooSmall)}, 3, {.up = true}},
      {"too big by one digit", {missed("4806:6", MissKind::TooBig)}, 2, {}},
      {"estimates at level 1", {missed("7452:23", MissKind::TooBig)}, 1, {}},
      {"a comma at level 4", {missed("12,5:7", MissKind::CommaLeftOut)}, 4, {.comma = true}},
      {"a comma at level 3", {missed("12,5:7", MissKind::CommaEarly)}, 3, {}},
      {"a remainder", {missed("7452:23", MissKind::Remainder)}, 2, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TaskKinds wanted = practice::WantedKinds(c.entries, c.level);
    EXPECT_EQ(wanted.zero, c.wanted.zero);
    EXPECT_EQ(wanted.down, c.wanted.down);
    EXPECT_EQ(wanted.up, c.wanted.up);
    EXPECT_EQ(wanted.comma, c.wanted.comma);
  }
  // Ten tasks later a miss is forgotten.
  std::vector<JournalEntry> entries = {missed("4806:6", MissKind::ZeroLeftOut)};
  for (int i = 0; i < 9; ++i) entries.push_back(EntryOf(kPerfect, 1));
  EXPECT_TRUE(practice::WantedKinds(entries, 1).zero);
  entries.push_back(EntryOf(kPerfect, 1));
  EXPECT_FALSE(practice::WantedKinds(entries, 1).zero);
}

struct Worked : testing::CalcRun {
  // The kinds of line's task, worked as practice works a task of level.
  std::optional<TaskKinds> KindsOf(const ShortText& line, int level) {
    std::optional<TaskKinds> kinds;
    Run([&] {
      DivisionState.InputLine = line;
      if (level == practice::kTopLevel) DecimalPlaces = 2;
      if (TakeTypedLine()) {
        const std::optional<practice::Task> task = practice::RecordTask(level == 4);
        if (task) kinds = practice::KindsOf(*task);
      }
    });
    return kinds;
  }
};

TEST(NextTaskTest, TheKindsOfATask) {
  const struct {
    const char* line;
    int level;
    bool zero, down, up, comma;
  } cases[] = {
      {"4806:6", 1, true, false, false, false},
      {"7452:23", 2, false, false, false, false},  // 74: 3, 55: 2, 92: 4, as estimated
      {"172:19", 2, false, false, true, false},    // 172 by 20 is 8, it is 9
      {"60:21", 2, false, true, false, false},     // 60 by 20 is 3, it is 2
      {"4515:45", 2, true, false, false, false},   // 50 is not in 45: 1 with no estimate; then 0
      {"12,5:7", 4, false, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    Worked worked;
    const std::optional<TaskKinds> kinds = worked.KindsOf(ShortText(c.line), c.level);
    ASSERT_TRUE(kinds);
    EXPECT_EQ(kinds->zero, c.zero);
    EXPECT_EQ(kinds->down, c.down);
    EXPECT_EQ(kinds->up, c.up);
    EXPECT_EQ(kinds->comma, c.comma);
  }
}

TEST(NextTaskTest, EachLevelsSizes) {
  const char* shapes[] = {R"(\d{3,4}:\d)", R"(\d{4}:\d{2})", R"(\d{5}:\d{3})",
                          R"(\d{1,3},\d{1,2}:\d{1,2})"};
  for (int level = 1; level <= 4; ++level) {
    practice::RandomTasks random(static_cast<std::uint64_t>(level));
    for (int i = 0; i < 200; ++i) {
      const std::string line(practice::LevelTask(random, level, ':').View());
      ASSERT_TRUE(std::regex_match(line, std::regex(shapes[level - 1]))) << line;
      if (level == 2) {
        EXPECT_GE(std::stoi(line.substr(line.find(':') + 1)), 11) << line;
      }
      if (level == 4) {
        EXPECT_NE(line[line.find(':') - 1], '0') << line;
        EXPECT_GE(std::stoi(line.substr(line.find(':') + 1)), 2) << line;
      }
    }
  }
}

// The same record, the same task; a missed kind in every task the level can
// give it in, over many records.
TEST(NextTaskTest, MissedKindsComeBack) {
  const struct {
    const char* name;
    const char* task;
    MissKind kind;
    int level;
    bool TaskKinds::*kindWanted;
  } cases[] = {
      {"a zero at level 1", "4806:6", MissKind::ZeroLeftOut, 1, &TaskKinds::zero},
      {"a zero at level 3", "48060:601", MissKind::ZeroLeftOut, 3, &TaskKinds::zero},
      {"too big at level 2", "60:21", MissKind::TooBig, 2, &TaskKinds::down},
      {"too small at level 2", "172:19", MissKind::TooSmall, 2, &TaskKinds::up},
      {"a comma at level 4", "12,5:7", MissKind::CommaLeftOut, 4, &TaskKinds::comma},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (int seed = 0; seed < 20; ++seed) {
      std::vector<JournalEntry> entries = {
          {"2027-01-03T10:15:00", c.task, 0, 6, 5, 0, {{2, c.kind}}, false}};
      for (int i = 0; i < seed % 5; ++i) entries.push_back(EntryOf(kTyped, 0));
      entries.front().when[18] = static_cast<char>('0' + seed % 10);
      entries.front().when[17] = static_cast<char>('0' + seed / 10);
      int tries = 0;
      Worked worked;
      const practice::KindsOfLine kindsOf = [&](const ShortText& line) {
        ++tries;
        return worked.KindsOf(line, c.level);
      };
      const ShortText line = practice::NextTask(entries, c.level, ':', kindsOf);
      const std::optional<TaskKinds> kinds = worked.KindsOf(line, c.level);
      ASSERT_TRUE(kinds);
      EXPECT_TRUE((*kinds).*c.kindWanted) << line.View();
      EXPECT_LT(tries, 10000);
      EXPECT_EQ(practice::NextTask(entries, c.level, ':', kindsOf), line);
    }
  }
}

// Where no task holds every kind wanted, the first of those holding the most.
TEST(NextTaskTest, NothingToFindGivesTheNearestTaskOfTheLevel) {
  const std::vector<JournalEntry> entries = {{"2027-01-03T10:15:00",
                                              "60:21",
                                              0,
                                              6,
                                              4,
                                              0,
                                              {{2, MissKind::ZeroLeftOut}, {3, MissKind::TooBig}},
                                              false}};
  practice::RandomTasks random(practice::JournalSeed(entries));
  std::vector<std::string> drawn;
  for (int i = 0; i < 10000; ++i) drawn.emplace_back(practice::LevelTask(random, 2, ':').View());
  const struct {
    const char* name;
    int zeroFrom;  // the first candidate with a 0 in the quotient, -1 none
    std::size_t chosen;
  } cases[] = {{"none holds any", -1, 0}, {"one holds one", 5000, 5000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int tries = 0;
    const ShortText line = practice::NextTask(entries, 2, ':', [&](const ShortText&) {
      TaskKinds kinds;
      kinds.zero = c.zeroFrom >= 0 && tries >= c.zeroFrom;
      ++tries;
      return std::optional<TaskKinds>(kinds);
    });
    EXPECT_EQ(tries, 10000);
    EXPECT_EQ(std::string(line.View()), drawn[c.chosen]);
  }
}

}  // namespace
}  // namespace longdiv
