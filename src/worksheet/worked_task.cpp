/*
 * Works one line through the calculator's global state, which is reset first so that nothing
 * carries over from the previous task.
 */
#include "worksheet/worked_task.h"

#include "calc/division_state.h"
#include "calc/main_cycle.h"

namespace longdiv::worksheet {

std::optional<practice::Task> WorkAsPractice(const ShortText& line, std::int16_t places) {
  ResetDivisionState();
  DivisionState.InputLine = line;
  if (!TakeTypedLine()) return std::nullopt;
  if (places > 0) DecimalPlaces = places;
  return practice::RecordTask(places > 0);
}

}  // namespace longdiv::worksheet
