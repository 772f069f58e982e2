#include "cover/board_solver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cover/board_cells.h"
#include "cover/board_search.h"
#include "cover/constrained_search.h"
#include "model/board_symmetry.h"
#include "model/geometry.h"

namespace lumora {

namespace {

using Mask = CellMask;
// Random paths through the search tree for the estimate of its size.
constexpr int EstimateProbes = 1024;
// A plain search estimated below this many placements costs less than
// estimating the other starts: it runs as it is.
constexpr double CheapSearch = 40000;
// Paths for the estimates of the search that branches where the board is
// most constrained: each costs a pass over the live placements a level.
constexpr int ConstrainedProbes = 8;
// A constrained search estimated below this many placements (a puzzle with
// most pieces in place) runs at once: building the lowest cell's tables
// would cost more than it. Only boards with few placements on them are
// estimated so: on the others the estimate itself costs too much.
constexpr double SmallSearch = 1000;
constexpr int FewPlacements = 600;
// A lowest-cell search estimated above this many placements is worth the
// look at how constrained the board is.
constexpr double LargeSearch = 200000;
// The lowest cell is a poor choice where branching on the most constrained
// cell or piece needs this many times fewer placements: the first levels
// then branch that way, and the lowest cell's search takes each position
// they reach.
constexpr double PoorOrder = 20;
constexpr int ConstrainedLevels = 3;
// A few paths can err widely: a poor order is confirmed by more of them
// before the first levels are laid out, whose cost only a large gain repays.
constexpr int ConfirmingProbes = 64;
constexpr double ConfirmedPoorOrder = 50;

// A set of the board's symmetries, a bit each by their place in BoardSymmetries.
using MapSet = std::uint8_t;

// The board's symmetries as maps of the cell bits.
class BitMaps {
 public:
  BitMaps(const BoardPicture& board, const CellNumbers& cells) {
    for (SquareMap map : BoardSymmetries(board)) {
      std::vector<int> to(cells.at.size(), -1);
      for (size_t b = 0; b < cells.at.size(); ++b) {
        if (cells.at[b].row < 0) continue;
        const GridCell cell = MapCell(map, cells.at[b], board.height, board.width);
        to[b] = cells.bit[static_cast<size_t>(cell.row)][static_cast<size_t>(cell.column)];
      }
      maps_.push_back(std::move(to));
    }
  }
  int size() const { return static_cast<int>(maps_.size()); }
  MapSet All() const { return static_cast<MapSet>((1u << maps_.size()) - 1); }
  Mask Apply(int map, Mask mask) const {
    Mask out = 0;
    for (; mask != 0; mask &= mask - 1)
      out |=
          Mask{1} << maps_[static_cast<size_t>(map)][static_cast<size_t>(std::countr_zero(mask))];
    return out;
  }

 private:
  std::vector<std::vector<int>> maps_;
};

// The search lays one piece first, and only on one placement of each orbit
// of the board's symmetries. Where that placement is kept by some of them,
// it lays a second piece on one placement of each orbit of those. A start
// (one or two placements) kept by the group K of maps finds each solution
// once per map of K that keeps it: a solution found stands for |G| / |K|
// solutions, and counts as distinct when it is the least of its images
// under K.
struct Start {
  Opening laid;                              // the pieces laid before the search
  std::vector<std::pair<int, Mask>> pieces;  // their slots and cells
  MapSet keptBy = 0;                         // the maps that keep every one of them
};

struct Starts {
  int firstPiece = -1;
  std::vector<Start> list;
};

struct Representative {
  Mask mask;
  MapSet keptBy;
};

// The placements of piece slot k clear of `taken` that are the least of
// their images under the maps of `group`, each with the maps that keep it.
std::vector<Representative> Representatives(const BitMaps& maps, MapSet group,
                                            const std::vector<std::vector<Mask>>& placements,
                                            Mask taken) {
  std::vector<Representative> least;
  for (const std::vector<Mask>& turned : placements) {
    for (Mask mask : turned) {
      if (mask & taken) continue;
      Representative r{mask, 0};
      bool isLeast = true;
      for (MapSet left = group; left != 0 && isLeast; left &= left - 1) {
        const int g = std::countr_zero(left);
        const Mask image = maps.Apply(g, mask);
        isLeast = image >= mask;
        if (image == mask) r.keptBy |= MapSet{1} << g;
      }
      if (isLeast) least.push_back(r);
    }
  }
  return least;
}

// The slot among `slots` (other than `other`) with the fewest
// representatives under `group`, and those; slot -1 when there is none.
std::pair<int, std::vector<Representative>> FewestRepresentatives(
    const BitMaps& maps, MapSet group, const std::vector<int>& slots,
    const std::vector<std::vector<std::vector<Mask>>>& placements, int other, Mask taken) {
  std::pair<int, std::vector<Representative>> best{-1, {}};
  for (int k : slots) {
    if (k == other) continue;
    std::vector<Representative> least =
        Representatives(maps, group, placements[static_cast<size_t>(k)], taken);
    if (best.first < 0 || least.size() < best.second.size()) best = {k, std::move(least)};
  }
  return best;
}

// The starts with the first piece alone, and with a second piece where the
// first is kept by some maps (none when it never is).
struct StartChoices {
  Starts firstAlone;
  Starts withSecond;
};

StartChoices LayFirst(const BitMaps& maps, const std::vector<int>& slots,
                      const std::vector<std::vector<std::vector<Mask>>>& placements) {
  StartChoices choices;
  auto [first, least] = FewestRepresentatives(maps, maps.All(), slots, placements, -1, 0);
  choices.firstAlone.firstPiece = first;
  choices.withSecond.firstPiece = first;
  bool anyKept = false;
  for (const Representative& r : least) {
    const Start one{{r.mask, std::uint32_t{1} << first}, {{first, r.mask}}, r.keptBy};
    choices.firstAlone.list.push_back(one);
    const auto [second, then] =
        std::popcount(r.keptBy) == 1
            ? std::pair<int, std::vector<Representative>>{-1, {}}
            : FewestRepresentatives(maps, r.keptBy, slots, placements, first, r.mask);
    if (second < 0) choices.withSecond.list.push_back(one);
    anyKept = anyKept || second >= 0;
    for (const Representative& q : then) {
      choices.withSecond.list.push_back(
          {{r.mask | q.mask, one.laid.pieces | std::uint32_t{1} << second},
           {{first, r.mask}, {second, q.mask}},
           q.keptBy});
    }
  }
  if (!anyKept) choices.withSecond = {};
  return choices;
}

class Counter final : public SearchListener {
 public:
  Counter(const BoardPicture& board, const CellNumbers& cells, const BitMaps& maps,
          const Starts& starts, const BoardSolveHooks& hooks)
      : board_(board),
        cells_(cells),
        maps_(maps),
        starts_(starts),
        hooks_(hooks),
        lastProgress_(std::chrono::steady_clock::now()) {}

