// The rules the board and the piece table obey whenever the program waits
// for a key: every cell holds 0, a wall or a piece of the loaded set; a piece
// on the board covers exactly the cells its anchor and steps name (the
// vartel A also walls in its enclosed cell); a piece off the board covers
// none.
#pragma once

#include <string>

#include "model/program.h"

namespace lumora::testing {

// "" when the rules hold, otherwise what is wrong.
std::string BoardInvariantFault(const Program& g);

// The board editor's own bookkeeping while it waits for a key: NextLevel is
// one more than the pieces on the board, and the cursor is a cell of the
// board.
std::string EditorInvariantFault(const Program& g);

}  // namespace lumora::testing
