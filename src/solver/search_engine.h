// The search engine behind SearchLevel, SearchLevelMirror and
// SearchLevelTwins. It keeps the board as row words (search_tables.h) next
// to BoardGrid and walks exactly the tree of the step-by-step search: the
// same target cells, the same pieces and orientations in the same order,
// the same dead-region test, the same counters, and the drawing and the
// controls at the same points. BoardGrid and PieceState are brought up to
// date whenever the board is drawn, a key is acted on or a solution stored,
// so that they see it as it is; in between they hold an earlier position of
// the search, consistent in itself.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "model/program.h"
#include "model/render.h"
#include "solver/running_search.h"
#include "solver/search.h"
#include "solver/search_constants.h"
#include "solver/search_tables.h"

namespace lumora::engine {

// What the search does with a complete board; defined with the search.
void HandleSolution(Program& g, Variant variant);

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
    const unsigned __int128 both = (static_cast<unsigned __int128>(hi) << 64 | lo);
    const unsigned __int128 rest = both & (both - 1);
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

// N: words of an orientation set; Squares: squares of a piece (ShapeSteps +
// 1). The pentomino set has the dead-region test, the vartel set has not.
template <int N, Variant V, int Squares>
class Engine final : public SearchBoardWriter {
  static constexpr bool DeadRegion = Squares <= 6;
  static constexpr int MaxLevel = 16;

  // What one level of the search keeps while the levels above it run.
  struct Frame {
    Mask<N> avail;  // the orientations of the pieces off the board
    Mask<N> rest;   // the candidates not tried yet
    const Plan* plan = nullptr;  // the piece this level has on the board
    uint32_t off = 0;            // the pieces off the board, bit p for piece p
    int row = 0;                 // the target cell (where the scan starts on entry)
    int col = 0;
    int target = 0;
    int deadRegionFrom = 0;  // a last square beyond this offset reaches into the bottom row
    int passesDone = 0;      // the mirror search draws after every pass of its piece loop
    bool placed = false;
    bool holeWalled = false;
    // The fast mode's look ahead takes this level's placements (NoteModes).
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

  // A level's piece as it is (or was) on the board.
  struct Shown {
    const Plan* plan;
    int target;
    bool holeWalled;
  };

 public:
  Engine(Program& g, const Tables<N>& t) : g_(g), t_(t) {
    width_ = g.model.BoardWidth;
    lastCell_ = g.model.LastCell;
    bottomRowCell_ = g.model.BottomRowCell;
    pieceCount_ = g.model.PieceCount;
    controlsStride_ = static_cast<uint32_t>(g.con.ControlsStride());
    // The target cell lies at most here: in the level searches five
    // playable cells of the bottom row must remain.
    limit_ = V == Variant::Twins ? lastCell_ - width_ : lastCell_ - width_ - 5;
    limitRow_ = limit_ < 0 ? -1 : limit_ / width_;
    limitCol_ = limit_ - limitRow_ * width_;
    for (int at = 0; at < 64; ++at) cellOfBit_[at] = (at >> 5) * width_ + (at & 31) - RowPad;
    for (int level = 0; level <= MaxLevel; ++level) {
      levelKind_[level] =
          (level == pieceCount_ + 1 ? SolutionLevel : 0) |
          (level >= static_cast<int>(g.search.PlacementsAtLevel.size()) ? BeyondLevels : 0) |
          (level == ControlLevel ? ControlsLevel : 0);
      // (The levels at and beyond the end of the counters keep none: the
      // look ahead never runs there.)
      if (level < static_cast<int>(g.search.PlacementsAtLevel.size()))
        frames_[level].placements = &g.search.PlacementsAtLevel[level];
      if (level + 1 < static_cast<int>(g.model.LevelCell.size()))
        frames_[level].upCell = &g.model.LevelCell[level + 1];
    }
    rows_.fill(~0u);
    for (int r = 0; r * width_ <= lastCell_ && r < MaxGridRows; ++r) {
      uint32_t word = ~0u;
      for (int q = 0; q < width_; ++q) {
        if (g.model.BoardGrid[r * width_ + q] == EmptyCell) word &= ~(1u << (q + RowPad));
      }
      rows_[r] = word;
    }
  }

