// The search engine behind SearchLevel, SearchLevelMirror and
// SearchLevelTwins. It keeps the board as row words (search_tables.h) next
// to BoardGrid and walks exactly the tree of the step-by-step search: the
// same target cells, the same pieces and orientations in the same order,
// the same dead-region test, the same counters, and the drawing and the
// controls at the same points. PieceState follows every placement;
// BoardGrid is brought up to date whenever the board is drawn, shown to the
// controls or stored, so that they see it as it is.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "model/program.h"
#include "model/render.h"
#include "solver/search.h"
#include "solver/search_tables.h"

namespace lumora::engine {

inline constexpr int16_t Interrupted = 100;
// SearchControls runs on entry to this level (a fixed number, whatever the
// piece count), and on entry to every level in the slow mode.
inline constexpr int ControlLevel = 12;
inline constexpr int16_t SlowMode = 10;

// What the search does with a complete board; defined with the search.
void HandleSolution(Program& g, Variant variant);

// N: words of an orientation set; Squares: squares of a piece (ShapeSteps +
// 1).
template <int N, Variant V, int Squares>
class Engine {
 public:
  Engine(Program& g, const Tables<N>& t) : g_(g), t_(t) {
    width_ = g.BoardWidth;
    lastCell_ = g.LastCell;
    bottomRowCell_ = g.BottomRowCell;
    pieceCount_ = g.PieceCount;
    deadRegion_ = g.ShapeSteps <= 5;
    // The target cell lies at most here: in the level searches five
    // playable cells of the bottom row must remain.
    limit_ = V == Variant::Twins ? lastCell_ - width_ : lastCell_ - width_ - 5;
    limitRow_ = limit_ < 0 ? -1 : limit_ / width_;
    rows_.fill(~0u);
    for (int r = 0; r * width_ <= lastCell_ && r < MaxGridRows; ++r) {
      uint32_t word = ~0u;
      for (int q = 0; q < width_; ++q) {
        if (g.BoardGrid[r * width_ + q] == EmptyCell) word &= ~(1u << (q + RowPad));
      }
      rows_[r] = word;
    }
  }

  // The search from `level` with the pieces on the board now; true when it
  // placed a piece at that level.
  bool Start(int level) {
    Mask<N> avail;
    uint32_t off = 0;
    for (int p = 1; p < 16; ++p) {
      if (g_.PieceState[p][Orientation] != 0) continue;
      off |= 1u << p;
      if (p <= pieceCount_) avail = avail | t_.pieceMask[p];
    }
    int from = 0;
    if (level >= 1 && level <= static_cast<int>(g_.LevelCell.size())) {
      from = g_.LevelCell[level - 1] > 0 ? g_.LevelCell[level - 1] : 0;
    }
    depth_ = written_ = level - 1;
    return Search(level, from / width_, from % width_, avail, off);
  }

