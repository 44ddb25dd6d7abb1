// A worksheet and its key written to standard output.
#pragma once

#include "cli/worksheet_options.h"
#include "start/start_up.h"

namespace longdiv {

// The exit code: 0, or that of a failed write once it is reported.
int WriteWorksheet(const WorksheetOptions& options, bool steps, const Platform& platform);

}  // namespace longdiv