  // The search from level `start` with the pieces on the board now; true
  // when it placed a piece at that level. While it runs, SearchControls can have
  // BoardGrid brought up to date.
  bool Run(int start) {
    // Unhooked however the search ends (the exit question ends the program
    // from inside it).
    struct Hook {
      explicit Hook(Engine& e) : g(e.g_) { g.search.RunningSearch = &e; }
      ~Hook() {
        // A drawing still owed is done while the search's frames exist.
        g.scr.Settle();
        g.search.RunningSearch = nullptr;
      }
      Program& g;
    } hook(*this);
    return Search(start);
  }

  // The search's position now into BoardGrid and the pieces' Orientation.
  void WriteBoard() override {
    // An owed drawing first: it shows the board as it was then.
    g_.scr.Settle();
    WriteUpTo(depth_);
  }

  // The drawing of the search board owed to the screen.
  void Draw() override { DrawOwedBoard(); }

 private:
  // Where the walk of the tree stands: the level, its frame, its target
  // cell, the candidates it has not tried yet and what they read. It holds
  // the program too, so that the loop keeps it in a register rather than
  // reading it from the engine (whose address the screen holds) each time.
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
  bool Search(int start) {
    if (start < 1 || start >= MaxLevel) return false;
    Walk w{g_};
    w.level = start;
    w.f = &frames_[start];
    Frame& first = *w.f;
    first.avail = Mask<N>{};
    first.off = 0;
    for (int p = 1; p < 16; ++p) {
      if (w.g.model.PieceState[p][Orientation] != 0) continue;
      first.off |= 1u << p;
      if (p <= pieceCount_) first.avail = first.avail | t_.pieceMask[p];
    }
    // The vartel search scans from cell 1 at every level. Every cell before
    // a level's target cell is filled, so above the first level the scan
    // from the level below's target cell finds the same cell.
    int from = V == Variant::Twins ? 1 : w.g.model.LevelCell[start - 1];
    if (from < 0) from = 0;
    // A scan that starts beyond the last target cell finds none.
    if (from > limit_) from = limitRow_ < 0 ? 0 : limitRow_ * width_ + width_ - 1;
    w.row = from / width_;
    w.col = from % width_;
    depth_ = written_ = start - 1;
    NoteModes();
    for (;;) {
      if (!Enter(w)) {
        if (w.level == start) return false;
        Pop(w, false);
      }
      for (;;) {
        const int b = TakeLowest(w.rest);
        if (b < 0) {
          if constexpr (V == Variant::Mirror) FinishPasses(*w.f, w.level, pieceCount_);
          const bool placed = w.f->placed;
          if (w.level == start) return placed;
          Pop(w, placed);
          continue;
        }
        const Plan& plan = t_.plans[b];
        if constexpr (DeadRegion) {
          if (plan.lastSquare > w.f->deadRegionFrom && !DeadRegionPasses(plan, w.aim.rows, w.aim.leftOf)) {
            // The piece was put and taken off again: its anchor stays.
            w.g.model.PieceState[plan.piece][Anchor] = static_cast<int16_t>(w.target);
            continue;
          }
        }
        if constexpr (V == Variant::Mirror) {
          if (plan.piece - 1 > w.f->passesDone) FinishPasses(*w.f, w.level, plan.piece - 1);
        }
        if constexpr (V != Variant::Twins) {
          if (w.f->lookAhead && PushAhead(w, plan)) continue;
        }
        Push(w, plan);
        break;
      }
    }
  }

