/*
 * Makes the tasks, derives one key entry from each in the same order, and passes both lists to
 * SheetText, which pairs them by index.
 */
#include "worksheet/worksheet.h"

#include <vector>

#include "worksheet/key_entry.h"
#include "worksheet/sheet_tasks.h"

namespace longdiv::worksheet {

std::string Worksheet(int grade, std::int32_t number, int count, bool steps,
                      const Characters& out) {
  const std::vector<SheetTask> tasks = MakeSheet(grade, number, count);
  std::vector<KeyEntry> entries;
  for (const SheetTask& task : tasks) entries.push_back(EntryOf(task.task));
  return SheetText({grade, number}, tasks, entries, steps, out);
}

}  // namespace longdiv::worksheet