  void OnSolution(int opening, const LaidPiece* laid, int count) override {
    Mask byPiece[PieceSlots] = {};
    MapSet group = maps_.All();
    if (opening >= 0) {
      const Start& start = starts_.list[static_cast<size_t>(opening)];
      for (const auto& [slot, cells] : start.pieces) byPiece[slot] = cells;
      group = start.keptBy;
    }
    for (int i = 0; i < count; ++i) byPiece[laid[i].piece] = laid[i].cells;
    count_.solutions += static_cast<std::uint64_t>(maps_.size() / std::popcount(group));
    if (!LeastOfItsImages(byPiece, group)) return;
    ++count_.distinct;
    if (hooks_.onSolution) hooks_.onSolution(Picture(byPiece));
  }

  bool KeepGoing(std::uint64_t placements) override {
    count_.placements = placements;
    if (hooks_.stop != nullptr && hooks_.stop->load(std::memory_order_relaxed)) return false;
    const auto now = std::chrono::steady_clock::now();
    if (now - lastProgress_ >= ProgressInterval) {
      lastProgress_ = now;
      if (hooks_.onProgress) hooks_.onProgress(count_);
    }
    return true;
  }

  BoardSolveCount Finish(const SearchOutcome& outcome) {
    count_.placements = outcome.placements;
    count_.stopped = outcome.stopped;
    return count_;
  }

 private:
  static constexpr std::chrono::milliseconds ProgressInterval{250};

  bool LeastOfItsImages(const Mask (&byPiece)[PieceSlots], MapSet group) const {
    for (MapSet left = group; left != 0; left &= left - 1) {
      const int g = std::countr_zero(left);
      for (int k = 0; k < PieceSlots; ++k) {
        const Mask image = maps_.Apply(g, byPiece[k]);
        if (image != byPiece[k]) {
          if (image < byPiece[k]) return false;
          break;
        }
      }
    }
    return true;
  }

  std::vector<std::string> Picture(const Mask (&byPiece)[PieceSlots]) const {
    std::vector<std::string> rows = board_.rows;
    for (int k = 0; k < PieceSlots; ++k) {
      for (Mask m = byPiece[k]; m != 0; m &= m - 1) {
        const GridCell cell = cells_.at[static_cast<size_t>(std::countr_zero(m))];
        rows[static_cast<size_t>(cell.row)][static_cast<size_t>(cell.column)] =
            PentominoLetters[static_cast<size_t>(k)];
      }
    }
    return rows;
  }

