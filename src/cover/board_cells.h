// A board picture's cells as the bits of one word, and every placement of a
// piece on them: the tables that the board solver's searches start from.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "cover/board_search.h"
#include "model/board_file.h"
#include "model/geometry.h"

namespace lumora {

// The most cells a board may number: one bit each in a CellMask.
inline constexpr int MaxCells = 64;

// The cells to cover as bits, numbered along the board's short side so that
// the search fills it line by line across the long side and meets dead ends
// early. A board whose bounding box fits in 64 bits numbers the whole box,
// so that a cell's neighbours lie one bit and one line away; a larger one
// numbers only its cells to cover.
struct CellNumbers {
  std::vector<GridCell> at;           // a bit's cell; {-1, -1} for a bit not to cover
  std::vector<std::vector<int>> bit;  // a cell's bit, -1 for a cell not to cover
  CellMask notToCover = 0;            // the bits below at.size() that are not cells to cover
  int lineLength = 0;                 // bits a line when the whole box is numbered, else 0
  std::array<CellMask, MaxCells> neighbours{};  // a bit's neighbours to cover
};

// Nothing for a board with more cells to cover than bits.
std::optional<CellNumbers> NumberCells(const BoardPicture& board);

// The numbering as the search's tables see it.
BitLayout LayoutOf(const CellNumbers& cells);

// Whether the picture has its height in rows of its width, and every cell
// is one to cover, outside, or a piece of the set in place.
bool IsWellFormed(const BoardPicture& board);

// The slots of the set's pieces that are not on the board yet.
std::vector<int> SlotsToLay(const BoardPicture& board);

// Every way to put piece slot k on cells to cover, by orientation.
std::vector<std::vector<CellMask>> Placements(const BoardPicture& board, const CellNumbers& cells,
                                              int k);

}  // namespace lumora
