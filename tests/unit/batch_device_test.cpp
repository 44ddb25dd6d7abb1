// Batch use in memory: the calculator on the batch device, its input handed
// out in chosen pieces, so that line ends at a read's boundary, a line across
// the device's 512-byte piece and failures mid-line are each a case.
#include "batch/batch_device.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "calc/main_cycle.h"
#include "cli/stream_failure.h"
#include "support/calc_run.h"
#include "support/memory_stream.h"
#include "text/glyph_table.h"
#include "vt/key_decoder.h"

namespace longdiv::testing {
namespace {

// The default for both positions in a case: a row that names neither runs with no failed read and
// no piece held back.
constexpr std::size_t kNone = MemoryStream::kNever;

// Rows fill the fields by position and stop at the last one they need, so SentLaterIsNotLookedAt
// has to write kNone for failReadAt to reach sentLaterFrom. A new field goes at the end, with a
// default, or the rows shift.
struct BatchCase {
  const char* name;
  std::vector<std::string> pieces;
  bool steps;
  std::string out;
  std::string err;
  int exit;
  // Pieces count from 0: ReadFailsMidLine gives 1, so 1:8 is still worked out from piece 0 and the
  // line begun with 17 is lost.
  std::size_t failReadAt = kNone;     // the read of this piece fails
  std::size_t sentLaterFrom = kNone;  // a writer sends these pieces only later
  bool outFails = false;
};

void PrintTo(const BatchCase& c, std::ostream* out) { *out << c.name; }

// The working under the result moves one column right per step: 10, then 10-8=2 gives 20, 20-16=4
// gives 40, and 40-40 leaves 0.
const std::string kOneEighth = "1:8=0,125\n10\n 20\n  40\n   0\n\n";
const std::string kSeven = "7:7=1\n0\n\n";
// The literal is broken before "bbi" because b is a hex digit and would be read as part of the
// \xA1 escape.
const std::string kEmptyLineSkips =
    ". sor: \xC3\xBCres sor, a tov\xC3\xA1"
    "bbi bemenet kimaradt\n";

// The line is that of the empty line which ended the work, a CR LF pair counting once: in
// "1:8\r\n\r\n7:7\n" it is 2.
std::string Skipped(int line) { return "longdiv: " + std::to_string(line) + kEmptyLineSkips; }

// Built at start-up from the strings above, which must stay defined before it. An empty line ends
// the work; what follows decides between exit 0 and exit 1 with the Skipped message. In
// LineAcrossPieceAndRead 511 Tabs and the 7 fill 512 bytes exactly, so piece and read end together
// inside the division; its last line, 1:8, has no LF and still counts.
const BatchCase kCases[] = {
    {"CrLfSplitAcrossReads", {"1:8\r", "\n7:7\r\n"}, false, kOneEighth + kSeven, "", 0},
    {"EmptyCrLfLineSplitThenInput", {"1:8\r\n\r", "\n7:7\n"}, false, kOneEighth, Skipped(2), 1},
    {"EmptyCrLfLineSplitThenLineEnds", {"1:8\r\n\r", "\n\r\n"}, false, kOneEighth, "", 0},
    // 510 Tabs, which the line ignores, then the division across the device's
    // 512-byte piece, and across a read too.
    {"LineAcrossThePiece", {std::string(510, '\t') + "7:7\n"}, false, kSeven, "", 0},
    {"LineAcrossPieceAndRead",
     {std::string(511, '\t') + "7", ":7\n1:8"},
     false,
     kSeven + kOneEighth,
     "",
     0},
    {"InputLeftAtReadEnd", {"1:8\n\n", "7:7\n"}, false, kOneEighth, Skipped(2), 1},
    {"InputLeftAfterManyLineEnds",
     {"1:8\n\n", std::string(5000, '\n'), "7:7"},
     false,
     kOneEighth,
     Skipped(2),
     1},
    {"IgnoredKeysAfterEmptyLine", {"1:8\n\n", "\t\n\x1b[A\r\n", "\n"}, false, kOneEighth, "", 0},
    {"EditedToNothingAfterEmptyLine", {"1:8\n\n7\b\n"}, false, kOneEighth, "", 0},
    {"CtrlZAtTheEnd", {"1:8\n\n\x1a"}, false, kOneEighth, "", 0},
    {"CtrlZThenInput", {"1:8\n\n\x1a\n", "7:7\n"}, false, kOneEighth, Skipped(2), 1},
    {"CtrlCAfterEmptyLine", {"1:8\n\n\x03"}, false, kOneEighth, Skipped(2), 1},
    // What a writer has not sent yet cannot be looked at without waiting.
    {"SentLaterIsNotLookedAt", {"1:8\n\n", "7:7\n"}, false, kOneEighth, "", 0, kNone, 1},
    {"CtrlCInALine",
     {"1:8\n12\x03", "3\n7:7\n"},
     false,
     kOneEighth,
     "longdiv: 2. sor: Ctrl-C, a tov\xC3\xA1"
     "bbi bemenet kimaradt\n",
     255},
    {"ReadFailsMidLine",
     {"1:8\n17", ":19\n"},
     false,
     kOneEighth,
     "longdiv: szabv\xC3\xA1nyos bemenet: test failure\n",
     3,
     1},
    {"ReadFailsWhileLooking",
     {"1:8\n\n", "7:7\n"},
     false,
     kOneEighth,
     "longdiv: szabv\xC3\xA1nyos bemenet: test failure\n",
     3,
     1},
    {"WriteFails",
     {"1:8\n"},
     false,
     "",
     "longdiv: szabv\xC3\xA1nyos kimenet: test failure\n",
     3,
     kNone,
     kNone,
     true},
    {"StepsOn",
     {"7:", "7\n"},
     true,
     kSeven + "1. Feladat: 7:7. Az osztand\xC3\xB3 7, az oszt\xC3\xB3 7; legfeljebb 15 "
              "tizedesjegyig sz\xC3\xA1molunk.\n"
              "2. A 7-ben a 7 megvan 1-szer, \xC3\xADgy a h\xC3\xA1nyados els\xC5\x91 jegye 1. "
              "Visszaszorzunk: 1-szer 7 az 7, 7-ig 0. A marad\xC3\xA9k 0.\n"
              "3. Az osztand\xC3\xB3nak nincs t\xC3\xB6"
              "bb jegye, \xC3\xA9s a marad\xC3\xA9k 0: az oszt\xC3\xA1s marad\xC3\xA9k "
              "n\xC3\xA9lk\xC3\xBCl v\xC3\xA9get \xC3\xA9rt.\n"
              "4. Ellen\xC5\x91rz\xC3\xA9s: 1 \xC3\x97 7 = 7.\n"
              "5. Eredm\xC3\xA9ny: 7:7=1.\n\n",
     "",
     0},
};

class BatchInMemory : public ::testing::TestWithParam<BatchCase> {};

TEST_P(BatchInMemory, OutputErrorsAndExit) {
  const BatchCase& c = GetParam();
  MemoryStream in(kStdinName, c.pieces);
  MemoryStream out(kStdoutName);
  MemoryStream err(kStderrName);
  in.FailReadAt(c.failReadAt);
  in.SendLaterFrom(c.sentLaterFrom);
  if (c.outFails) out.FailWrites();
  static const GlyphTable glyphs = GlyphTable::Utf8();
  const KeyDecoder decoder;
  // The exit handler throws instead of ending the process, which would take the whole test run
  // with it; the code comes back in end.exitCode.
  auto batch = std::make_unique<BatchDevice>(in, out, err, glyphs, decoder, [](int code) {
    throw ProgramExit{code, false};
  });
  if (c.steps) batch->TellSteps();
  const RunEnd end = RunCalculator(*batch, RunProgram);
  // Compared while the device still exists, so output held back for its destructor would be missed
  // here.
  EXPECT_EQ(out.Written(), c.out);
  EXPECT_EQ(err.Written(), c.err);
  EXPECT_EQ(end.exitCode, c.exit);
}

INSTANTIATE_TEST_SUITE_P(Batch, BatchInMemory, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BatchCase>& param) {
                           // GoogleTest takes only letters, digits and underscores in these names,
                           // and each must be unique.
                           return std::string(param.param.name);
                         });

}  // namespace
}  // namespace longdiv::testing
