// The help: a scrollable text, also written to "lumhelp.txt" when no file
// of that name exists.
#pragma once

#include "console/console.h"

namespace lumora {

// Shows the help until Enter or Esc; returns the body line that stood on
// top of the window when the player closed it.
int HelpViewer(Console& con);

}  // namespace lumora
