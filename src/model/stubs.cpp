// Placeholders until the puzzle model lands.
#include "model/catalogue.h"
#include "model/games.h"
#include "model/placement.h"
#include "model/render.h"

namespace lumora {
// Returns an empty string for any piece index.
std::string ReadPieceItem(Program&, int) { return {}; }
// Each definition from here on ignores its arguments and returns at once, so calls through them
// leave the program's board, pieces and screen as they were.
void LoadPieceSet(Program&) {}
void InitPalette(Program&) {}
void SetupGame(Program&, int) {}
void ResetBoard(Program&) {}
void ApplyBoardShape(Program&) {}
void PlacePiece(Program&, int, int, int) {}
void PlacePieceUnchecked(Program&, int, int, int) {}
void PlacePieceAtCursor(Program&, int, int, int) {}
void RemovePiece(Program&, int) {}
void RemovePieceWithHole(Program&, int) {}
void DrawBoard(Program&, int, int) {}
void DrawShape(Program&, int, int, int, int) {}
void DrawPieceAt(Program&, int, int, int, int, int, int) {}
void PlaceCursorOnCell(Program&, int, int, int) {}
void DrawPieceTray(Program&) {}
}  // namespace lumora
