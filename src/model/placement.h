// Putting pieces on the board and taking them off. PlacePiece and
// RemovePiece sit in the search's innermost loop.
#pragma once

#include "model/program.h"

namespace lumora {

// Occupancy check, then the dead-region test for a pentomino whose last
// square lies in the bottom row; a failed test leaves the piece off.
void PlacePiece(PuzzleBoard& m, int p, int o, int a);
void PlacePieceUnchecked(PuzzleBoard& m, int p, int o, int a);
// Places only when one of the piece's cells is `cursorCell`; the vartel A's
// enclosed cell becomes a wall.
void PlacePieceAtCursor(PuzzleBoard& m, int cursorCell, int p, int o, int a);
void RemovePiece(PuzzleBoard& m, int p);
void RemovePieceWithHole(PuzzleBoard& m, int p);
// The cell that piece p in orientation o at anchor a encloses (the vartel
// A's wall cell), or -1 for a piece that encloses none.
int EnclosedCell(const PuzzleBoard& m, int p, int o, int a);

}  // namespace lumora
