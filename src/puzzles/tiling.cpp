/*
 * Finds one random covering of a position's open cells, each piece laid at most once. The
 * constructor groups placement ids by their lowest cell and shuffles each group; Fill covers the
 * lowest free cell from its group, recursing and backtracking, with every try counted against one
 * shared budget. RandomTiling checks the cell count, runs Fill with every piece in hand and
 * returns the placements it laid.
 */
#include "puzzles/tiling.h"

#include <bit>
#include <cstdint>

#include "model/geometry.h"

namespace lumora {

namespace {

class TilingSearch {
 public:
  TilingSearch(const OpenPosition& open, PuzzleRandom& random, long budget)
      : open_(open), budget_(budget), byLowest_(MaxOpenCells) {
    for (std::size_t id = 0; id < open.placements.size(); ++id) {
      const auto lowest = static_cast<std::size_t>(std::countr_zero(open.placements[id].cells));
      byLowest_[lowest].push_back(static_cast<int>(id));
    }
    for (std::vector<int>& ids : byLowest_) random.Shuffle(ids);
  }

  bool Fill(CellSet covered, std::uint32_t inHand) {
    const CellSet free = open_.open & ~covered;
    if (free == 0) return true;
    if (HasUnfillableRegion(open_, free)) return false;
    // Every cell below the lowest free one is covered, so a placement that can cover it has it as
    // its own lowest cell: only this group needs trying.
    const auto lowest = static_cast<std::size_t>(std::countr_zero(free));
    for (const int id : byLowest_[lowest]) {
      const Placement& p = open_.placements[static_cast<std::size_t>(id)];
      const std::uint32_t piece = std::uint32_t{1} << p.piece;
      if ((p.cells & covered) != 0 || (inHand & piece) == 0) continue;
      // The budget is never given back on backtracking; once spent, every level returns false.
      if (--budget_ < 0) return false;
      laid_.push_back(id);
      if (Fill(covered | p.cells, inHand & ~piece)) return true;
      laid_.pop_back();
    }
    return false;
  }

  const std::vector<int>& Laid() const { return laid_; }

 private:
  const OpenPosition& open_;
  long budget_;
  std::vector<std::vector<int>> byLowest_;
  std::vector<int> laid_;
};

}  // namespace

std::optional<std::vector<int>> RandomTiling(const OpenPosition& open, PuzzleRandom& random,
                                             long budget) {
  // For example, 12 pieces need exactly 60 open cells.
  if (open.letters.size() * PentominoSize != static_cast<std::size_t>(std::popcount(open.open)))
    return std::nullopt;
  TilingSearch search(open, random, budget);
  // Bit p stands for piece p: 12 letters give the mask 0xFFF.
  if (!search.Fill(0, (std::uint32_t{1} << open.letters.size()) - 1)) return std::nullopt;
  return search.Laid();
}

}  // namespace lumora
