// The search written step by step on PlacePiece and RemovePiece, one board
// cell at a time: the yardstick that the fast search engine is compared
// with. It visits the same tree, draws and calls the controls at the same
// points, and leaves the same counters and stored solutions.
#pragma once

#include "model/program.h"

namespace lumora::testing {

// Each returns true when it placed a piece at `level`.
bool ReferenceSearchLevel(Program& g, int level);
bool ReferenceSearchLevelMirror(Program& g, int level);
bool ReferenceSearchLevelTwins(Program& g, int level);

// DrawBoard as a plain walk over every cell of the grid.
void ReferenceDrawBoard(Program& g, int row, int col);

}  // namespace lumora::testing
