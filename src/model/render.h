// Drawing the puzzle into the screen buffer: boards, shapes, pieces, the
// cursor on a cell and the piece tray.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "model/program.h"

namespace lumora {

void DrawBoard(Screen& scr, const PuzzleBoard& m, DrawnBoardCache& drawn, int row, int col);
void DrawShape(Screen& scr, const PuzzleBoard& m, int k, int row, int col, int x);
void DrawPieceAt(Screen& scr, const PuzzleBoard& m, int p, int o, int row, int col, int a, int x);
// Puts the screen's cursor on cell a of a board drawn from (row, col), or
// on the cell where it was last put when a is 0.
void PlaceCursorOnCell(Screen& scr, const PuzzleBoard& m, EditorCursor& cursor, int a, int row,
                       int col);
// Draws one cell of the board as the grid holds it.
void DrawBoardCell(Screen& scr, const PuzzleBoard& m, int cell, int row, int col);
// Marks the cells piece p would cover in orientation o with its anchor at
// cell a (the editor's hint): shaded, in the piece's colour.
void MarkPieceAt(Screen& scr, const PuzzleBoard& m, int p, int o, int row, int col, int a);
void DrawPieceTray(Screen& scr, const PuzzleBoard& m);
// Draws again, in the view the model is in now, a board of the model's
// shape that the screen shows at (row, col) as drawn in the other view (the
// letters view just turned on or off): the cells are read back from the
// screen, so this serves a board the model no longer holds, such as the
// last search's. False, and nothing drawn, when the screen shows no such
// board there.
bool RedrawInCurrentView(Screen& scr, const PuzzleBoard& m, DrawnBoardCache& drawn, int row,
                         int col);
// The piece whose letter or shape the tray shows at the screen place (row,
// col), on the board or not; 0 for none.
int TrayPieceAt(const PuzzleBoard& m, int row, int col);
// The board cell shown at the screen place (row, col) of a board drawn
// from (boardRow, boardCol); -1 outside the grid.
int BoardCellAt(const PuzzleBoard& m, int boardRow, int boardCol, int row, int col);

// The credit line on row 25 of the tray (24 characters).
inline constexpr const char* CreditLine = "Lumora pentomino puzzles";

// A "Solution" label over the play board clears this many columns from
// its start, so that it never leaves characters of a longer one behind.
inline constexpr int SolutionLabelWidth = 30;
// Pads a label printed from the play board's label position with blanks to
// the label width.
void PadSolutionLabel(Screen& scr, const BoardPlaces& places);
// The solution label from row, col: "Solution" and the number shown, then
// "/" and the count when one is given, then tail, padded to the label width.
void PrintSolutionLabel(Screen& scr, const BoardPlaces& places, int row, int col, int32_t shown,
                        std::optional<int32_t> count, std::string_view tail);

}  // namespace lumora
