// The game boards: geometry, screen layout, piece set and excluded cells.
#pragma once

#include <optional>
#include <string>

#include "model/board_file.h"
#include "model/program.h"

namespace lumora {

// The two piece sets: how many pieces each has (PieceCount) and how many
// steps lead from a piece's first square to its last (ShapeSteps).
inline constexpr int PentominoPieces = 12;
inline constexpr int PentominoSteps = PentominoSize - 1;
inline constexpr int VartelPieces = 14;
inline constexpr int VartelSteps = 9;

// Whether the board is played with the fourteen letter pieces of "vartel".
inline bool IsVartelSet(const PuzzleBoard& m) { return m.ShapeSteps == VartelSteps; }

void InitPalette(PuzzleBoard& m);
// Sets the game up on an empty board. The solutions of the last search go
// unless the board is the same (the same game, hole and cross).
void SetupGame(Program& g, Game game);
// Sets the game up on a board of the library or of a board file, with its
// pieces in place: GameId becomes Game::LibraryBoard. Or why not, when the
// picture does not fit the screen or a piece in place is not one of the
// set; then nothing changes.
[[nodiscard]] std::optional<std::string> SetupGame(Program& g, const BoardPicture& board);
// Which board is set up.
BoardChoice ChosenBoard(const PuzzleBoard& m);
// Sets a board up again as it was chosen before, with the same hole, cross
// or picture, on an empty board (a library board's pieces in place on it).
void SetupGame(Program& g, const BoardChoice& board);
// Empties the board: a library board's pieces in place stay.
void ResetBoard(PuzzleBoard& m);
void ApplyBoardShape(PuzzleBoard& m);
// The NextLevel of the position on the board: the pieces on it + 1.
int16_t FirstFreeLevel(const PuzzleBoard& m);

}  // namespace lumora
