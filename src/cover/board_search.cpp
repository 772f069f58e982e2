#include "cover/board_search.h"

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
    const CellMask above = mask >> cell >> 1 >> (chunk * WindowChunkBits);
    for (int b = 0; b < WindowChunkBits; ++b) {
      if ((above >> b) & 1) needing[static_cast<size_t>(b)] |= std::uint64_t{1} << o;
    }
  }
  std::uint64_t* fit =
      &table.fit[static_cast<size_t>((cell * table.chunks + chunk) * WindowChunkValues)];
  fit[0] = present;
  for (unsigned value = 1; value < WindowChunkValues; ++value) {
    fit[value] = fit[value & (value - 1)] & ~needing[static_cast<size_t>(std::countr_zero(value))];
  }
}

}  // namespace

namespace {

// The bits that are not the first or the last of their line.
void MarkLineEnds(SearchTable& table) {
  const int length = table.layout.lineLength;
  if (length == 0) return;
  for (int b = 0; b < table.layout.bitCount; ++b) {
    if (b % length != 0) table.notLineFirst |= CellMask{1} << b;
    if (b % length != length - 1) table.notLineLast |= CellMask{1} << b;
  }
}

// Numbers the orientations, piece by piece, and files every placement
// (but the first piece's) under its lowest cell and orientation. Returns
// the orientations of each piece.
std::array<std::uint64_t, PieceSlots> FilePlacements(
    SearchTable& table, const std::vector<std::vector<std::vector<CellMask>>>& placements,
    int firstPiece) {
  std::array<std::uint64_t, PieceSlots> ofPiece{};
  int o = 0;
  for (int k = 0; k < static_cast<int>(placements.size()); ++k) {
    for (const std::vector<CellMask>& turned : placements[static_cast<size_t>(k)]) {
      table.orientationPiece[static_cast<size_t>(o)] = static_cast<std::uint8_t>(k);
      ofPiece[static_cast<size_t>(k)] |= std::uint64_t{1} << o;
      if (k != firstPiece) table.orientations |= std::uint64_t{1} << o;
      for (CellMask mask : k != firstPiece ? turned : std::vector<CellMask>{}) {
        const size_t at = static_cast<size_t>(std::countr_zero(mask) * MaxOrientations + o);
        table.place[at] = mask;
        CellMask around = 0;
        for (CellMask m = mask; m != 0; m &= m - 1) {
          around |= table.layout.neighbours[static_cast<size_t>(std::countr_zero(m))];
        }
        table.border[at] = around & ~mask;
      }
      ++o;
    }
  }
  for (int i = 0; i < o; ++i) {
    table.otherPieces[static_cast<size_t>(i)] =
        ~ofPiece[table.orientationPiece[static_cast<size_t>(i)]];
  }
  return ofPiece;
}

// The window bytes that the farthest placement reaches above its lowest cell.
int WindowChunks(const SearchTable& table) {
  int reach = 0;
  for (size_t at = 0; at < table.place.size(); ++at) {
    const CellMask mask = table.place[at];
    if (mask != 0) reach = std::max(reach, 63 - std::countl_zero(mask) - std::countr_zero(mask));
  }
  return std::max(1, (reach + WindowChunkBits - 1) / WindowChunkBits);
}

}  // namespace

CellMask CoveredBeforeSearch(const BitLayout& layout) {
  return layout.notToCover | (layout.bitCount >= 64 ? 0 : ~CellMask{0} << layout.bitCount);
}

SearchTable MakeSearchTable(const BitLayout& layout,
                            const std::vector<std::vector<std::vector<CellMask>>>& placements,
                            int firstPiece, const std::vector<Opening>& openings) {
  SearchTable table;
  table.layout = layout;
  const int cellCount = layout.bitCount;
  table.start = CoveredBeforeSearch(layout);
  MarkLineEnds(table);
  table.place.assign(static_cast<size_t>(cellCount) * MaxOrientations, 0);
  table.border.assign(table.place.size(), 0);
  const std::array<std::uint64_t, PieceSlots> ofPiece =
      FilePlacements(table, placements, firstPiece);
  for (const Opening& opening : openings) {
    std::uint64_t left = table.orientations;
    for (std::uint32_t laid = opening.pieces; laid != 0; laid &= laid - 1) {
      left &= ~ofPiece[static_cast<size_t>(std::countr_zero(laid))];
    }
    table.openings.push_back({opening.cells, left, std::popcount(opening.pieces)});
  }
  table.chunks = WindowChunks(table);
  table.fit = std::make_unique_for_overwrite<std::uint64_t[]>(
      static_cast<size_t>(cellCount * table.chunks * WindowChunkValues));
  for (int cell = 0; cell < cellCount; ++cell) {
    for (int chunk = 0; chunk < table.chunks; ++chunk)
      FillFitTable(table, cell, chunk, MaxOrientations);
  }
  return table;
}

