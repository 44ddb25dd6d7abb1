/*
 * Reads the calculator's last worked division and passes on its number or its sentences, copied
 * out of the record.
 */
#include "steps/last_division.h"

#include <string>

#include "calc/worked_division.h"
#include "steps/sentences.h"

namespace longdiv::steps {

bool NewDivisionSince(std::uint32_t& told) {
  const WorkedDivision& last = LastWorkedDivision();
  // An off-screen division leaves told unchanged.
  if (last.serial == told || !last.onScreen) return false;
  told = last.serial;
  return true;
}

ToldDivision TellLastDivision() {
  const WorkedDivision& last = LastWorkedDivision();
  return {std::string(last.line.View()), last.places, TellSteps(last)};
}

}  // namespace longdiv::steps
