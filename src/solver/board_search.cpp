#include "solver/board_search.h"

#include <algorithm>
#include <bit>

namespace lumora {

SearchTable MakeSearchTable(int cellCount, const std::vector<std::vector<std::vector<CellMask>>>& placements,
                            int openingPiece, const std::vector<CellMask>& openings) {
  SearchTable table;
  table.cellCount = cellCount;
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
    for (int o = 0; o < orientation; ++o) {
      const CellMask mask = table.place[static_cast<size_t>(cell * MaxOrientations + o)];
      if (mask == 0) continue;
      // The cells above the lowest one, as the window sees them.
      const CellMask above = mask >> (cell + 1);
      for (int chunk = 0; chunk < table.chunks; ++chunk) {
        const unsigned needed = static_cast<unsigned>(above >> (chunk * WindowChunkBits)) & (WindowChunkValues - 1);
        std::uint64_t* fit = &table.fit[static_cast<size_t>((cell * table.chunks + chunk) * WindowChunkValues)];
        for (unsigned byte = 0; byte < WindowChunkValues; ++byte) {
          if ((byte & needed) == 0) fit[byte] |= std::uint64_t{1} << o;
        }
      }
    }
  }
  return table;
}

namespace {

template <int Chunks>
class Walker {
 public:
  Walker(const SearchTable& table, SearchListener& listener) : table_(table), listener_(listener) {}

  SearchOutcome Run() {
    const CellMask outside = table_.cellCount >= 64 ? 0 : ~CellMask{0} << table_.cellCount;
    if (table_.openings.empty()) Level(outside, table_.orientations, 0);
    for (size_t i = 0; i < table_.openings.size() && !stopped_; ++i) {
      opening_ = static_cast<int>(i);
      pathCells_[0] = table_.openings[i];
      ++placements_;
      Level(outside | table_.openings[i], table_.orientations, 1);
    }
    return {placements_, stopped_};
  }

 private:
  void Level(CellMask covered, std::uint64_t orientations, int depth) {
    if (covered == ~CellMask{0}) {
      Report(depth);
      return;
    }
    const int cell = std::countr_one(covered);
    const CellMask window = covered >> (cell + 1);
    const std::uint64_t* fit = fit_ + cell * Chunks * WindowChunkValues;
    std::uint64_t fits = orientations;
    for (int chunk = 0; chunk < Chunks; ++chunk) {
      fits &= fit[chunk * WindowChunkValues + ((window >> (chunk * WindowChunkBits)) & (WindowChunkValues - 1))];
    }
    const CellMask* place = place_ + cell * MaxOrientations;
    for (; fits != 0; fits &= fits - 1) {
      const int o = std::countr_zero(fits);
      const CellMask mask = place[o];
      pathCells_[depth] = mask;
      pathOrientation_[depth] = static_cast<std::uint8_t>(o);
      if ((++placements_ & (SearchListener::PollStride - 1)) == 0 && !listener_.KeepGoing(placements_)) {
        stopped_ = true;
      }
      if (stopped_) return;
      Level(covered | mask, orientations & otherPieces_[o], depth + 1);
      if (stopped_) return;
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
  std::uint64_t placements_ = 0;
  bool stopped_ = false;
  int opening_ = -1;
  CellMask pathCells_[PieceSlots] = {};
  std::uint8_t pathOrientation_[PieceSlots] = {};
};

template <int Chunks>
SearchOutcome Walk(const SearchTable& table, SearchListener& listener) {
  if constexpr (Chunks < MaxWindowChunks) {
    if (table.chunks > Chunks) return Walk<Chunks + 1>(table, listener);
  }
  return Walker<Chunks>(table, listener).Run();
}

}  // namespace

SearchOutcome RunBoardSearch(const SearchTable& table, SearchListener& listener) {
  return Walk<1>(table, listener);
}

}  // namespace lumora
