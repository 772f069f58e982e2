#include "solver/board_search.h"

#include <bit>

namespace lumora {

namespace {

constexpr int MaxPieces = PieceSlots;

class Walker {
 public:
  Walker(const SearchTable& table, SearchListener& listener)
      : masks_(table.masks.data()), first_(table.first.data()), listener_(listener) {}

  SearchOutcome Run(const SearchTable& table) {
    const std::uint64_t outside =
        table.cellCount >= 64 ? 0 : ~std::uint64_t{0} << table.cellCount;
    Level(outside, table.pieces, 0);
    return {placements_, stopped_};
  }

 private:
  void Level(std::uint64_t covered, std::uint32_t remaining, int depth) {
    if (covered == ~std::uint64_t{0}) {
      listener_.OnSolution(path_, depth);
      return;
    }
    const int cell = std::countr_one(covered);
    const std::uint32_t* first = first_ + cell * PieceSlots;
    for (std::uint32_t left = remaining; left != 0; left &= left - 1) {
      const int k = std::countr_zero(left);
      for (std::uint32_t i = first[k], end = first[k + 1]; i < end; ++i) {
        const std::uint64_t mask = masks_[i];
        if (mask & covered) continue;
        path_[depth] = i;
        if ((++placements_ & (SearchListener::PollStride - 1)) == 0 && !listener_.KeepGoing(placements_)) {
          stopped_ = true;
        }
        if (stopped_) return;
        Level(covered | mask, remaining & ~(std::uint32_t{1} << k), depth + 1);
        if (stopped_) return;
      }
    }
  }

  const std::uint64_t* masks_;
  const std::uint32_t* first_;
  SearchListener& listener_;
  std::uint64_t placements_ = 0;
  bool stopped_ = false;
  std::uint32_t path_[MaxPieces] = {};
};

}  // namespace

SearchOutcome RunBoardSearch(const SearchTable& table, SearchListener& listener) {
  Walker walker(table, listener);
  return walker.Run(table);
}

}  // namespace lumora
