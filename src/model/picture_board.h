// A board of the library or of a board file as the game plays it: its grid
// and piece set made from the picture, where it goes on the screen, and its
// symmetries, through which a search lists each solution once.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/program.h"

namespace lumora {

// The search's tables read a window eight cells wide; a narrower board gets
// wall columns on its right up to this grid width.
inline constexpr int MinPictureGridWidth = 8;

// The grid width of a picture this many columns wide.
int PictureGridWidth(int columns);

// Where the play board, the search board and their labels go for a board of
// this many rows and columns in a grid this wide: beside each other when
// the board fits so, else one above the other; between the title on row 1
// and the piece tray.
BoardPlaces PictureLayout(int rows, int columns, int gridWidth);

// Keeps only the pieces whose letters are given, in the catalogue's order,
// each with its own colour. The whole pentomino set must be loaded at the
// board's width and the palette filled.
void KeepPieces(PuzzleBoard& m, std::string_view letters);

// The picture as the board loaded now (geometry and piece set) plays it:
// the pieces in place as orientations of the set, the cells and the
// symmetries; or why not, when a piece in place is not one of the set in
// one of its shapes.
std::variant<std::shared_ptr<const PictureBoard>, std::string> MakePictureBoard(
    const PuzzleBoard& m, BoardPicture picture);

// Walls for the picture's holes and outside, its pieces in place on the
// board. For ApplyBoardShape.
void ApplyPicture(PuzzleBoard& m);

// Whether piece p is one of the pieces in place of a puzzle: part of the
// board, which nothing the player does moves.
bool IsPieceInPlace(const PuzzleBoard& m, int p);

// The board's symmetries that keep the position on it: what a search from
// it keeps solutions up to. Empty on the eleven games' boards.
std::vector<std::vector<int16_t>> StartSymmetries(const PuzzleBoard& m);

// True when the position on the board is the least of its images under
// the symmetries (by the pieces on the cells in reading order).
bool IsLeastImage(const PuzzleBoard& m, const std::vector<std::vector<int16_t>>& symmetries);

// How many of the eight maps of the square keep the board (1 for the eleven
// games, which do not count them).
int BoardSymmetryCount(const PuzzleBoard& m);

// The board's name on row 1, centred and cut to the screen's width.
void DrawBoardTitle(Screen& scr, const PuzzleBoard& m);

}  // namespace lumora
