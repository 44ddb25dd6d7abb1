#include "steps/facts.h"

#include <cstddef>

#include "text/conversions.h"

namespace longdiv::steps {

Facts FactsOf(const WorkedDivision& d) {
  Facts f;
  f.kind = d.kind;
  f.sign = d.sign;
  f.comma = d.comma;
  f.wholeLength = d.comma != 0 ? d.comma - 1 : d.dividend.Length();
  f.plain = d.plainDividend.View();
  const std::vector<DivisionStep>& steps = Steps(d);
  // The last step's character is never used: the division stopped there.
  for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
    if (!steps[i].zero && !IsDigit(steps[i].broughtDown)) f.strangeDown = true;
  }
  return f;
}

}  // namespace longdiv::steps
