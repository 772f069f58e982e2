// The exhaustive depth-first search in its three variants, and the controls
// through which a running search talks to the player.
#pragma once

#include "model/program.h"

namespace lumora {

void SearchLevel(Program& g, int level);
void SearchLevelMirror(Program& g, int level);
void SearchLevelTwins(Program& g, int level);
void SearchControls(Program& g);

}  // namespace lumora
