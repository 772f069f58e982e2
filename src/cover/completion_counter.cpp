/*
 * Answers completion counts for positions on one board. The constructor empties the picture,
 * numbers its cells and builds one ConstrainedSearch over every placement of the board's piece
 * set. Each Count reads a position into the cells already covered and the pieces still to lay,
 * then has that search count from there. A board that is not well formed, or whose cells cannot be
 * numbered, leaves the search empty, and every Count then returns 0.
 */
#include "cover/completion_counter.h"

#include <array>
#include <bit>
#include <vector>

#include "model/geometry.h"

namespace lumora {

namespace {

// The picture with every piece in place taken off.
BoardPicture Emptied(BoardPicture board) {
  // Every cell inside the board, letter or not, becomes a cell to cover, so the tables hold the
  // whole piece set and each position says which pieces are in place.
  for (std::string& row : board.rows) {
    for (char& cell : row) {
      if (cell != CellOutside) cell = CellToCover;
    }
  }
  return board;
}

// One bit per piece slot for each letter found in PentominoLetters. Other characters add nothing,
// and a repeated letter sets the same bit.
std::uint32_t SlotsOf(std::string_view letters) {
  std::uint32_t slots = 0;
  for (char letter : letters) {
    const size_t k = PentominoLetters.find(letter);
    if (k != std::string_view::npos) slots |= std::uint32_t{1} << k;
  }
  return slots;
}

}  // namespace

CompletionCounter::CompletionCounter(const BoardPicture& board) : board_(Emptied(board)) {
  if (!IsWellFormed(board)) return;
  cells_ = NumberCells(board_);
  if (!cells_) return;
  std::vector<std::vector<std::vector<CellMask>>> placements(PieceSlots);
  for (int k = 0; k < PieceSlots; ++k) {
    if ((SlotsOf(board_.pieces) >> k) & 1)
      placements[static_cast<size_t>(k)] = Placements(board_, *cells_, k);
  }
  search_.emplace(CoveredBeforeSearch(LayoutOf(*cells_)), placements);
}

std::optional<CompletionCounter::Position> CompletionCounter::Read(
    const BoardPicture& position) const {
  if (position.height != board_.height || position.width != board_.width ||
      position.rows.size() != board_.rows.size()) {
    return std::nullopt;
  }
  Position read;
  std::array<int, PieceSlots> cellsOf{};
  int toCover = 0;
  for (size_t r = 0; r < board_.rows.size(); ++r) {
    const std::string& row = position.rows[r];
    if (row.size() != board_.rows[r].size()) return std::nullopt;
    for (size_t c = 0; c < row.size(); ++c) {
      // Outside cells must match the board's exactly, so a position cannot change the board's
      // shape.
      if ((row[c] == CellOutside) != (board_.rows[r][c] == CellOutside)) return std::nullopt;
      if (row[c] == CellOutside) continue;
      if (row[c] == CellToCover) {
        ++toCover;
        continue;
      }
      // This is zero for a character that is not a pentomino letter.
      const std::uint32_t slot = SlotsOf(std::string_view(&row[c], 1));
      if (slot == 0 || (SlotsOf(board_.pieces) & slot) == 0) return std::nullopt;
      ++cellsOf[static_cast<size_t>(std::countr_zero(slot))];
      read.covered |= CellMask{1} << cells_->bit[r][c];
    }
  }
  std::uint32_t inPlace = 0;
  for (int k = 0; k < PieceSlots; ++k) {
    const int cells = cellsOf[static_cast<size_t>(k)];
    // A piece in place must show on exactly PentominoSize cells; for example, an L on four cells
    // rejects the position.
    if (cells != 0 && cells != PentominoSize) return std::nullopt;
    if (cells != 0) inPlace |= std::uint32_t{1} << k;
  }
  read.piecesLeft = SlotsOf(board_.pieces) & ~inPlace;
  // The cells left to cover must be exactly enough for the pieces left: with 3 pieces left, that
  // is 15 cells.
  if (toCover != PentominoSize * std::popcount(read.piecesLeft)) return std::nullopt;
  return read;
}

std::uint64_t CompletionCounter::Count(const BoardPicture& position, std::uint64_t limit) {
  if (!search_) return 0;
  const std::optional<Position> read = Read(position);
  if (!read) return 0;
  return search_->Count(read->covered, read->piecesLeft, limit);
}

}  // namespace lumora
