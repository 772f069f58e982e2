// " Exit?  <Yes/No> ?": the one way out of the program.
#pragma once

#include "model/program.h"

namespace lumora {

// Returns only when the player does not confirm.
void ExitQuestion(Program& g);

}  // namespace lumora
