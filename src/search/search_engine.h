// The search engine behind SearchLevel, SearchLevelMirror and
// SearchLevelTwins: one walk of the tree, with a policy for each of the
// three searches (search_variants.h). It keeps the board as row words
// (search_tables.h) and walks exactly the tree of the step-by-step search:
// the same target cells, the same pieces and orientations in the same
// order, the same dead-region test, the same counters. It reports every
// step to its view (search_view.h), which draws, runs the controls, reports
// solutions and keeps BoardGrid for whatever looks at it, and from which
// it learns the modes.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "model/program.h"
#include "search/search_tables.h"
#include "search/search_variants.h"
#include "search/search_view.h"

namespace lumora::engine {

// Both words of a two-word set as one number (a compiler extension, hence
// the marker that keeps -Wpedantic quiet).
__extension__ typedef unsigned __int128 TwoWords;

// The lowest orientation of the set, taken out of it; -1 when it is empty.
template <int N>
inline int TakeLowest(Mask<N>& m) {
  if constexpr (N == 2) {
    // Which word holds it is as good as random: no branch on it.
    const uint64_t lo = m.w[0];
    const uint64_t hi = m.w[1];
    if ((lo | hi) == 0) return -1;
    int b = std::countr_zero(lo);
    b += lo == 0 ? std::countr_zero(hi) : 0;
    const TwoWords both = (static_cast<TwoWords>(hi) << 64 | lo);
    const TwoWords rest = both & (both - 1);
    m.w[0] = static_cast<uint64_t>(rest);
    m.w[1] = static_cast<uint64_t>(rest >> 64);
    return b;
  } else {
    for (int i = 0; i < N; ++i) {
      if (m.w[i] != 0) {
        const int b = std::countr_zero(m.w[i]);
        m.w[i] &= m.w[i] - 1;
        return 64 * i + b;
      }
    }
    return -1;
  }
}

// Policy: LevelSearch, MirrorSearch or TwinsSearch.
template <class Policy>
class Engine final {
  static constexpr int N = Policy::Words;

  // What one level of the search keeps while the levels above it run.
  struct Frame {
    Mask<N> avail;               // the orientations of the pieces off the board
    Mask<N> rest;                // the candidates not tried yet
    const Plan* plan = nullptr;  // the piece this level has on the board
    uint32_t off = 0;            // the pieces off the board, bit p for piece p
    int row = 0;                 // the target cell (where the scan starts on entry)
    int col = 0;
    int target = 0;
    int deadRegionFrom = 0;  // a last square beyond this offset reaches into the bottom row
    bool placed = false;
    bool holeWalled = false;
    // The fast mode's look ahead takes this level's placements (set by the
    // view with the modes).
    bool lookAhead = false;
    // This level's PlacementsAtLevel, and the level above's LevelCell.
    int32_t* placements = nullptr;
    int16_t* upCell = nullptr;
  };

  // What the candidates at a target cell read: the target row's word,
  // t_.leftOf from the target column, and the bits of a row pair from the
  // target cell on.
  struct Aim {
    const uint32_t* rows = nullptr;
    const uint32_t* leftOf = nullptr;
    uint64_t fromTarget = 0;
  };

 public:
  Engine(Program& g, const Tables<N>& t) : g_(g), t_(t), view_(g, frames_) {
    width_ = g.board.BoardWidth;
    lastCell_ = g.board.LastCell;
    bottomRowCell_ = g.board.BottomRowCell;
    pieceCount_ = g.board.PieceCount;
    // The target cell lies at most here.
    limit_ = lastCell_ - width_ - Policy::CellsLeftInBottomRow;
    limitRow_ = limit_ < 0 ? -1 : limit_ / width_;
    limitCol_ = limit_ - limitRow_ * width_;
    for (int at = 0; at < 64; ++at) cellOfBit_[at] = (at >> 5) * width_ + (at & 31) - RowPad;
    for (int level = 0; level <= MaxLevel; ++level) {
      // (The levels at and beyond the end of the counters keep none: the
      // view stops the search on entry there.)
      if (level < static_cast<int>(g.search.PlacementsAtLevel.size()))
        frames_[level].placements = &g.search.PlacementsAtLevel[level];
      if (level + 1 < static_cast<int>(g.board.LevelCell.size()))
        frames_[level].upCell = &g.board.LevelCell[level + 1];
    }
    rows_.fill(~0u);
    for (int r = 0; r * width_ <= lastCell_ && r < MaxGridRows; ++r) {
      uint32_t word = ~0u;
      for (int q = 0; q < width_; ++q) {
        if (g.board.BoardGrid[r * width_ + q] == EmptyCell) word &= ~(1u << (q + RowPad));
      }
      rows_[r] = word;
    }
  }