  // Entry to the level just pushed (or the first): the work some levels do
  // on entry, then the target cell and its candidates. False when the
  // level places nothing: the search is interrupted, the board is complete,
  // or no target cell is left.
  bool Enter(Walk& w) {
    Program& g = w.g;
    const int level = w.level;
    // Most levels do nothing on entry but look for their target cell.
    if (busy_[level]) {
      if (g.model.CommandCode == Command::SearchInterrupted) return false;
      if ((levelKind_[level] & (SolutionLevel | BeyondLevels)) != 0) {
        if ((levelKind_[level] & SolutionLevel) != 0) {
          depth_ = level - 1;
          WriteBoard();
          HandleSolution(g, V);
          NoteModes();
        }
        return false;
      }
      if (g.search.ShowLevel == ShowSlow) {
        Controls(level - 1);
      } else if ((levelKind_[level] & ControlsLevel) != 0) {
        PacedControls(level - 1);
      }
    }
    if constexpr (V == Variant::Mirror) w.f->passesDone = 0;
    if (!FindTarget(w.row, w.col)) {
      if constexpr (V == Variant::Mirror) FinishPasses(*w.f, level, pieceCount_);
      return false;
    }
    w.target = w.row * width_ + w.col;
    g.model.LevelCell[level] = static_cast<int16_t>(w.target);
    w.rest = Fitting(w.f->avail, w.f->off, w.row, w.col);
    Begin(w);
    return true;
  }

  // The level's target cell is found and its candidates are in w.rest.
  void Begin(Walk& w) {
    Frame& f = *w.f;
    Preserve(w.level, f);
    f.row = w.row;
    f.col = w.col;
    f.target = w.target;
    if constexpr (DeadRegion) f.deadRegionFrom = bottomRowCell_ - w.target;
    f.placed = false;
    if constexpr (DeadRegion || V != Variant::Twins) w.aim = AimAt(w.row, w.col);
  }

  // Puts the piece on the board at the level's target cell, counts it, and
  // goes up to the next level.
  void Push(Walk& w, const Plan& plan) {
    Put(w.level, plan, *w.f, w.row, w.col, w.target);
    ++w.g.search.PlacementsAtLevel[w.level];
    w.f->placed = true;
    if constexpr (V == Variant::Level) {
      if (w.g.search.ShowLevel > 0) {
        OweSearchBoard(w.level);
        PacedControls(w.level);
      }
    }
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
    w.g.model.PieceState[plan.piece][Anchor] = static_cast<int16_t>(w.target);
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
    if constexpr (V == Variant::Mirror) upRest = upRest & t_.mirrorTried;
    if (upRest.None()) {
      // Nothing fits there: the level above places nothing.
      ++w.g.search.AttemptCount;
      return true;
    }
    Put(w.level, plan, f, w.row, w.col, w.target);
    Climb(w, plan);
    if constexpr (V == Variant::Mirror) w.f->passesDone = 0;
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
    if constexpr (DeadRegion || V != Variant::Twins) w.aim = AimAt(w.row, w.col);
    if constexpr (V == Variant::Twins) {
      if (w.g.search.ShowLevel > 0) {
        OweSearchBoard(w.level);
        PacedControls(w.level);
      }
    }
    Lift(w.level, *f.plan, w.row, w.col, w.target);
    w.g.search.AttemptCount += deeper ? 0 : 1;
  }

  // The controls, which can change the modes.
  // depth: the deepest level with a piece on the board now.
  void Controls(int depth) {
    depth_ = depth;
    SearchControls(g_);
    NoteModes();
  }

  // The controls where the search calls them some tens of nanoseconds
  // apart (after every placement or return in the default mode, on entry to
  // the controls level): at most every ControlsStride-th attempt. The search
  // never goes long without an attempt counted. (Unsigned: a count that
  // wraps keeps the pace.)
  void PacedControls(int depth) {
    if (static_cast<uint32_t>(g_.search.AttemptCount) - controlsAttempt_ < controlsStride_ - 1u)
      return;
    controlsAttempt_ = static_cast<uint32_t>(g_.search.AttemptCount);
    Controls(depth);
  }

