/*
 * Turns a board picture into bit numbers for its cells, each cell's neighbour bits, and for each
 * piece slot still to lay, every placement as a mask. NumberCells must run first, because
 * Placements reads its bit table and LayoutOf copies its fields. Placements relies on the board
 * being as IsWellFormed checks, with rows of its width and height.
 */
#include "cover/board_cells.h"

#include <algorithm>
#include <string>

#include "model/geometry.h"

namespace lumora {

namespace {

void FindNeighbours(const BoardPicture& board, CellNumbers& cells) {
  for (size_t b = 0; b < cells.at.size(); ++b) {
    const GridCell cell = cells.at[b];
    // Bits not to cover sit at {-1, -1} and get no neighbours.
    if (cell.row < 0) continue;
    for (const GridCell& step : NeighbourSteps) {
      const int r = cell.row + step.row;
      const int c = cell.column + step.column;
      if (r < 0 || c < 0 || r >= board.height || c >= board.width) continue;
      const int bit = cells.bit[static_cast<size_t>(r)][static_cast<size_t>(c)];
      // Only neighbours with a bit to cover are recorded, since outside cells keep -1.
      if (bit >= 0) cells.neighbours[b] |= CellMask{1} << bit;
    }
  }
}

}  // namespace

std::optional<CellNumbers> NumberCells(const BoardPicture& board) {
  CellNumbers cells;
  cells.bit.assign(static_cast<size_t>(board.height),
                   std::vector<int>(static_cast<size_t>(board.width), -1));
  // A 6-high, 10-wide board runs down its columns: 10 lines of 6 bits, so the short side fills
  // first.
  const bool downColumns = board.height <= board.width;
  const int lines = downColumns ? board.width : board.height;
  const int lineLength = downColumns ? board.height : board.width;
  // For the same board, 60 cells fit in 64 bits, so the whole box is numbered and lineLength is 6.
  const bool wholeBox = board.width * board.height <= MaxCells;
  if (wholeBox) cells.lineLength = lineLength;
  for (int i = 0; i < lines; ++i) {
    for (int j = 0; j < lineLength; ++j) {
      const GridCell cell = downColumns ? GridCell{j, i} : GridCell{i, j};
      const std::string& row = board.rows[static_cast<size_t>(cell.row)];
      const bool toCover = row[static_cast<size_t>(cell.column)] == CellToCover;
      if (!toCover && !wholeBox) continue;
      // In a whole box an outside cell still takes a bit, marked in notToCover, but its bit entry
      // stays -1 so no placement can use it.
      if (!toCover) {
        cells.notToCover |= CellMask{1} << cells.at.size();
        cells.at.push_back({-1, -1});
        continue;
      }
      // This can only trigger when only the cells to cover are numbered; a whole box has at most
      // 64 cells.
      if (cells.at.size() >= MaxCells) return std::nullopt;
      cells.bit[static_cast<size_t>(cell.row)][static_cast<size_t>(cell.column)] =
          static_cast<int>(cells.at.size());
      cells.at.push_back(cell);
    }
  }
  FindNeighbours(board, cells);
  return cells;
}

bool IsWellFormed(const BoardPicture& board) {
  if (board.rows.size() != static_cast<size_t>(board.height)) return false;
  for (const std::string& row : board.rows) {
    if (row.size() != static_cast<size_t>(board.width)) return false;
    for (char cell : row) {
      // A letter counts only if it belongs to the set's pieces.
      if (cell != CellToCover && cell != CellOutside &&
          board.pieces.find(cell) == std::string::npos)
        return false;
    }
  }
  return true;
}

std::vector<int> SlotsToLay(const BoardPicture& board) {
  std::vector<int> slots;
  for (int k = 0; k < PieceSlots; ++k) {
    const char letter = PentominoLetters[static_cast<size_t>(k)];
    if (board.pieces.find(letter) == std::string::npos) continue;
    const bool inPlace = std::any_of(
        board.rows.begin(), board.rows.end(),
        [letter](const std::string& row) { return row.find(letter) != std::string::npos; });
    // A set piece whose letter already appears in a row is in place and is not laid again.
    if (!inPlace) slots.push_back(k);
  }
  return slots;
}

std::vector<std::vector<CellMask>> Placements(const BoardPicture& board, const CellNumbers& cells,
                                              int k) {
  std::vector<std::vector<CellMask>> byOrientation;
  for (const PieceCells& shape : PentominoOrientations(PentominoLetters[static_cast<size_t>(k)])) {
    std::vector<CellMask>& masks = byOrientation.emplace_back();
    for (int top = 0; top < board.height; ++top) {
      for (int left = 0; left < board.width; ++left) {
        CellMask mask = 0;
        bool fits = true;
        for (const GridCell& part : shape) {
          const int r = top + part.row;
          const int c = left + part.column;
          // Cells beyond the bottom or right edge count as -1, so that anchor does not fit.
          const int bit = r < board.height && c < board.width
                              ? cells.bit[static_cast<size_t>(r)][static_cast<size_t>(c)]
                              : -1;
          if (bit < 0) {
            fits = false;
            break;
          }
          mask |= CellMask{1} << bit;
        }
        // One mask for each anchor where all the shape's cells are to cover; an orientation may
        // end up with none.
        if (fits) masks.push_back(mask);
      }
    }
  }
  return byOrientation;
}

BitLayout LayoutOf(const CellNumbers& cells) {
  return {.bitCount = static_cast<int>(cells.at.size()),
          .notToCover = cells.notToCover,
          .lineLength = cells.lineLength,
          .neighbours = cells.neighbours};
}

}  // namespace lumora