  // The search from level `start` with the pieces on the board now.
  void Run(int start) {
    const typename SearchView<Policy, Frame>::Attached attached(view_);
    Search(start);
  }

 private:
  // Where the walk of the tree stands: the level, its frame, its target
  // cell, the candidates it has not tried yet and what they read. It holds
  // the program too, so that the loop keeps it in a register rather than
  // reading it from the engine (whose view the screen holds) each time.
  struct Walk {
    Program& g;
    int level = 0;
    Frame* f = nullptr;
    int row = 0;
    int col = 0;
    int target = 0;
    Mask<N> rest{};
    Aim aim{};
  };

  // The tree is walked without recursion. The outer loop enters a level;
  // the inner one tries the level's candidates in order, pushes a level
  // where one goes on the board (the fast mode's look ahead enters it at
  // once) and pops one when a level has tried all its candidates.
  void Search(int start) {
    if (start < 1 || start >= MaxLevel) return;
    Walk w{g_};
    w.level = start;
    w.f = &frames_[start];
    Frame& first = *w.f;
    first.avail = Mask<N>{};
    first.off = 0;
    for (int p = 1; p < PieceCapacity; ++p) {
      if (w.g.board.PieceState[p][Orientation] != 0) continue;
      first.off |= 1u << p;
      if (p <= pieceCount_) first.avail = first.avail | t_.pieceMask[p];
    }
    // Every cell before a level's target cell is filled, so above the
    // first level a scan from cell 1 finds the same cell as the scan from
    // the level below's target cell.
    int from = Policy::ScansFromCellOne ? 1 : w.g.board.LevelCell[start - 1];
    if (from < 0) from = 0;
    // A scan that starts beyond the last target cell finds none.
    if (from > limit_) from = limitRow_ < 0 ? 0 : limitRow_ * width_ + width_ - 1;
    w.row = from / width_;
    w.col = from % width_;
    view_.Start(start);
    for (;;) {
      if (!Enter(w)) {
        if (w.level == start) return;
        Pop(w, false);
      }
      for (;;) {
        const int b = TakeLowest(w.rest);
        if (b < 0) {
          view_.Progress(Step::Exhausted, w.level);
          const bool placed = w.f->placed;
          if (w.level == start) return;
          Pop(w, placed);
          continue;
        }
        const Plan& plan = t_.plans[b];
        if constexpr (Policy::DeadRegion) {
          if (plan.lastSquare > w.f->deadRegionFrom &&
              !DeadRegionPasses(plan, w.aim.rows, w.aim.leftOf)) {
            // The piece was put and taken off again: its anchor stays.
            w.g.board.PieceState[plan.piece][Anchor] = static_cast<int16_t>(w.target);
            continue;
          }
        }
        view_.Progress(Step::Trying, w.level, plan.piece);
        if constexpr (Policy::LooksAhead) {
          if (w.f->lookAhead && PushAhead(w, plan)) continue;
        }
        Push(w, plan);
        break;
      }
    }
  }

  // Entry to the level just pushed (or the first): the view's work on
  // entry, then the target cell and its candidates. False when the level
  // places nothing: the view stopped it, or no target cell is left.
  bool Enter(Walk& w) {
    const int level = w.level;
    if (!view_.Progress(Step::Entered, level)) return false;
    if (!FindTarget(w.row, w.col)) {
      view_.Progress(Step::NoTarget, level);
      return false;
    }
    w.target = w.row * width_ + w.col;
    w.g.board.LevelCell[level] = static_cast<int16_t>(w.target);
    w.rest = Fitting(w.f->avail, w.f->off, w.row, w.col);
    Begin(w);
    return true;
  }

  // The level's target cell is found and its candidates are in w.rest.
  void Begin(Walk& w) {
    Frame& f = *w.f;
    view_.Changing(w.level);
    view_.Progress(Step::Begun, w.level);
    f.row = w.row;
    f.col = w.col;
    f.target = w.target;
    if constexpr (Policy::DeadRegion) f.deadRegionFrom = bottomRowCell_ - w.target;
    f.placed = false;
    if constexpr (Policy::DeadRegion || Policy::LooksAhead) w.aim = AimAt(w.row, w.col);
  }

  // Puts the piece on the board at the level's target cell, counts it, and
  // goes up to the next level.
  void Push(Walk& w, const Plan& plan) {
    Put(w.level, plan, *w.f, w.row, w.col, w.target);
    ++w.g.search.PlacementsAtLevel[w.level];
    w.f->placed = true;
    view_.Progress(Step::Placed, w.level);
    Climb(w, plan);
  }