namespace {

// Built for the x86-64 baseline and for processors with BMI2 and AVX2
// (x86-64-v3: bit scans, shifts by any register); the loader picks one when
// the program starts. Not under ThreadSanitizer, whose instrumented resolver
// would run before its runtime has started.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
#define LUMORA_BOARD_SEARCH_CLONES \
  __attribute__((target_clones("arch=x86-64-v3", "default"), flatten))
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
    for (size_t i = 0; i < table_.openings.size() && !stopped_; ++i) {
      const SearchTable::Start& start = table_.openings[i];
      opening_ = static_cast<int>(i);
      placements_ += static_cast<std::uint64_t>(start.pieces);
      Walk(table_.start | start.cells, start.orientations);
    }
    return {placements_, stopped_};
  }

  // Knuth's estimate of the placements that Run would make: each probe
  // walks down one random path, and a level where n placements pass the
  // lone-cell test counts as the product of the n's down to it.
  double Estimate(int probes, double ceiling) {
    std::uint64_t random = EstimateSeed;
    double total = 0;
    for (int probe = 0; probe < probes; ++probe) {
      CellMask covered = table_.start;
      std::uint64_t orientations = table_.orientations;
      double weight = 1;
      if (!table_.openings.empty()) {
        weight = static_cast<double>(table_.openings.size());
        total += weight;
        const SearchTable::Start& start =
            table_.openings[NextRandom(random) % table_.openings.size()];
        covered |= start.cells;
        orientations = start.orientations;
      }
      while (covered != ~CellMask{0}) {
        const CellMask* place = nullptr;
        const std::uint64_t fits = Fits(covered, orientations, place);
        std::uint64_t passing = Passing(covered, fits, place);
        const int count = std::popcount(passing);
        if (count == 0) break;
        weight *= count;
        total += weight;
        for (auto skip = NextRandom(random) % static_cast<std::uint64_t>(count); skip > 0; --skip) {
          passing &= passing - 1;
        }
        const int o = std::countr_zero(passing);
        covered |= place[o];
        orientations &= otherPieces_[o];
      }
      if (total > ceiling * probes) break;
    }
    return total / probes;
  }

 private:
  // The orientations among `fits` whose placement leaves no lone cell; a
  // pass over all of them ahead of the walk, whose outcome the processor
  // need not guess.
  std::uint64_t Passing(CellMask covered, std::uint64_t fits, const CellMask* place) const {
    const CellMask* border = BorderOf(place);
    std::uint64_t passing = 0;
    for (std::uint64_t left = fits; left != 0; left &= left - 1) {
      const int o = std::countr_zero(left);
      passing |= static_cast<std::uint64_t>(!LeavesALoneCell(covered | place[o], border[o])) << o;
    }
    return passing;
  }

  // The lone-cell test of the board's numbering.
  bool LeavesALoneCell(CellMask covered, CellMask border) const {
    if constexpr (Lines) {
      return LeavesALoneCell(covered);
    } else {
      return LeavesALoneCellBeside(covered, border);
    }
  }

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
    const CellMask window = covered >> cell >> 1;  // in two steps: cell may be 63
    const std::uint64_t* fit = fit_ + cell * Chunks * WindowChunkValues;
    place = place_ + cell * MaxOrientations;
    return [&]<int... J>(std::integer_sequence<int, J...>) {
      return (orientations & ... &
              fit[J * WindowChunkValues +
                  ((window >> (J * WindowChunkBits)) & (WindowChunkValues - 1))]);
    }
    (std::make_integer_sequence<int, Chunks>{});
  }

  // Whether a cell to cover has no neighbour to cover: no piece can reach it.
  bool LeavesALoneCell(CellMask covered) const {
    const CellMask free = ~covered;
    const CellMask withNeighbour = ((free << 1) & notLineFirst_) | ((free >> 1) & notLineLast_) |
                                   (free << lineLength_) | (free >> lineLength_);
    return (free & ~withNeighbour) != 0;
  }

  // The current level lives in locals; a level is written to the stack
  // only when the walk goes deeper, and read back when it returns.
  void Walk(CellMask covered, std::uint64_t orientations) {
    if (covered == ~CellMask{0}) {
      Report(0, 0, 0, covered, orientations);
      return;
    }
    const CellMask* place = nullptr;
    std::uint64_t fits = Fits(covered, orientations, place);
    fits = Passing(covered, fits, place);
    int depth = 0;
    std::uint64_t placements = placements_;
    while (true) {
      if (fits == 0) {
        if (depth == 0) break;
        const Level& up = levels_[--depth];
        covered = up.covered;
        orientations = up.orientations;
        fits = up.fits;
        place = up.place;
        continue;
      }
      const int o = std::countr_zero(fits);
      fits &= fits - 1;
      const CellMask mask = place[o];
      const CellMask next = covered | mask;
      if ((++placements & (SearchListener::PollStride - 1)) == 0 &&
          !listener_.KeepGoing(placements)) {
        stopped_ = true;
        break;
      }
      if (next == ~CellMask{0}) {
        Report(depth, mask, o, covered, orientations);
        continue;
      }
      const std::uint64_t rest = orientations & otherPieces_[o];
      const CellMask* nextPlace = nullptr;
      std::uint64_t nextFits = Fits(next, rest, nextPlace);
      nextFits = Passing(next, nextFits, nextPlace);
      if (nextFits == 0) continue;
      levels_[depth++] = {covered, orientations, fits, place};
      covered = next;
      orientations = rest;
      fits = nextFits;
      place = nextPlace;
    }
    placements_ = placements;
  }

  // Reports the solution that the placement of `last` (orientation
  // `lastOrientation`) at `depth` completes, from the state before it and
  // the levels below; each level's piece is the one whose orientations the
  // next level no longer has.
  // The neighbours of the placements whose cells `place` points at.
  const CellMask* BorderOf(const CellMask* place) const { return border_ + (place - place_); }

  // Whether a neighbour of a placement is left without a neighbour to cover,
  // for boards numbered without lines.
  bool LeavesALoneCellBeside(CellMask covered, CellMask border) const {
    for (CellMask around = border & ~covered; around != 0; around &= around - 1) {
      if ((neighbours_[std::countr_zero(around)] & ~covered) == 0) return true;
    }
    return false;
  }

  void Report(int depth, CellMask last, int lastOrientation, CellMask covered,
              std::uint64_t orientations) {
    LaidPiece laid[PieceSlots];
    int count = 0;
    for (int d = 0; d < depth; ++d) {
      const Level& at = levels_[d];
      const CellMask after = d + 1 < depth ? levels_[d + 1].covered : covered;
      const std::uint64_t left = d + 1 < depth ? levels_[d + 1].orientations : orientations;
      const int o = std::countr_zero(at.orientations & ~left);
      laid[count++] = {after & ~at.covered, table_.orientationPiece[static_cast<size_t>(o)]};
    }
    if (last != 0) {
      laid[count++] = {last, table_.orientationPiece[static_cast<size_t>(lastOrientation)]};
    }
    listener_.OnSolution(opening_, laid, count);
  }

  const SearchTable& table_;
  SearchListener& listener_;
  const std::uint64_t* fit_ = table_.fit.get();
  const CellMask* place_ = table_.place.data();
  const CellMask* border_ = table_.border.data();
  const CellMask* neighbours_ = table_.layout.neighbours.data();
  const std::uint64_t* otherPieces_ = table_.otherPieces.data();
  const CellMask notLineFirst_ = table_.notLineFirst;
  const CellMask notLineLast_ = table_.notLineLast;
  const int lineLength_ = table_.layout.lineLength;
  std::uint64_t placements_ = 0;
  bool stopped_ = false;
  int opening_ = -1;
  Level levels_[PieceSlots + 1] = {};
};