  const BoardPicture& board_;
  const CellNumbers& cells_;
  const BitMaps& maps_;
  const Starts& starts_;
  const BoardSolveHooks& hooks_;
  BoardSolveCount count_;
  std::chrono::steady_clock::time_point lastProgress_;
};

// Runs `search` with a counter of its solutions.
template <typename Run>
BoardSolveCount CountWith(const BoardPicture& board, const CellNumbers& cells, const BitMaps& maps,
                          const Starts& starts, const BoardSolveHooks& hooks, Run&& search) {
  Counter counter(board, cells, maps, starts, hooks);
  if (hooks.stop != nullptr && hooks.stop->load()) return counter.Finish({.stopped = true});
  return counter.Finish(search(counter));
}

struct TableParts {
  const BitLayout& layout;
  const std::vector<std::vector<std::vector<Mask>>>& placements;
  MapSet all;
};

// Where the constrained search's estimate from the same starts is far
// below `least`, the starts taken ConstrainedLevels levels further by it,
// with the lowest cell's table for them, when their estimate is at most
// half of `least`.
std::optional<std::pair<Starts, SearchTable>> ConstrainedFirstLevels(ConstrainedSearch& constrained,
                                                                     const Starts& starts,
                                                                     std::uint32_t toLay,
                                                                     const TableParts& parts,
                                                                     double least) {
  std::vector<Opening> openings;
  for (const Start& start : starts.list) openings.push_back(start.laid);
  if (constrained.Estimate(openings, toLay, ConstrainedProbes, least / PoorOrder) * PoorOrder >
      least)
    return std::nullopt;
  if (constrained.Estimate(openings, toLay, ConfirmingProbes, least / ConfirmedPoorOrder) *
          ConfirmedPoorOrder >
      least)
    return std::nullopt;
  Starts deeper;
  deeper.firstPiece = starts.firstPiece;
  std::vector<Opening> deeperOpenings;
  for (ConstrainedSearch::Expanded& expanded :
       constrained.Expand(openings, toLay, ConstrainedLevels)) {
    Start start{expanded.laid, {}, parts.all};
    if (expanded.from >= 0) {
      start.pieces = starts.list[static_cast<size_t>(expanded.from)].pieces;
      start.keptBy = starts.list[static_cast<size_t>(expanded.from)].keptBy;
    }
    for (const LaidPiece& laid : expanded.pieces) start.pieces.emplace_back(laid.piece, laid.cells);
    deeper.list.push_back(std::move(start));
    deeperOpenings.push_back(expanded.laid);
  }
  SearchTable table =
      MakeSearchTable(parts.layout, parts.placements, starts.firstPiece, deeperOpenings);
  if (EstimatePlacements(table, EstimateProbes, least / 2) > least / 2) return std::nullopt;
  return std::pair{std::move(deeper), std::move(table)};
}

}  // namespace

BoardSolveCount SolveBoard(const BoardPicture& board, const BoardSolveHooks& hooks) {
  if (!IsWellFormed(board)) return {};
  const std::optional<CellNumbers> numbered = NumberCells(board);
  if (!numbered) return {};
  const CellNumbers& cells = *numbered;
  const std::vector<int> slots = SlotsToLay(board);
  const int cellCount = static_cast<int>(cells.at.size()) - std::popcount(cells.notToCover);
  if (cellCount != PentominoSize * static_cast<int>(slots.size())) return {};

  std::vector<std::vector<std::vector<Mask>>> placements(PieceSlots);
  for (int k : slots) placements[static_cast<size_t>(k)] = Placements(board, cells, k);
  const BitMaps maps(board, cells);
  const BitLayout layout = LayoutOf(cells);
  std::uint32_t toLay = 0;
  for (int k : slots) toLay |= std::uint32_t{1} << k;
  ConstrainedSearch constrained(CoveredBeforeSearch(layout), placements);
  if (constrained.LiveAtStart(toLay) <= FewPlacements &&
      constrained.Estimate({}, toLay, ConstrainedProbes, SmallSearch) < SmallSearch) {
    return CountWith(board, cells, maps, {}, hooks,
                     [&](Counter& counter) { return constrained.Run({}, toLay, counter); });
  }
  // Laying pieces first pays on most boards (the X splits a rectangle and
  // takes a share of the symmetries), not on all: of the plain search, the
  // first piece alone and with a second one where the first is kept by
  // some maps, the start that the estimate finds cheapest wins.
  Starts starts;
  SearchTable table = MakeSearchTable(layout, placements, -1, {});
  double least = EstimatePlacements(table, EstimateProbes);
  StartChoices choices = LayFirst(maps, slots, placements);
  if (choices.firstAlone.firstPiece >= 0 && choices.firstAlone.list.empty())
    return {};  // a piece that fits nowhere
  for (Starts* laid : {&choices.firstAlone, &choices.withSecond}) {
    if (least < CheapSearch) break;
    Starts& candidate = *laid;
    if (candidate.firstPiece < 0) continue;
    std::vector<Opening> openings;
    for (const Start& start : candidate.list) openings.push_back(start.laid);
    SearchTable laying = MakeSearchTable(layout, placements, candidate.firstPiece, openings);
    const double estimate = EstimatePlacements(laying, EstimateProbes, least);
    if (estimate < least) {
      least = estimate;
      table = std::move(laying);
      starts = std::move(candidate);
    }
  }
  if (least >= LargeSearch) {
    std::optional<std::pair<Starts, SearchTable>> better =
        ConstrainedFirstLevels(constrained, starts, toLay, {layout, placements, maps.All()}, least);
    if (better) {
      starts = std::move(better->first);
      table = std::move(better->second);
    }
  }
  return CountWith(board, cells, maps, starts, hooks,
                   [&](Counter& counter) { return RunBoardSearch(table, counter); });
}

}  // namespace lumora
