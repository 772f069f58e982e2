// Counts the completions of positions on one board, for a caller that asks
// many small questions about the same board (a puzzle generator: "how many
// completions, up to 2?").
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "cover/board_cells.h"
#include "cover/constrained_search.h"
#include "model/board_file.h"

namespace lumora {

// The tables of one board built once, for many questions about positions on it.
class CompletionCounter {
 public:
  // The board's cells and piece set. Pieces in place in this picture are
  // ignored: their cells are cells to cover and their pieces are free, so
  // that a position says itself which pieces are in place.
  explicit CompletionCounter(const BoardPicture& board);

  // Every completion (no reduction by symmetry) of `position` (the same
  // board's picture with some pieces in place as letters), stopping once
  // `limit` are found (0: no limit). A position that is not one of this
  // board (another size or other cells outside, a letter not of the set or
  // not on five cells) has none.
  std::uint64_t Count(const BoardPicture& position, std::uint64_t limit);

 private:
  // The cells and pieces of a position, or nothing when it is not one of
  // this board.
  struct Position {
    CellMask covered = 0;
    std::uint32_t piecesLeft = 0;
  };
  std::optional<Position> Read(const BoardPicture& position) const;

  BoardPicture board_;
  std::optional<CellNumbers> cells_;
  std::optional<ConstrainedSearch> search_;
};

}  // namespace lumora
