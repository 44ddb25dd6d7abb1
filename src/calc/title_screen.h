// The boxed title screen shown once at start.
#pragma once

namespace longdiv {

// Shows the title for three seconds, then throws away the keys typed meanwhile.
void ShowTitle();

}  // namespace longdiv
