// A worksheet for the page: the module started with --feladatlap=G (and
// --sorszam=N, --db=K, --lepesek) hands the page the sheet, its tasks and
// their key entries, then ends.
#pragma once

#include <span>

namespace longdiv {

// The arguments after the program's name. Ends with 0 once the sheet is
// handed over, with 2 for an argument the page should never have given.
[[noreturn]] void RunWorksheet(std::span<char*> arguments);

}  // namespace longdiv
