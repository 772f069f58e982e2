// A position as the generator and the rater see it: the cells still to
// cover as bits, the pieces still to lay, and every way to lay each of
// them on those cells.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/board_file.h"
#include "model/geometry.h"

namespace lumora {

using CellSet = std::uint64_t;
inline constexpr int MaxOpenCells = 64;

struct Placement {
  int piece = 0;  // index into OpenPosition::letters
  CellSet cells = 0;
  int orientation = 0;  // index into the piece's orientations
  GridCell corner{};    // top-left corner of the piece's bounding box
};

// A board whose bounding box fits in the bits numbers the whole box line by
// line, so that a region grows by shifts; a larger one numbers only its open
// cells and grows a region through each cell's neighbours.
struct OpenPosition {
  std::vector<GridCell> cellAt;         // a bit's cell on the picture; {-1, -1} for none
  std::vector<std::vector<int>> bitOf;  // a cell's bit, -1 where none
  std::array<CellSet, MaxOpenCells> neighbours{};
  int lineLength = 0;                 // bits a line when the box is numbered, else 0
  CellSet lineStarts = 0;             // the first bit of every line (box numbering)
  CellSet lineEnds = 0;               // the last bit of every line (box numbering)
  CellSet open = 0;                   // every cell still to cover
  std::string letters;                // the pieces still to lay
  std::vector<Placement> placements;  // by piece, then orientation, then corner
};

// Nothing when the position has more open cells than MaxOpenCells or its
// picture is not well formed; the cells need not match the pieces.
std::optional<OpenPosition> OpenUp(const BoardPicture& position);

// The position with the placements laid: their letters on their cells.
BoardPicture LayPlacements(const BoardPicture& position, const OpenPosition& open,
                           const std::vector<int>& laid);

// The cells next to `cells` (any of them, open or not, `cells` included or not).
inline CellSet Around(const OpenPosition& open, CellSet cells) {
  if (open.lineLength > 0) {
    return ((cells & ~open.lineEnds) << 1) | ((cells & ~open.lineStarts) >> 1) |
           (cells << open.lineLength) | (cells >> open.lineLength);
  }
  CellSet around = 0;
  for (CellSet m = cells; m != 0; m &= m - 1) {
    around |= open.neighbours[static_cast<std::size_t>(std::countr_zero(m))];
  }
  return around;
}

// The cells of `free` connected to `seed` within `free`.
CellSet RegionAround(const OpenPosition& open, CellSet free, CellSet seed);

// True when a region of `free` has a size that is not a multiple of five.
bool HasUnfillableRegion(const OpenPosition& open, CellSet free);

}  // namespace lumora
