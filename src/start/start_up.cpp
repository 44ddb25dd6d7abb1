#include "start/start_up.h"

#include <cstdlib>
#include <random>

#include "batch/batch_device.h"
#include "calc/main_cycle.h"
#include "cli/stream_failure.h"
#include "console/console.h"
#include "practice/disk_files.h"
#include "practice/journal_store.h"
#include "practice/practice.h"
#include "practice/prompt_texts.h"
#include "start/worksheet_output.h"
#include "text/bounded_buffer.h"
#include "text/code_page.h"

namespace longdiv {
namespace {

constexpr ShortText kNotAJournal = codepage::Text("longdiv: a --naplo fájlja ");
constexpr ShortText kPracticeOnScreen =
    codepage::Text("longdiv: a --gyakorlas csak terminálon vagy konzolon használható.");
constexpr int kRefusedExit = 2;

// Another pupil, other tasks: the seed from the system's randomness.
std::uint64_t FreshSeed() {
  std::random_device device;
  return (std::uint64_t{device()} << 32) ^ device();
}

// Batch use has no screen to practise on: one line on standard error.
int RefusePractice(const Platform& platform) {
  BoundedBuffer<256> message;
  AppendGlyphs(message, platform.glyphs, kPracticeOnScreen.View());
  message.Append("\n");
  if (platform.err.WriteAll(message.View())) return kRefusedExit;
  ReportStreamFailure(platform.err, platform.err, platform.glyphs);
  return kStreamFailureExit;
}

// A file named for the record that is there and is no record of ours is
// left alone: one line on standard error naming it and why.
int RefuseJournal(const Platform& platform, const ShownArgument& argument, const std::string& why) {
  BoundedBuffer<1024> message;
  AppendGlyphs(message, platform.glyphs, kNotAJournal.View());
  message.Append(argument.View().substr(kJournalOption.size()));
  message.Append(": ");
  AppendGlyphs(message, platform.glyphs, practice::InCodePage(why));
  message.Append("\n");
  if (platform.err.WriteAll(message.View())) return kRefusedExit;
  ReportStreamFailure(platform.err, platform.err, platform.glyphs);
  return kStreamFailureExit;
}

}  // namespace

int Start(std::span<const ShownArgument> arguments, const Platform& platform) {
  bool tellSteps = false;
  bool practice = false;
  WorksheetOptions worksheet;
  std::size_t journal = 0;
  if (!arguments.empty()) {
    const int code = HandleArguments(arguments, platform.usage, platform.out, platform.err,
                                     platform.glyphs, tellSteps, practice, worksheet, journal);
    if (code >= 0) return code;
  }
  // On standard output wherever it goes, at a terminal too.
  if (worksheet.grade != 0) return WriteWorksheet(worksheet, tellSteps, platform);
  if (practice) {
    static practice::DiskFiles files;
    std::string path;
    std::string unplaced;
    if (journal != 0) {
      path = platform.argument(journal - 1).substr(kJournalOption.size());
      const practice::FileFailure refused = practice::RefusedJournal(files, path);
      if (refused) return RefuseJournal(platform, arguments[journal - 1], *refused);
    }
    // Practice is worked key by key on the screen: nothing to do with lines.
    if (platform.batch) return RefusePractice(platform);
    if (path.empty()) path = practice::DefaultJournalPath(unplaced);
    static practice::JournalStore record = path.empty() ? practice::JournalStore::Unplaced(unplaced)
                                                        : practice::JournalStore(files, path);
    record.Open();
    AttachConsole(platform.screen());
    practice::RunPractice(FreshSeed(), {}, &record);
  }
  if (platform.batch) {
    static BatchDevice batch(platform.in, platform.out, platform.err, platform.glyphs,
                             platform.decoder, [](int code) { std::exit(code); });
    if (tellSteps) batch.TellSteps();
    if (platform.echoesBreak) batch.BreakEchoed();
    AttachConsole(batch);
  } else {
    // At a terminal or console the 80x25 screen stays as it is: no steps in
    // words there.
    AttachConsole(platform.screen());
  }
  RunProgram();
}

}  // namespace longdiv