  // The levels' flags (busy_, Frame::lookAhead) after the modes may have changed:
  // an interrupted search or the slow mode has something to do on entry to
  // every level, and the look ahead runs only in the fast mode.
  void NoteModes() {
    const bool modes =
        g_.model.CommandCode == Command::SearchInterrupted || g_.search.ShowLevel == ShowSlow;
    for (int level = 0; level <= MaxLevel; ++level) {
      busy_[level] = modes || levelKind_[level] != 0;
      frames_[level].lookAhead = !modes && g_.search.ShowLevel == ShowFast && level < MaxLevel &&
                                 levelKind_[level + 1] == 0;
    }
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
  Aim AimAt(int row, int col) const { return Aim{rows_.data() + row, t_.leftOf.data() + col, FromColumn(col)}; }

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
    if constexpr (V == Variant::Mirror) fit = fit & t_.mirrorTried;
    if constexpr (V == Variant::Twins) fit = fit & t_.twinTried[t_.twinIndexOf[(off >> 6) & 511]];
    return fit;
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
    for (int s = 0; s < MaxScans; ++s) n += std::popcount(~r[plan.scanRow[s]] & leftOf[plan.scanShift[s]]);
    return n % 5 == 0;
  }

  // Flips the bits of two row words (the first in the lower half of bits).
  static void XorPair(uint32_t* r, uint64_t bits) {
    const uint64_t pair = LoadPair(r) ^ bits;
    std::memcpy(r, &pair, sizeof pair);
  }

