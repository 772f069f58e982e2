#include "solver/board_search.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace lumora {

namespace {

// The fit table of one byte of the window above a cell: for each value of
// those eight cells, the orientations at the cell that need none of the
// covered ones. A value's set is that of the value without its lowest cell,
// less the orientations that need that cell.
void FillFitTable(SearchTable& table, int cell, int chunk, int orientations) {
  std::uint64_t present = 0;
  std::array<std::uint64_t, WindowChunkBits> needing{};
  for (int o = 0; o < orientations; ++o) {
    const CellMask mask = table.place[static_cast<size_t>(cell * MaxOrientations + o)];
    if (mask == 0) continue;
    present |= std::uint64_t{1} << o;
    const CellMask above = mask >> (cell + 1) >> (chunk * WindowChunkBits);
    for (int b = 0; b < WindowChunkBits; ++b) {
      if ((above >> b) & 1) needing[static_cast<size_t>(b)] |= std::uint64_t{1} << o;
    }
  }
  std::uint64_t* fit = &table.fit[static_cast<size_t>((cell * table.chunks + chunk) * WindowChunkValues)];
  fit[0] = present;
  for (unsigned value = 1; value < WindowChunkValues; ++value) {
    fit[value] = fit[value & (value - 1)] & ~needing[static_cast<size_t>(std::countr_zero(value))];
  }
}

}  // namespace

SearchTable MakeSearchTable(const BitLayout& layout, const std::vector<std::vector<std::vector<CellMask>>>& placements,
                            int openingPiece, const std::vector<CellMask>& openings) {
  SearchTable table;
  table.layout = layout;
  const int cellCount = layout.bitCount;
  table.start = layout.notToCover | (cellCount >= 64 ? 0 : ~CellMask{0} << cellCount);
  if (layout.lineLength > 0) {
    for (int b = 0; b < cellCount; ++b) {
      if (b % layout.lineLength != 0) table.notLineFirst |= CellMask{1} << b;
      if (b % layout.lineLength != layout.lineLength - 1) table.notLineLast |= CellMask{1} << b;
    }
  }
  table.openings = openings;
  table.openingPiece = openingPiece;
  table.place.assign(static_cast<size_t>(cellCount) * MaxOrientations, 0);
  int reach = 0;
  int orientation = 0;
  std::array<std::uint64_t, PieceSlots> ofPiece{};
  for (int k = 0; k < static_cast<int>(placements.size()); ++k) {
    for (const std::vector<CellMask>& turned : placements[static_cast<size_t>(k)]) {
      table.orientationPiece[static_cast<size_t>(orientation)] = static_cast<std::uint8_t>(k);
      ofPiece[static_cast<size_t>(k)] |= std::uint64_t{1} << orientation;
      if (k != openingPiece) {
        for (CellMask mask : turned) {
          const int low = std::countr_zero(mask);
          table.place[static_cast<size_t>(low * MaxOrientations + orientation)] = mask;
          reach = std::max(reach, 63 - std::countl_zero(mask) - low);
        }
      }
      ++orientation;
    }
  }
  for (int o = 0; o < orientation; ++o) {
    const int k = table.orientationPiece[static_cast<size_t>(o)];
    table.otherPieces[static_cast<size_t>(o)] = ~ofPiece[static_cast<size_t>(k)];
    if (k != openingPiece) table.orientations |= std::uint64_t{1} << o;
  }
  table.chunks = std::max(1, (reach + WindowChunkBits - 1) / WindowChunkBits);
  table.fit.assign(static_cast<size_t>(cellCount * table.chunks * WindowChunkValues), 0);
  for (int cell = 0; cell < cellCount; ++cell) {
    for (int chunk = 0; chunk < table.chunks; ++chunk) {
      FillFitTable(table, cell, chunk, orientation);
    }
  }
  return table;
}

namespace {

// Built for the x86-64 baseline and for processors with BMI2 and AVX2
// (x86-64-v3: bit scans, shifts by any register); the loader picks one when
// the program starts. Not under ThreadSanitizer, whose instrumented resolver
// would run before its runtime has started.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
#define LUMORA_BOARD_SEARCH_CLONES __attribute__((target_clones("arch=x86-64-v3", "default"), flatten))
#else
#define LUMORA_BOARD_SEARCH_CLONES
#endif

// The search as a loop over a stack of levels. A level knows the
// orientations that fit at its lowest uncovered cell before it is entered,
// so a placement after which nothing fits costs no level at all.
template <int Chunks, bool Lines>
class Walker {
 public:
  Walker(const SearchTable& table, SearchListener& listener) : table_(table), listener_(listener) {}

  SearchOutcome Run() {
    if (table_.openings.empty()) {
      Walk(table_.start, table_.orientations);
    }
    base_ = table_.openings.empty() ? 0 : 1;
    for (size_t i = 0; i < table_.openings.size() && !stopped_; ++i) {
      opening_ = static_cast<int>(i);
      pathCells_[0] = table_.openings[i];
      ++placements_;
      Walk(table_.start | table_.openings[i], table_.orientations);
    }
    return {placements_, stopped_};
  }