  // Goes up one level, the piece of this one on the board.
  void Climb(Walk& w, const Plan& plan) {
    Frame& f = *w.f;
    f.rest = w.rest;
    Frame& up = *(w.f + 1);
    up.avail = f.avail & ~t_.pieceMask[plan.piece];
    up.off = f.off & ~(1u << plan.piece);
    w.f = &up;
    ++w.level;
  }

  // The fast mode's look ahead: nothing looks at the board until the level
  // above has found its target cell and the pieces that fit there, and most
  // often none does. The piece goes onto copies of the rows it covers
  // first, and onto the board only when the search goes up. False when the
  // piece fills the target row and the one below from the target cell on:
  // the caller pushes it the plain way.
  bool PushAhead(Walk& w, const Plan& plan) {
    Frame& f = *w.f;
    const Aim& aim = w.aim;
    const uint64_t rows01 = LoadPair(aim.rows) | plan.rowPairs[0] << w.col;
    const uint64_t rows23 = LoadPair(aim.rows + 2) | plan.rowPairs[1] << w.col;
    const uint64_t rows45 = LoadPair(aim.rows + 4) | plan.rowPairs[2] << w.col;
    const uint64_t empty = ~rows01 & aim.fromTarget;
    if (empty == 0) return false;
    w.g.board.PieceState[plan.piece][Anchor] = static_cast<int16_t>(w.target);
    ++*f.placements;
    f.placed = true;
    const int at = std::countr_zero(empty);
    const int upTarget = w.target - w.col + cellOfBit_[at];
    if (upTarget > limit_) {
      // The level above finds no target cell.
      ++w.g.search.AttemptCount;
      return true;
    }
    *f.upCell = static_cast<int16_t>(upTarget);
    // The five rows from the level above's target row, each shifted so that
    // its window lies in the lowest eight bits: every pair of rows from this
    // level's target row, shifted by the window's offset in the pair (below
    // 64; the window then lies in the second row of the pair when the
    // target row is full).
    const int shift = at - RowPad;
    const uint64_t rows12 = rows01 >> 32 | rows23 << 32;
    const uint64_t rows34 = rows23 >> 32 | rows45 << 32;
    const std::array<uint64_t, WindowRows> window{rows01 >> shift, rows12 >> shift, rows23 >> shift,
                                                  rows34 >> shift, rows45 >> shift};
    Mask<N> upRest = f.avail & ~t_.pieceMask[plan.piece];
#pragma GCC unroll 8
    for (int i = 0; i < WindowRows; ++i) upRest = upRest & t_.fit[i][window[i] & 0xFF];
    upRest = Policy::Tried(upRest, t_, f.off & ~(1u << plan.piece));
    if (upRest.None()) {
      // Nothing fits there: the level above places nothing.
      ++w.g.search.AttemptCount;
      return true;
    }
    Put(w.level, plan, f, w.row, w.col, w.target);
    Climb(w, plan);
    MoveToBit(at, w.row, w.col);
    w.target = upTarget;
    w.rest = upRest;
    Begin(w);
    return true;
  }

  // Goes back down to the level below, which takes its piece off again and
  // counts an attempt when the level left placed nothing (`deeper` false):
  // a dead end or a completed board.
  void Pop(Walk& w, bool deeper) {
    --w.level;
    --w.f;
    const Frame& f = *w.f;
    w.row = f.row;
    w.col = f.col;
    w.target = f.target;
    w.rest = f.rest;
    if constexpr (Policy::DeadRegion || Policy::LooksAhead) w.aim = AimAt(w.row, w.col);
    view_.Progress(Step::Returned, w.level);
    Lift(w.level, *f.plan, w.row, w.col, w.target);
    w.g.search.AttemptCount += deeper ? 0 : 1;
  }

  // The first empty cell from (row, col) on, up to the limit.
  // (row is at most limitRow_.)
  bool FindTarget(int& row, int& col) const {
    // Two rows at a time: the target cell nearly always lies in the row of
    // the scan's start or in the one below it.
    uint64_t empty = ~RowPair(row) & FromColumn(col);
    while (empty == 0) {
      row += 2;
      if (row > limitRow_) return false;
      empty = ~RowPair(row);
    }
    MoveToBit(std::countr_zero(empty), row, col);
    return row < limitRow_ || (row == limitRow_ && col <= limitCol_);
  }

  // What the candidates at the target cell (row, col) read.
  Aim AimAt(int row, int col) const {
    return Aim{rows_.data() + row, t_.leftOf.data() + col, FromColumn(col)};
  }

  // The bits of a row pair (RowPair) from column `col` of its first row on.
  static uint64_t FromColumn(int col) { return ~uint64_t{0} << (col + RowPad); }

