// The exhaustive depth-first search in its three variants, and the controls
// through which a running search talks to the player.
#pragma once

#include "model/program.h"

namespace lumora {

void SearchLevel(Program& g, int level);
void SearchLevelMirror(Program& g, int level);
void SearchLevelTwins(Program& g, int level);
void SearchControls(Program& g);

// The console clock in single precision: seconds since local midnight.
float ClockNow(Program& g);
// Seconds from one clock reading to a later one. The clock starts again at
// 0 at midnight, so a later reading below the earlier one means that a day
// has passed.
float ClockSpan(float from, float to);

}  // namespace lumora