 private:
  struct Level {
    CellMask covered;
    std::uint64_t orientations;  // those of the pieces still to lay
    std::uint64_t fits;          // those left to try at the lowest uncovered cell
    const CellMask* place;       // the placements at that cell, by orientation
  };

  // The orientations that fit at the lowest uncovered cell: one lookup per
  // byte of the cells above it.
  std::uint64_t Fits(CellMask covered, std::uint64_t orientations, const CellMask*& place) const {
    const int cell = std::countr_one(covered);
    const CellMask window = covered >> (cell + 1);
    const std::uint64_t* fit = fit_ + cell * Chunks * WindowChunkValues;
    place = place_ + cell * MaxOrientations;
    return [&]<int... J>(std::integer_sequence<int, J...>) {
      return (orientations & ... &
              fit[J * WindowChunkValues + ((window >> (J * WindowChunkBits)) & (WindowChunkValues - 1))]);
    }(std::make_integer_sequence<int, Chunks>{});
  }

  // Whether a cell to cover has no neighbour to cover: no piece can reach it.
  bool LeavesALoneCell(CellMask covered) const {
    const CellMask free = ~covered;
    const CellMask withNeighbour = ((free << 1) & notLineFirst_) | ((free >> 1) & notLineLast_) |
                                   (free << lineLength_) | (free >> lineLength_);
    return (free & ~withNeighbour) != 0;
  }

  void Walk(CellMask covered, std::uint64_t orientations) {
    if (covered == ~CellMask{0}) {
      Report(base_);
      return;
    }
    const int base = base_;
    Level* level = &levels_[base];
    level->covered = covered;
    level->orientations = orientations;
    level->fits = Fits(covered, orientations, level->place);
    while (true) {
      if (level->fits == 0) {
        if (level == &levels_[base]) return;
        --level;
        continue;
      }
      const int o = std::countr_zero(level->fits);
      level->fits &= level->fits - 1;
      const CellMask mask = level->place[o];
      const CellMask next = level->covered | mask;
      if constexpr (Lines) {
        if (LeavesALoneCell(next)) continue;
      }
      if ((++placements_ & (SearchListener::PollStride - 1)) == 0 && !listener_.KeepGoing(placements_)) {
        stopped_ = true;
        return;
      }
      const int depth = static_cast<int>(level - levels_);
      pathCells_[depth] = mask;
      pathOrientation_[depth] = static_cast<std::uint8_t>(o);
      if (next == ~CellMask{0}) {
        Report(depth + 1);
        continue;
      }
      Level* child = level + 1;
      child->orientations = level->orientations & otherPieces_[o];
      child->fits = Fits(next, child->orientations, child->place);
      if (child->fits == 0) continue;
      child->covered = next;
      level = child;
    }
  }

  void Report(int depth) {
    LaidPiece laid[PieceSlots];
    const int first = opening_ < 0 ? 0 : 1;
    if (first == 1) laid[0] = {pathCells_[0], table_.openingPiece, opening_};
    for (int d = first; d < depth; ++d) {
      laid[d] = {pathCells_[d], table_.orientationPiece[pathOrientation_[d]], -1};
    }
    listener_.OnSolution(laid, depth);
  }

  const SearchTable& table_;
  SearchListener& listener_;
  const std::uint64_t* fit_ = table_.fit.data();
  const CellMask* place_ = table_.place.data();
  const std::uint64_t* otherPieces_ = table_.otherPieces.data();
  const CellMask notLineFirst_ = table_.notLineFirst;
  const CellMask notLineLast_ = table_.notLineLast;
  const int lineLength_ = table_.layout.lineLength;
  std::uint64_t placements_ = 0;
  bool stopped_ = false;
  int opening_ = -1;
  // The opening, if any, is level 0 of the path; the walk starts after it.
  int base_ = 0;
  Level levels_[PieceSlots + 1] = {};
  CellMask pathCells_[PieceSlots] = {};
  std::uint8_t pathOrientation_[PieceSlots] = {};
};

template <int Chunks>
LUMORA_BOARD_SEARCH_CLONES SearchOutcome WalkWith(const SearchTable& table, SearchListener& listener) {
  if constexpr (Chunks < MaxWindowChunks) {
    if (table.chunks > Chunks) return WalkWith<Chunks + 1>(table, listener);
  }
  if (table.layout.lineLength > 0) return Walker<Chunks, true>(table, listener).Run();
  return Walker<Chunks, false>(table, listener).Run();
}

}  // namespace

SearchOutcome RunBoardSearch(const SearchTable& table, SearchListener& listener) {
  return WalkWith<1>(table, listener);
}

}  // namespace lumora
