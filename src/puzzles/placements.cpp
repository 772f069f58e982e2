/*
 * Turns a board picture into bit sets: a bit for each cell to cover, every placement of each piece
 * still to lay, and each bit's neighbours. OpenUp builds these. LayPlacements writes chosen
 * placements back onto a copy of the picture. RegionAround and HasUnfillableRegion grow connected
 * regions of free cells through Around.
 */
#include "puzzles/placements.h"

#include <bit>

#include "model/catalogue.h"
#include "model/geometry.h"

namespace lumora {

namespace {

// Box numbering marks the bits of closed cells with row -1, and those get no neighbours; a
// neighbour counts only when it has a bit of its own.
void FindNeighbours(const BoardPicture& position, OpenPosition& open) {
  for (std::size_t b = 0; b < open.cellAt.size(); ++b) {
    if (open.cellAt[b].row < 0) continue;
    for (const GridCell& step : NeighbourSteps) {
      const int r = open.cellAt[b].row + step.row;
      const int c = open.cellAt[b].column + step.column;
      if (r < 0 || c < 0 || r >= position.height || c >= position.width) continue;
      const int bit = open.bitOf[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      if (bit >= 0) open.neighbours[b] |= CellSet{1} << bit;
    }
  }
}

// Tries each orientation of each piece at every corner, in that nesting, which gives the
// placements their order; a part off the board or on a cell without a bit drops the placement.
void FindPlacements(const BoardPicture& position, OpenPosition& open) {
  for (std::size_t p = 0; p < open.letters.size(); ++p) {
    const std::vector<PieceCells> shapes = PentominoOrientations(open.letters[p]);
    for (std::size_t o = 0; o < shapes.size(); ++o) {
      for (int top = 0; top < position.height; ++top) {
        for (int left = 0; left < position.width; ++left) {
          CellSet cells = 0;
          for (const GridCell& part : shapes[o]) {
            const int r = top + part.row;
            const int c = left + part.column;
            const int bit =
                r < position.height && c < position.width
                    ? open.bitOf[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]
                    : -1;
            if (bit < 0) {
              cells = 0;
              break;
            }
            cells |= CellSet{1} << bit;
          }
          if (cells != 0) {
            open.placements.push_back(
                {static_cast<int>(p), cells, static_cast<int>(o), {top, left}});
          }
        }
      }
    }
  }
}

}  // namespace

std::optional<OpenPosition> OpenUp(const BoardPicture& position) {
  if (position.rows.size() != static_cast<std::size_t>(position.height)) return std::nullopt;
  OpenPosition open;
  open.bitOf.assign(static_cast<std::size_t>(position.height),
                    std::vector<int>(static_cast<std::size_t>(position.width), -1));
  // Numbered down the short side, so that the lowest open bit lies at the
  // board's edge and a search that fills it first meets dead ends early.
  const bool downColumns = position.height <= position.width;
  const int lines = downColumns ? position.width : position.height;
  const int lineLength = downColumns ? position.height : position.width;
  // A box of at most 64 bits is numbered whole, with closed cells as {-1, -1}, so a shift by one
  // or by lineLength reaches a neighbour; a board 6 high and 10 wide gives lines of 6, and cell
  // (r, c) gets bit c*6+r.
  const bool wholeBox = lines * lineLength <= MaxOpenCells;
  if (wholeBox) open.lineLength = lineLength;
  for (int i = 0; i < lines; ++i) {
    for (int j = 0; j < lineLength; ++j) {
      const GridCell cell = downColumns ? GridCell{j, i} : GridCell{i, j};
      const std::string& row = position.rows[static_cast<std::size_t>(cell.row)];
      if (row.size() != static_cast<std::size_t>(position.width)) return std::nullopt;
      // The bit about to be given, cellAt.size(), is marked as a line's first or last.
      if (wholeBox && j == 0) open.lineStarts |= CellSet{1} << open.cellAt.size();
      if (wholeBox && j == lineLength - 1) open.lineEnds |= CellSet{1} << open.cellAt.size();
      if (row[static_cast<std::size_t>(cell.column)] != CellToCover) {
        if (wholeBox) open.cellAt.push_back({-1, -1});
        continue;
      }
      // This can only be reached with open-cell numbering, because a numbered box already fits in
      // the bits.
      if (open.cellAt.size() >= MaxOpenCells) return std::nullopt;
      open.bitOf[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column)] =
          static_cast<int>(open.cellAt.size());
      open.open |= CellSet{1} << open.cellAt.size();
      open.cellAt.push_back(cell);
    }
  }
  const std::string inPlace = PiecesInPlace(position);
  // Pieces of the board not already standing on it; a letter listed twice is added twice while it
  // is absent.
  for (const char letter : position.pieces) {
    if (inPlace.find(letter) == std::string::npos) open.letters += letter;
  }
  // Both of these need bitOf complete, so they run after the numbering.
  FindNeighbours(position, open);
  FindPlacements(position, open);
  return open;
}

BoardPicture LayPlacements(const BoardPicture& position, const OpenPosition& open,
                           const std::vector<int>& laid) {
  BoardPicture out = position;
  for (const int id : laid) {
    const Placement& placement = open.placements[static_cast<std::size_t>(id)];
    // Walks the set bits, clearing the lowest each time; countr_zero gives its bit number.
    for (CellSet m = placement.cells; m != 0; m &= m - 1) {
      const GridCell cell = open.cellAt[static_cast<std::size_t>(std::countr_zero(m))];
      out.rows[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column)] =
          open.letters[static_cast<std::size_t>(placement.piece)];
    }
  }
  return out;
}

CellSet RegionAround(const OpenPosition& open, CellSet free, CellSet seed) {
  CellSet region = seed & free;
  // Each round adds the free cells next to the last additions that are not yet in the region; an
  // empty seed gives an empty region.
  for (CellSet frontier = region; frontier != 0; region |= frontier) {
    frontier = Around(open, frontier) & free & ~region;
  }
  return region;
}

bool HasUnfillableRegion(const OpenPosition& open, CellSet free) {
  while (free != 0) {
    // free & (~free + 1) is the lowest free bit (0b1100 gives 0b0100), so regions are taken from
    // the lowest bit up.
    const CellSet region = RegionAround(open, free, free & (~free + 1));
    // A region of 7 cells gives 7 % 5 = 2 and ends the search at once.
    if (std::popcount(region) % PentominoSize != 0) return true;
    free &= ~region;
  }
  return false;
}

}  // namespace lumora
