// " Yippee!!! You did it. ": the cheer for a board solved by hand.
#pragma once

#include "console/console.h"

namespace lumora {

// Beeps, shows the cheer until a key and puts the screen back as it was.
void CheerBox(Console& con);

}  // namespace lumora