template <int Chunks>
LUMORA_BOARD_SEARCH_CLONES SearchOutcome WalkWith(const SearchTable& table,
                                                  SearchListener& listener) {
  if constexpr (Chunks < MaxWindowChunks) {
    if (table.chunks > Chunks) return WalkWith<Chunks + 1>(table, listener);
  }
  if (table.layout.lineLength > 0) return Walker<Chunks, true>(table, listener).Run();
  return Walker<Chunks, false>(table, listener).Run();
}

class NoListener final : public SearchListener {
 public:
  void OnSolution(int, const LaidPiece*, int) override {}
  bool KeepGoing(std::uint64_t) override { return true; }
};

template <int Chunks>
double EstimateWith(const SearchTable& table, int probes, double ceiling) {
  if constexpr (Chunks < MaxWindowChunks) {
    if (table.chunks > Chunks) return EstimateWith<Chunks + 1>(table, probes, ceiling);
  }
  NoListener none;
  if (table.layout.lineLength > 0)
    return Walker<Chunks, true>(table, none).Estimate(probes, ceiling);
  return Walker<Chunks, false>(table, none).Estimate(probes, ceiling);
}

}  // namespace

SearchOutcome RunBoardSearch(const SearchTable& table, SearchListener& listener) {
  return WalkWith<1>(table, listener);
}

double EstimatePlacements(const SearchTable& table, int probes, double ceiling) {
  return EstimateWith<1>(table, probes, ceiling);
}

}  // namespace lumora