  // Moves (row, col) to bit `at` of the row pair from `row`.
  static void MoveToBit(int at, int& row, int& col) {
    row += at >> 5;
    col = (at & 31) - RowPad;
  }

  // Two row words from r (the second in the upper half).
  static uint64_t LoadPair(const uint32_t* r) {
    uint64_t pair;
    std::memcpy(&pair, r, sizeof pair);
    return pair;
  }

  // The row words of `row` and the row below it.
  uint64_t RowPair(int row) const { return LoadPair(rows_.data() + row); }

  // The orientations that fit at the target cell, of the pieces off the
  // board, as the variant tries them.
  Mask<N> Fitting(const Mask<N>& avail, uint32_t off, int row, int col) const {
    const uint32_t* r = rows_.data() + row;
    Mask<N> fit = avail;
#pragma GCC unroll 8
    for (int i = 0; i < 3; ++i) fit = fit & t_.fit[i][(r[i] >> col) & 0xFF];
    // Most target cells are settled by their first three rows.
    if (fit.None()) return fit;
#pragma GCC unroll 8
    for (int i = 3; i < WindowRows; ++i) fit = fit & t_.fit[i][(r[i] >> col) & 0xFF];
    return Policy::Tried(fit, t_, off);
  }

  // The dead-region test for a pentomino reaching into the bottom row: the
  // empty cells left of the first square of each run of the piece's
  // squares, counted after the piece is put, must make a multiple of five.
  // r: the target row's word; leftOf: t_.leftOf from the target column.
  static bool DeadRegionPasses(const Plan& plan, const uint32_t* r, const uint32_t* leftOf) {
    // (The count is never below the bias: the piece's own squares are
    // among the cells counted.)
    auto n = static_cast<unsigned>(-plan.scanBias);
#pragma GCC unroll 8
    for (int s = 0; s < MaxScans; ++s)
      n += std::popcount(~r[plan.scanRow[s]] & leftOf[plan.scanShift[s]]);
    return n % 5 == 0;
  }

  // Flips the bits of two row words (the first in the lower half of bits).
  static void XorPair(uint32_t* r, uint64_t bits) {
    const uint64_t pair = LoadPair(r) ^ bits;
    std::memcpy(r, &pair, sizeof pair);
  }

  // Puts the piece on the row words and its anchor into PieceState; the
  // view writes BoardGrid when something looks at it.
  void Put(int level, const Plan& plan, Frame& f, int row, int col, int target) {
    uint32_t* r = rows_.data() + row;
    // A row word holds no bit beyond bit 31 - WindowColumns + the column,
    // so the shifted pairs keep their rows apart.
    XorPair(r, plan.rowPairs[0] << col);
    XorPair(r + 2, plan.rowPairs[1] << col);
    XorPair(r + 4, plan.rowPairs[2] << col);
    g_.board.PieceState[plan.piece][Anchor] = static_cast<int16_t>(target);
    view_.Changing(level);
    f.plan = &plan;
    if constexpr (Policy::EnclosedCells) {
      // The A's enclosed cell is walled while it lies on the board.
      f.holeWalled = false;
      if (plan.holeWalled) {
        const int hole = target + plan.holeOffset;
        const uint32_t bit = 1u << (col + plan.holeCol + RowPad);
        uint32_t& word = r[plan.holeRow];
        if (hole > 0 && hole <= lastCell_ && (word & bit) == 0) {
          word |= bit;
          f.holeWalled = true;
        }
      }
    }
  }

  void Lift(int level, const Plan& plan, int row, int col, int target) {
    uint32_t* r = rows_.data() + row;
    // The squares were empty before the piece was put.
    XorPair(r, plan.rowPairs[0] << col);
    XorPair(r + 2, plan.rowPairs[1] << col);
    XorPair(r + 4, plan.rowPairs[2] << col);
    view_.Lifted(level, plan, target);
    if constexpr (Policy::EnclosedCells) {
      // Taking the A off clears its enclosed cell as well.
      if (plan.hasHole) {
        view_.Freed(target + plan.holeOffset);
        r[plan.holeRow] &= ~(1u << (col + plan.holeCol + RowPad));
      }
    }
  }

  Program& g_;
  const Tables<N>& t_;
  int width_ = 0;
  int lastCell_ = 0;
  int bottomRowCell_ = 0;
  int pieceCount_ = 0;
  int limit_ = 0;
  int limitRow_ = 0;
  int limitCol_ = 0;
  // The cell of a bit of two row words (the second in the upper half),
  // counted from the first row's cell in column 0.
  std::array<int, 64> cellOfBit_{};
  std::array<uint32_t, MaxGridRows> rows_{};
  std::array<Frame, MaxLevel + 1> frames_{};
  SearchView<Policy, Frame> view_;
};

}  // namespace lumora::engine
