// Pentomino geometry: cells of a grid, the eight maps of the square, the
// normal form of a shape and the orientations of the twelve pentominoes.
// The shapes themselves are the catalogue's (model/catalogue.h).
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace lumora {

// A cell of a grid or a square of a shape: row and column.
struct GridCell {
  int row = 0;
  int column = 0;
  auto operator<=>(const GridCell&) const = default;
};

// The steps from a cell to its four neighbours: up, down, left, right.
inline constexpr GridCell NeighbourSteps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

// The twelve pentominoes' letters, in the order a board's piece set is kept.
inline constexpr std::string_view PentominoLetters = "FILNPTUVWXYZ";
// The squares of a pentomino.
inline constexpr int PentominoSize = 5;

// The eight maps of the square, the identity first.
enum class SquareMap {
  Identity,
  Rotate90,
  Rotate180,
  Rotate270,
  FlipRows,
  FlipColumns,
  Transpose,
  AntiTranspose
};

// The eight maps, the identity first.
inline constexpr SquareMap AllSquareMaps[] = {
    SquareMap::Identity, SquareMap::Rotate90,    SquareMap::Rotate180, SquareMap::Rotate270,
    SquareMap::FlipRows, SquareMap::FlipColumns, SquareMap::Transpose, SquareMap::AntiTranspose};

// Whether the map turns a height x width picture into a width x height one.
bool SwapsSides(SquareMap map);

// Where the cell at (row, column) of a height x width picture lands under a
// map (quarter turns turn clockwise).
GridCell MapCell(SquareMap map, GridCell cell, int height, int width);

// A pentomino's squares, in its normal position.
using PieceCells = std::array<GridCell, PentominoSize>;

// Moves the squares so that their lowest row and column are 0, and sorts
// them in reading order: the normal position of a shape as it lies.
void MoveToCorner(std::span<GridCell> squares);

// The least of the eight maps of the shape in its normal position: two sets
// of squares have the same normal form exactly when they are the same free
// polyomino.
std::vector<GridCell> NormalForm(std::span<const GridCell> squares);

// The letter of the pentomino that the squares form; 0 for none.
char PentominoOfShape(std::span<const GridCell> squares);

// The distinct orientations (turns and reflections) of the pentomino with
// that letter, each in its normal position; none for a letter that is not a
// pentomino's. The order is fixed: puzzle codes number the orientations by it.
std::vector<PieceCells> PentominoOrientations(char letter);

}  // namespace lumora
