// A key event of the Windows console as the key the program takes, if any.
// Pure: the device reads the events, this only looks at their fields.
#pragma once

#include <windows.h>

#include <optional>

#include "console/key.h"

namespace longdiv {

// The key a KEY_EVENT_RECORD stands for (each of its repeats), or none
// for a key release, a lone Shift, Ctrl or Alt and characters code page
// 852 lacks.
std::optional<Key> KeyOfEvent(const KEY_EVENT_RECORD& event);

}  // namespace longdiv
