// " Exit?  <Yes/No> ?": the one way out of the program.
#pragma once

#include "console/console.h"
#include "model/program.h"

namespace lumora {

// Asks whether to end the program; true for y or Y. On any other key the
// screen, the cursor and its place come back as they were.
bool ExitQuestion(Console& con);

// Ends the program with status 0: an Expert clock still counting is stopped
// first, and the console leaves the terminal as it was found.
[[noreturn]] void EndGame(Console& con, ExpertData& expert);

}  // namespace lumora