 private:
  bool Search(int level, int row, int col, const Mask<N>& avail, uint32_t off) {
    Program& g = g_;
    if (g.CommandCode == Interrupted) return false;
    if (level == pieceCount_ + 1) {
      WriteBoard();
      HandleSolution(g, V);
      return false;
    }
    if (level < 1 || level >= static_cast<int>(g.PlacementsAtLevel.size())) return false;
    if (level == ControlLevel || g.ShowLevel == SlowMode) {
      WriteBoard();
      SearchControls(g);
    }

    if constexpr (V == Variant::Twins) {
      row = 0;  // the vartel search scans from cell 1 every time
      col = 1;
    }
    int passesDone = 0;  // the mirror search draws after every pass of its piece loop
    if (!FindTarget(row, col)) {
      if constexpr (V == Variant::Mirror) FinishPasses(passesDone, pieceCount_);
      return false;
    }
    const int target = row * width_ + col;
    g.LevelCell[level] = static_cast<int16_t>(target);

    std::array<uint32_t, WindowRows> window;
    Mask<N> fit = avail;
#pragma GCC unroll 8
    for (int i = 0; i < WindowRows; ++i) {
      window[i] = (rows_[row + i] >> col) & 0xFF;
      fit = fit & t_.fit[i][window[i]];
    }
    if constexpr (V == Variant::Mirror) fit = fit & t_.mirrorTried;
    if constexpr (V == Variant::Twins) fit = fit & t_.twinTried[TwinIndex(off)];

    std::array<int, WindowRows> leftOfWindow;
    leftOfWindow[0] = -1;
    bool placed = false;
    for (int w = 0; w < N; ++w) {
      uint64_t bits = fit.w[w];
      while (bits != 0) {
        const Plan& plan = t_.plans[64 * w + std::countr_zero(bits)];
        bits &= bits - 1;
        if (deadRegion_ && target + plan.lastSquare > bottomRowCell_ &&
            !DeadRegionPasses(plan, row, col, window, leftOfWindow)) {
          // The piece was put and taken off again: its anchor stays.
          g.PieceState[plan.piece][Anchor] = static_cast<int16_t>(target);
          continue;
        }
        if constexpr (V == Variant::Mirror) {
          if (plan.piece - 1 > passesDone) FinishPasses(passesDone, plan.piece - 1);
        }
        Put(level, plan, row, col, target);
        ++g.PlacementsAtLevel[level];
        placed = true;
        if constexpr (V == Variant::Level) {
          if (g.ShowLevel > 0) {
            WriteBoard();
            DrawBoard(g, g.SearchRow, g.SearchCol);
            SearchControls(g);
          }
        }
        const bool deeper = Search(level + 1, row, col, avail & ~t_.pieceMask[plan.piece],
                                   off & ~(1u << plan.piece));
        if constexpr (V == Variant::Twins) {
          if (g.ShowLevel > 0) {
            WriteBoard();
            DrawBoard(g, g.SearchRow, g.SearchCol);
            SearchControls(g);
          }
        }
        Lift(level, plan, row, col, target);
        // A placement after which nothing more could be placed: a dead end
        // or a completed board.
        if (!deeper) ++g.AttemptCount;
      }
    }
    if constexpr (V == Variant::Mirror) FinishPasses(passesDone, pieceCount_);
    return placed;
  }

  // The first empty cell from (row, col) on, up to the limit.
  bool FindTarget(int& row, int& col) const {
    if (row > limitRow_) return false;
    uint32_t empty = ~rows_[row] & (~0u << (col + RowPad));
    while (empty == 0) {
      if (++row > limitRow_) return false;
      empty = ~rows_[row];
    }
    col = std::countr_zero(empty) - RowPad;
    return row * width_ + col <= limit_;
  }

  // The dead-region test for a pentomino reaching into the bottom row: the
  // empty cells left of the first square of each run of the piece's
  // squares, counted after the piece is put, must make a multiple of five.
  // The empty cells of the window rows left of the window are counted once
  // per target cell (leftOfWindow, -1 until needed).
  bool DeadRegionPasses(const Plan& plan, int row, int col, const std::array<uint32_t, WindowRows>& window,
                        std::array<int, WindowRows>& leftOfWindow) const {
    if (leftOfWindow[0] < 0) {
      // Columns 1 .. col - 4, shifted down to bit 0.
      const uint32_t left = col > WindowLeft + 1 ? (1u << col) - (1u << (RowPad + 1)) : 0;
      for (int i = 0; i < WindowRows; ++i) {
        const uint32_t empty = (~rows_[row + i] & left) >> (RowPad + 1);
        leftOfWindow[i] = t_.bitCount[empty & 0xFFF] + t_.bitCount[empty >> 12];
      }
    }
    int n = -plan.scanBias;
    for (int s = 0; s < plan.scanCount; ++s) {
      const int i = plan.scanRow[s];
      n += leftOfWindow[i] + t_.bitCount[~window[i] & plan.scanMask[s]];
    }
    return n % 5 == 0;
  }

