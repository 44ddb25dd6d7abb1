// The worksheet and its key as text to print: the header, the tasks in bands
// of three columns with room to work under them, a form feed between pages,
// then the key, each entry with its result, check and staircase.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "worksheet/key_entry.h"
#include "worksheet/sheet_tasks.h"

namespace longdiv::worksheet {

// The output's characters: code page 852 text appended in them, and the
// dash that the header's title takes in them ("-" where they have no "–").
struct Characters {
  std::function<void(std::string&, std::string_view)> append;
  std::string_view dash;
};

struct SheetHead {
  int grade = 0;
  std::int32_t number = 0;
};

// The sheet's third row, what to work out (code page 852): "A maradékot is
// írd le!", or for grade 6 which tasks to remainder 0 and which to 2 places.
std::string WhatToWork(int grade, const std::vector<SheetTask>& tasks);

// steps: each key entry's steps in words under it.
std::string SheetText(const SheetHead& head, const std::vector<SheetTask>& tasks,
                      const std::vector<KeyEntry>& entries, bool steps, const Characters& out);

}  // namespace longdiv::worksheet