  // Puts the piece on the row words and PieceState; BoardGrid follows in
  // WriteBoard.
  void Put(int level, const Plan& plan, Frame& f, int row, int col, int target) {
    uint32_t* r = rows_.data() + row;
    // A row word holds no bit beyond bit 31 - WindowColumns + the column,
    // so the shifted pairs keep their rows apart.
    XorPair(r, plan.rowPairs[0] << col);
    XorPair(r + 2, plan.rowPairs[1] << col);
    XorPair(r + 4, plan.rowPairs[2] << col);
    g_.model.PieceState[plan.piece][Anchor] = static_cast<int16_t>(target);
    Preserve(level, f);
    f.plan = &plan;
    if constexpr (V == Variant::Twins) {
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
    if (level <= written_) {
      Unwrite(plan, target);
      g_.model.PieceState[plan.piece][Orientation] = 0;
      written_ = level - 1;
    }
    if constexpr (V == Variant::Twins) {
      // Taking the A off clears its enclosed cell as well.
      if (plan.hasHole) {
        WriteCell(target + plan.holeOffset, EmptyCell);
        r[plan.holeRow] &= ~(1u << (col + plan.holeCol + RowPad));
      }
    }
  }

  // BoardGrid and the pieces' Orientation hold the start position and the
  // placements of the levels up to written_, always a consistent board; the
  // levels above it are written when the board is about to be drawn, acted
  // on by a key or stored.
  void WriteUpTo(int depth) {
    for (int level = written_ + 1; level <= depth; ++level) Write(ShownAt(level));
    written_ = depth;
  }

  // Writes a level's piece into BoardGrid and its orientation, with the
  // vartel A's walled enclosed cell.
  void Write(const Shown& shown) {
    const Plan& plan = *shown.plan;
    const auto p = static_cast<int16_t>(plan.piece);
    g_.model.PieceState[p][Orientation] = static_cast<int16_t>(plan.orientation);
    for (int s = 0; s < Squares; ++s) WriteCell(shown.target + plan.squares[s], p);
    if (shown.holeWalled) WriteCell(shown.target + plan.holeOffset, WallCell);
  }

  void Unwrite(const Plan& plan, int target) {
    std::array<int32_t, Squares> squares;
    for (int s = 0; s < Squares; ++s) squares[s] = plan.squares[s];
#pragma GCC unroll 16
    for (int s = 0; s < Squares; ++s) WriteCell(target + squares[s], EmptyCell);
  }

  void WriteCell(int cell, int16_t value) { g_.model.BoardGrid[cell] = value; }

  // The search board, drawn after every step of the search (or every pass
  // of the mirror search's piece loop): the drawing is owed to the screen
  // and done when anything looks at the screen (at most as often as the
  // terminal shows a frame, or when a key arrives). It shows the levels up
  // to owedDepth_ as they were when it was owed; a level that the search
  // changes in the meantime is kept in saved_ first.
  void OweSearchBoard(int depth) {
    depth_ = depth;
    owedDepth_ = depth;
    savedMask_ = 0;
    if (g_.search.ElapsedOwed == SearchCounters::ElapsedDebt::AfterDrawing) {
      g_.search.ElapsedOwed = SearchCounters::ElapsedDebt::BeforeDrawing;
    }
    if (!g_.scr.Owes()) g_.scr.Owe(*this);
  }

  // Keeps the level's piece as the owed drawing shows it, before the search
  // changes it. (The search of every placement owes its drawing right
  // after putting the piece: nothing changes in between.)
  void Preserve(int level, const Frame& f) {
    if constexpr (V != Variant::Level) {
      if (level <= owedDepth_ && (savedMask_ >> level & 1) == 0) {
        saved_[level] = Shown{f.plan, f.target, f.holeWalled};
        savedMask_ |= 1u << level;
      }
    }
  }

  // BoardGrid holds the levels up to written_, unchanged since the drawing
  // was owed (the search only takes levels off until then); the levels
  // above are written as the drawing shows them, drawn, and taken off
  // again.
  void DrawOwedBoard() {
    const int base = written_;
    for (int level = base + 1; level <= owedDepth_; ++level) Write(ShownAt(level));
    DrawOwed(g_, [this] {
      DrawBoard(g_.scr, g_.model, g_.drawn, g_.model.SearchRow, g_.model.SearchCol);
    });
    for (int level = owedDepth_; level > base; --level) {
      const Shown shown = ShownAt(level);
      Unwrite(*shown.plan, shown.target);
      if (shown.holeWalled) WriteCell(shown.target + shown.plan->holeOffset, EmptyCell);
      g_.model.PieceState[shown.plan->piece][Orientation] = 0;
    }
    owedDepth_ = -1;
    savedMask_ = 0;
  }

  Shown ShownAt(int level) const {
    if ((savedMask_ >> level & 1) != 0) return saved_[level];
    const Frame& f = frames_[level];
    return Shown{f.plan, f.target, f.holeWalled};
  }

  // Ends the passes of the mirror search's piece loop up to piece `upTo`:
  // the search board is drawn after each.
  // (The level's own piece is off the board, and nothing changes between
  // the passes: one owed drawing shows them all.)
  void FinishPasses(Frame& f, int level, int upTo) {
    if (f.passesDone >= upTo) return;
    if (g_.search.ShowLevel > 0) OweSearchBoard(level - 1);
    f.passesDone = upTo;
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
  // What happens on entry to each level, beyond finding the target cell.
  static constexpr int SolutionLevel = 1;
  static constexpr int BeyondLevels = 2;  // no counters left
  static constexpr int ControlsLevel = 4;
  std::array<int, MaxLevel + 1> levelKind_{};
  // Levels with something to do on entry beyond finding the target cell:
  // those of levelKind_, or every level while the search is interrupted or
  // runs in the slow mode.
  std::array<bool, MaxLevel + 1> busy_{};
  uint32_t controlsStride_ = 1;   // Console::ControlsStride
  uint32_t controlsAttempt_ = 0;  // the AttemptCount when PacedControls last ran them
  std::array<uint32_t, MaxGridRows> rows_{};
  std::array<Frame, MaxLevel + 1> frames_{};
  // The deepest level with a piece on the board, set whenever something
  // outside the search can look at the board.
  int depth_ = 0;
  int owedDepth_ = -1;  // the deepest level shown by the owed drawing
  uint32_t savedMask_ = 0;  // the levels kept in saved_
  std::array<Shown, MaxLevel + 1> saved_{};
  int written_ = 0;  // the deepest level written into BoardGrid
};

}  // namespace lumora::engine