  // Puts the piece on the row words and PieceState; BoardGrid follows in
  // WriteBoard. The plan is read before the first store.
  void Put(int level, const Plan& plan, int row, int col, int target) {
    std::array<uint32_t, WindowRows> bits;
#pragma GCC unroll 8
    for (int i = 0; i < WindowRows; ++i) bits[i] = plan.rowBits[i] << col;
    const auto p = static_cast<int16_t>(plan.piece);
    const auto o = static_cast<int16_t>(plan.orientation);
#pragma GCC unroll 8
    for (int i = 0; i < WindowRows; ++i) rows_[row + i] |= bits[i];
    auto& piece = g_.PieceState[p];
    piece[Orientation] = o;
    piece[Anchor] = static_cast<int16_t>(target);
    placedPlan_[level] = &plan;
    placedAt_[level] = target;
    depth_ = level;
    if constexpr (V == Variant::Twins) {
      holeWalled_[level] = false;
      if (plan.hasHole && plan.holeWalled) {
        const int hole = target + plan.holeOffset;
        const uint32_t bit = 1u << (col + plan.holeCol + RowPad);
        if (hole > 0 && hole <= lastCell_ && (rows_[row + plan.holeRow] & bit) == 0) {
          rows_[row + plan.holeRow] |= bit;
          holeWalled_[level] = true;
        }
      }
    }
  }

  void Lift(int level, const Plan& plan, int row, int col, int target) {
    // The squares were empty before the piece was put.
    std::array<uint32_t, WindowRows> bits;
#pragma GCC unroll 8
    for (int i = 0; i < WindowRows; ++i) bits[i] = plan.rowBits[i] << col;
    const int p = plan.piece;
#pragma GCC unroll 8
    for (int i = 0; i < WindowRows; ++i) rows_[row + i] ^= bits[i];
    g_.PieceState[p][Orientation] = 0;
    if (level <= written_) {
      Unwrite(plan, target);
      written_ = level - 1;
    }
    depth_ = level - 1;
    if constexpr (V == Variant::Twins) {
      // Taking the A off clears its enclosed cell as well.
      if (plan.hasHole) {
        g_.BoardGrid[target + plan.holeOffset] = EmptyCell;
        rows_[row + plan.holeRow] &= ~(1u << (col + plan.holeCol + RowPad));
      }
    }
  }

  // BoardGrid holds the start position and the placements of the levels up
  // to written_; the levels above it are written when the board is about to
  // be drawn, shown to the controls or stored.
  void WriteBoard() {
    for (int level = written_ + 1; level <= depth_; ++level) {
      const Plan& plan = *placedPlan_[level];
      int16_t* cells = g_.BoardGrid.data() + placedAt_[level];
      const auto p = static_cast<int16_t>(plan.piece);
      for (int s = 0; s < Squares; ++s) cells[plan.squares[s]] = p;
      if constexpr (V == Variant::Twins) {
        if (holeWalled_[level]) cells[plan.holeOffset] = WallCell;
      }
    }
    written_ = depth_;
  }

  void Unwrite(const Plan& plan, int target) {
    std::array<int32_t, Squares> squares;
    for (int s = 0; s < Squares; ++s) squares[s] = plan.squares[s];
    int16_t* cells = g_.BoardGrid.data() + target;
#pragma GCC unroll 16
    for (int s = 0; s < Squares; ++s) cells[squares[s]] = EmptyCell;
  }

  // Ends the passes of the mirror search's piece loop up to piece `upTo`:
  // the search board is drawn after each.
  void FinishPasses(int& done, int upTo) {
    for (; done < upTo; ++done) {
      if (g_.ShowLevel > 0) {
        WriteBoard();
        DrawBoard(g_, g_.SearchRow, g_.SearchCol);
      }
    }
  }

  Program& g_;
  const Tables<N>& t_;
  int width_ = 0;
  int lastCell_ = 0;
  int bottomRowCell_ = 0;
  int pieceCount_ = 0;
  bool deadRegion_ = true;
  int limit_ = 0;
  int limitRow_ = 0;
  std::array<uint32_t, MaxGridRows> rows_{};
  // The placement of each level while it is on the board.
  std::array<const Plan*, 16> placedPlan_{};
  std::array<int, 16> placedAt_{};
  std::array<bool, 16> holeWalled_{};
  int depth_ = 0;    // the deepest level with a piece on the board
  int written_ = 0;  // the deepest level written into BoardGrid
};

}  // namespace lumora::engine
