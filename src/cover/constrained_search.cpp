/*
 * Counts exact covers of a board by pentomino placements, branching where the board is most
 * constrained: the free cell with the fewest live placements, or a piece with fewer placements
 * than that cell. Each depth owns a Level, which holds the placements still live there, per-cell
 * coverage counts that saturate at five, and per-piece counts. Fill builds each Level from the
 * previous depth's list, so deeper levels never disturb shallower ones. Walk counts solutions for
 * Count and Run, ExpandFrom lists positions a few levels down, and Estimate follows random paths
 * to estimate the search's size.
 */
#include "cover/constrained_search.h"

#include <algorithm>
#include <bit>

namespace lumora {

namespace {

constexpr CellMask Full = ~CellMask{0};
constexpr int MaxCellBits = 64;

}  // namespace

ConstrainedSearch::ConstrainedSearch(
    CellMask start, const std::vector<std::vector<std::vector<CellMask>>>& placements)
    : start_(start) {
  // all_ holds every placement flat and grouped by slot, so firstOf_[k] up to firstOf_[k+1] spans
  // slot k's placements. Slots past the given ones get empty spans.
  for (size_t k = 0; k < placements.size(); ++k) {
    firstOf_[k] = static_cast<int>(all_.size());
    for (const std::vector<CellMask>& turned : placements[k]) {
      for (CellMask cells : turned) all_.push_back({cells, static_cast<std::uint32_t>(k)});
    }
  }
  for (size_t k = placements.size(); k < firstOf_.size(); ++k)
    firstOf_[k] = static_cast<int>(all_.size());
  // There is one buffer per depth, each as large as all_, since a level holds a subset of it.
  // PieceSlots + 1 covers every depth from none laid to all laid. The levels keep raw pointers
  // into these buffers, so the buffers must not be resized afterwards.
  buffers_.assign(PieceSlots + 1, std::vector<Placement>(all_.size()));
  levels_.resize(buffers_.size());
  for (size_t d = 0; d < buffers_.size(); ++d) levels_[d].live = buffers_[d].data();
}

// Level `depth` takes the placements among `from` clear of `cells` and not
// of `pieces`, counted by cell and by piece as they go.
void ConstrainedSearch::Fill(int depth, const Placement* from, int count, CellMask cells,
                             std::uint32_t pieces) {
  Level& level = levels_[static_cast<size_t>(depth)];
  Clear(level);
  Append(level, from, count, cells, pieces);
}

// The first level: only the placements of the pieces left are looked at.
void ConstrainedSearch::FillFirst(State state) {
  Level& level = levels_[0];
  Clear(level);
  // Walking only the spans of the pieces left skips the pieces already in place, so no piece
  // filter is needed here.
  for (std::uint32_t left = state.left; left != 0; left &= left - 1) {
    const int k = std::countr_zero(left);
    Append(level, all_.data() + firstOf_[static_cast<size_t>(k)],
           firstOf_[static_cast<size_t>(k) + 1] - firstOf_[static_cast<size_t>(k)], state.covered,
           0);
  }
}

void ConstrainedSearch::Clear(Level& level) {
  level.count = 0;
  std::fill(std::begin(level.atLeast), std::end(level.atLeast), 0);
  std::fill(std::begin(level.ofPiece), std::end(level.ofPiece), 0);
}

void ConstrainedSearch::Append(Level& level, const Placement* from, int count, CellMask cells,
                               std::uint32_t pieces) {
  Placement* out = level.live + level.count;
  // The counts stay in locals during the loop. atLeast[i] holds the cells covered by at least i +
  // 1 of the level's placements.
  CellMask a0 = level.atLeast[0], a1 = level.atLeast[1], a2 = level.atLeast[2],
           a3 = level.atLeast[3], a4 = level.atLeast[4];
  for (int i = 0; i < count; ++i) {
    const Placement p = from[i];
    if ((p.cells & cells) != 0 || ((pieces >> p.piece) & 1) != 0) continue;
    *out++ = p;
    ++level.ofPiece[p.piece];
    // The updates run top down, so each uses the set as it was before this placement: a cell met a
    // second time moves from a0 into a1. A cell met five or more times stays in a4.
    a4 |= a3 & p.cells;
    a3 |= a2 & p.cells;
    a2 |= a1 & p.cells;
    a1 |= a0 & p.cells;
    a0 |= p.cells;
  }
  level.count = static_cast<int>(out - level.live);
  level.atLeast[0] = a0;
  level.atLeast[1] = a1;
  level.atLeast[2] = a2;
  level.atLeast[3] = a3;
  level.atLeast[4] = a4;
}

// A cell to cover that no placement covers, or a piece to lay that fits
// nowhere.
bool ConstrainedSearch::Dead(int depth, State state) const {
  const Level& level = levels_[static_cast<size_t>(depth)];
  // Covered bits include the start's cells, those outside and beyond the board, so only cells to
  // cover can be free here.
  if ((~state.covered & ~level.atLeast[0]) != 0) return true;
  for (std::uint32_t left = state.left; left != 0; left &= left - 1) {
    if (level.ofPiece[std::countr_zero(left)] == 0) return true;
  }
  return false;
}

ConstrainedSearch::Branch ConstrainedSearch::Choose(int depth, State state) const {
  const Level& level = levels_[static_cast<size_t>(depth)];
  const CellMask free = ~state.covered;
  Branch branch;
  // The first i with a free cell outside atLeast[i] finds the cells covered by exactly i
  // placements, since Dead ruled out zero. For example, i = 2 picks the lowest cell with exactly
  // two placements when no cell has just one.
  for (int i = 1; i < static_cast<int>(std::size(level.atLeast)) && branch.cell == 0; ++i) {
    const CellMask exactly = free & ~level.atLeast[i];
    if (exactly != 0) branch = {exactly & -exactly, 0, i};
  }
  if (branch.cell == 0) {
    // Every cell has many placements: count them all.
    int count[MaxCellBits] = {};
    for (int i = 0; i < level.count; ++i) {
      for (CellMask m = level.live[i].cells; m != 0; m &= m - 1) ++count[std::countr_zero(m)];
    }
    branch.count = level.count + 1;
    for (CellMask m = free; m != 0; m &= m - 1) {
      const int b = std::countr_zero(m);
      if (count[b] < branch.count) branch = {CellMask{1} << b, 0, count[b]};
    }
  }
  // A piece with fewer placements than the chosen cell wins: every solution must lay that piece,
  // so branching on it is as complete and narrower.
  for (std::uint32_t left = state.left; left != 0; left &= left - 1) {
    const int k = std::countr_zero(left);
    if (level.ofPiece[k] < branch.count)
      branch = {0, static_cast<std::uint32_t>(k), level.ofPiece[k]};
  }
  return branch;
}

void ConstrainedSearch::Solved(int depth) {
  ++solutions_;
  if (listener_ != nullptr) listener_->OnSolution(opening_, laid_, depth);
  // A limit of 0 never stops the search.
  if (limit_ != 0 && solutions_ >= limit_) stopped_ = true;
}

void ConstrainedSearch::Walk(int depth, State state) {
  // Full means every bit, the start's included, is covered. Depth is then the number of pieces
  // laid.
  if (state.covered == Full) {
    Solved(depth);
    return;
  }
  if (Dead(depth, state)) return;
  const Branch branch = Choose(depth, state);
  const Level& level = levels_[static_cast<size_t>(depth)];
  for (int i = 0; i < level.count && !stopped_; ++i) {
    const Placement p = level.live[i];
    if (!Counts(p, branch)) continue;
    ++placements_;
    // PollStride is a power of two, so the mask test polls the listener once every PollStride
    // placements.
    if (listener_ != nullptr && (placements_ & (SearchListener::PollStride - 1)) == 0 &&
        !listener_->KeepGoing(placements_)) {
      stopped_ = true;
      return;
    }
    laid_[depth] = {p.cells, static_cast<int>(p.piece)};
    const std::uint32_t bit = std::uint32_t{1} << p.piece;
    // This level's list already excludes earlier pieces, so the next level only drops placements
    // that overlap p or belong to p's piece.
    Fill(depth + 1, level.live, level.count, p.cells, bit);
    Walk(depth + 1, {state.covered | p.cells, state.left & ~bit});
  }
}

void ConstrainedSearch::RunFrom(State state) {
  FillFirst(state);
  Walk(0, state);
}

std::uint64_t ConstrainedSearch::Count(CellMask covered, std::uint32_t piecesLeft,
                                       std::uint64_t limit) {
  listener_ = nullptr;
  opening_ = -1;
  limit_ = limit;
  solutions_ = 0;
  placements_ = 0;
  stopped_ = false;
  RunFrom({start_ | covered, piecesLeft});
  return solutions_;
}

SearchOutcome ConstrainedSearch::Run(const std::vector<Opening>& openings, std::uint32_t pieces,
                                     SearchListener& listener) {
  listener_ = &listener;
  limit_ = 0;
  solutions_ = 0;
  placements_ = 0;
  stopped_ = false;
  opening_ = -1;
  // With no openings, there is one search from the empty board, reported as opening -1.
  if (openings.empty()) RunFrom({start_, pieces});
  for (size_t i = 0; i < openings.size() && !stopped_; ++i) {
    opening_ = static_cast<int>(i);
    // An opening's pieces count as placements of the run.
    placements_ += static_cast<std::uint64_t>(std::popcount(openings[i].pieces));
    RunFrom({start_ | openings[i].cells, pieces & ~openings[i].pieces});
  }
  listener_ = nullptr;
  return {placements_, stopped_};
}

void ConstrainedSearch::ExpandFrom(int depth, State state, int levels, std::vector<Expanded>& out) {
  // Positions at the depth limit, or full, are recorded with every cell and piece laid (the
  // opening's included), the opening they grew from, and the pieces this expansion laid. Dead
  // positions are dropped.
  if (state.covered == Full || depth == levels) {
    out.push_back(
        {{state.covered & ~start_, toLay_ & ~state.left}, opening_, {laid_, laid_ + depth}});
    return;
  }
  if (Dead(depth, state)) return;
  const Branch branch = Choose(depth, state);
  const Level& level = levels_[static_cast<size_t>(depth)];
  for (int i = 0; i < level.count; ++i) {
    const Placement p = level.live[i];
    if (!Counts(p, branch)) continue;
    ++placements_;
    laid_[depth] = {p.cells, static_cast<int>(p.piece)};
    const std::uint32_t bit = std::uint32_t{1} << p.piece;
    Fill(depth + 1, level.live, level.count, p.cells, bit);
    ExpandFrom(depth + 1, {state.covered | p.cells, state.left & ~bit}, levels, out);
  }
}

std::vector<ConstrainedSearch::Expanded> ConstrainedSearch::Expand(
    const std::vector<Opening>& openings, std::uint32_t pieces, int levels) {
  std::vector<Expanded> out;
  toLay_ = pieces;
  placements_ = 0;
  opening_ = -1;
  if (openings.empty()) {
    FillFirst({start_, pieces});
    ExpandFrom(0, {start_, pieces}, levels, out);
  }
  for (size_t i = 0; i < openings.size(); ++i) {
    opening_ = static_cast<int>(i);
    const State state{start_ | openings[i].cells, pieces & ~openings[i].pieces};
    FillFirst(state);
    ExpandFrom(0, state, levels, out);
  }
  return out;
}

int ConstrainedSearch::LiveAtStart(std::uint32_t pieces) {
  FillFirst({start_, pieces});
  return levels_[0].count;
}

double ConstrainedSearch::Estimate(const std::vector<Opening>& openings, std::uint32_t pieces,
                                   int probes, double ceiling) {
  // A fixed seed makes every call with the same arguments follow the same paths.
  std::uint64_t random = EstimateSeed;
  double total = 0;
  for (int probe = 0; probe < probes; ++probe) {
    State state{start_, pieces};
    // Each level multiplies the path's weight by the branch count and adds it to total. For
    // example, branch counts 3 then 2 add 3 and then 6, so that path stands for nine placements.
    double weight = 1;
    if (!openings.empty()) {
      weight = static_cast<double>(openings.size());
      total += weight;
      const Opening& opening = openings[NextRandom(random) % openings.size()];
      state = {start_ | opening.cells, pieces & ~opening.pieces};
    }
    // The empty board's level is the same for every probe.
    if (!openings.empty() || probe == 0) FillFirst(state);
    for (int depth = 0; state.covered != Full && !Dead(depth, state); ++depth) {
      const Branch branch = Choose(depth, state);
      const Level& level = levels_[static_cast<size_t>(depth)];
      weight *= branch.count;
      total += weight;
      // This takes the skip-th placement that Counts accepts, a random one of the branch's
      // placements.
      auto skip = NextRandom(random) % static_cast<std::uint64_t>(branch.count);
      int i = 0;
      for (;; ++i) {
        if (Counts(level.live[i], branch) && skip-- == 0) break;
      }
      const Placement p = level.live[i];
      const std::uint32_t bit = std::uint32_t{1} << p.piece;
      Fill(depth + 1, level.live, level.count, p.cells, bit);
      state = {state.covered | p.cells, state.left & ~bit};
    }
    // Total only grows, so once it passes ceiling * probes, the mean over all probes exceeds
    // ceiling whatever later paths would add. The early return is therefore above ceiling too.
    if (total > ceiling * probes) break;
  }
  return total / probes;
}

}  // namespace lumora
