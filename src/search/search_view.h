// What the rest of the program sees of a running search: the search board
// drawn when the search's variant draws it, the controls (the clock, a key)
// run where they are due, solutions reported, and BoardGrid and the pieces'
// Orientation written whenever something outside the search looks at them.
// The walk (search_engine.h) reports each of its steps to the view through
// Progress and learns the modes (interrupted, drawing, the fast mode's look
// ahead) from it; it never reads them from the program itself.
#pragma once

#include <array>
#include <cstdint>

#include "model/program.h"
#include "model/render.h"
#include "search/running_search.h"
#include "search/search.h"
#include "search/search_constants.h"
#include "search/search_tables.h"
#include "search/search_variants.h"

namespace lumora::engine {

// What the search does with a complete board; defined with the search.
void HandleSolution(Program& g, Variant variant);

// Levels of the search, the start position's level 0 included.
inline constexpr int MaxLevel = LevelCapacity;

// What the walk reports to its view at a level.
enum class Step {
  Entered,    // the level is entered: the view may stop it there
  NoTarget,   // the level found no target cell
  Begun,      // the level found its target cell and starts on its candidates
  Trying,     // the level goes on to the candidates of a piece
  Placed,     // the level put a piece on the board
  Exhausted,  // the level has tried all its candidates
  Returned,   // the level is back from the level above, its piece not yet taken off
};

// Policy: the search's variant (search_variants.h); Frame: the walk's level
// frame, whose plan, target and holeWalled tell what the level has on the
// board, and whose lookAhead the view sets.
template <class Policy, class Frame>
class SearchView final : public SearchBoardWriter {
  // A level's piece as it is (or was) on the board.
  struct Shown {
    const Plan* plan;
    int target;
    bool holeWalled;
  };

 public:
  SearchView(Program& g, std::array<Frame, MaxLevel + 1>& frames) : g_(g), frames_(frames) {
    controlsStride_ = static_cast<uint32_t>(g.con.ControlsStride());
    const int pieceCount = g.board.PieceCount;
    pieceCount_ = pieceCount;
    const int counters = static_cast<int>(g.search.PlacementsAtLevel.size());
    for (int level = 0; level <= MaxLevel; ++level) {
      levelKind_[level] = (level == pieceCount + 1 ? SolutionLevel : 0) |
                          (level >= counters ? BeyondLevels : 0) |
                          (level == ControlLevel ? ControlsLevel : 0);
    }
  }

  // While the search runs, the screen and the controls reach it here.
  // (Unhooked however the search ends: the exit question ends the program
  // from inside it.)
  class Attached {
   public:
    explicit Attached(SearchView& view) : view_(view) { view.g_.search.RunningSearch = &view; }
    ~Attached() {
      // A drawing still owed is done while the search's frames exist.
      view_.g_.scr.Settle();
      view_.g_.search.RunningSearch = nullptr;
    }
    Attached(const Attached&) = delete;
    Attached& operator=(const Attached&) = delete;

   private:
    SearchView& view_;
  };

  // The search starts at `start`, the levels below it on the board as
  // BoardGrid shows them.
  void Start(int start) {
    depth_ = written_ = start - 1;
    NoteModes();
  }

  // The one progress hook: what just happened at `level` (and, for Trying,
  // the piece). The view draws, runs the controls and reports a complete
  // board as the variant says. False when the search stops at an entered
  // level: it is interrupted, the board is complete, or no counters are
  // left.
  bool Progress(Step step, int level, int piece = 0) {
    switch (step) {
      case Step::Entered:
        // Most levels do nothing on entry but look for their target cell.
        return !busy_[level] || EnterBusyLevel(level);
      case Step::NoTarget:
        StartPasses(level);
        FinishPasses(level, pieceCount_);
        break;
      case Step::Begun:
        StartPasses(level);
        break;
      case Step::Trying:
        FinishPasses(level, piece - 1);
        break;
      case Step::Exhausted:
        FinishPasses(level, pieceCount_);
        break;
      case Step::Placed:
        if constexpr (Policy::Draws == DrawPoint::AfterPlacement) ShowStep(level);
        break;
      case Step::Returned:
        if constexpr (Policy::Draws == DrawPoint::AfterReturn) ShowStep(level);
        break;
    }
    return true;
  }

  // The search is about to change what `level` has on the board: the owed
  // drawing keeps it as it shows it. (The search of every placement owes
  // its drawing right after putting the piece: nothing changes in between.)
  void Changing(int level) {
    if constexpr (Policy::Draws != DrawPoint::AfterPlacement) {
      if (level <= owedDepth_ && (savedMask_ >> level & 1) == 0) Keep(level);
    }
  }

  // The level's piece left the board at `target`.
  void Lifted(int level, const Plan& plan, int target) {
    if (level <= written_) Unwritten(level, plan, target);
  }

  // The vartel A left the board, and its enclosed cell with it.
  void Freed(int enclosedCell) { WriteCell(enclosedCell, EmptyCell); }

  // The search's position now into BoardGrid and the pieces' Orientation.
  void WriteBoard() override {
    // An owed drawing first: it shows the board as it was then.
    g_.scr.Settle();
    WriteUpTo(depth_);
  }

  // The drawing of the search board owed to the screen.
  void Draw() override { DrawOwedBoard(); }

 private:
  // What happens on entry to each level, beyond finding the target cell.
  static constexpr int SolutionLevel = 1;
  static constexpr int BeyondLevels = 2;  // no counters left
  static constexpr int ControlsLevel = 4;

  // (The work that the walk seldom reaches is not inlined into it: out of
  // its loop, it leaves the loop's registers to the search.)
  [[gnu::noinline]] bool EnterBusyLevel(int level) {
    if (interrupted_) return false;
    if ((levelKind_[level] & (SolutionLevel | BeyondLevels)) != 0) {
      if ((levelKind_[level] & SolutionLevel) != 0) {
        depth_ = level - 1;
        WriteBoard();
        HandleSolution(g_, Policy::Kind);
        NoteModes();
      }
      return false;
    }
    if (slow_) {
      Controls(level - 1);
    } else if ((levelKind_[level] & ControlsLevel) != 0) {
      PacedControls(level - 1);
    }
    return true;
  }

  // The search board drawn, and the controls where due, at a step of the
  // search with the levels up to `depth` on the board.
  void ShowStep(int depth) {
    if (!drawing_) return;
    OweSearchBoard(depth);
    PacedControls(depth);
  }

  // The controls, which can change the modes.
  // depth: the deepest level with a piece on the board now.
  [[gnu::noinline]] void Controls(int depth) {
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

  // The modes after the controls or a solution may have changed them: an
  // interrupted search or the slow mode has something to do on entry to
  // every level. The fast mode's look ahead takes the placements of a
  // level (Frame::lookAhead) only in the fast mode, and only where the
  // level above has nothing to do on entry.
  [[gnu::noinline]] void NoteModes() {
    const bool interrupted = g_.search.Interrupted;
    const int16_t showLevel = g_.search.ShowLevel;
    // Most often the controls change nothing.
    if (noted_ && interrupted == interrupted_ && showLevel == showLevel_) return;
    noted_ = true;
    interrupted_ = interrupted;
    showLevel_ = showLevel;
    slow_ = showLevel == ShowSlow;
    drawing_ = showLevel > 0;
    const bool everyLevel = interrupted_ || slow_;
    const bool fast = !everyLevel && showLevel == ShowFast;
    for (int level = 0; level <= MaxLevel; ++level) {
      busy_[level] = everyLevel || levelKind_[level] != 0;
      frames_[level].lookAhead =
          Policy::LooksAhead && fast && level < MaxLevel && levelKind_[level + 1] == 0;
    }
  }

  // The piece loop of `level` starts over.
  void StartPasses(int level) {
    if constexpr (Policy::Draws == DrawPoint::AfterPieceLoopPass) passesDone_[level] = 0;
  }

  // Ends the passes of the mirror search's piece loop at `level` up to
  // piece `upTo`: the search board is drawn after each. (The level's own
  // piece is off the board, and nothing changes between the passes: one
  // owed drawing shows them all.)
  void FinishPasses(int level, int upTo) {
    if constexpr (Policy::Draws == DrawPoint::AfterPieceLoopPass) {
      if (passesDone_[level] >= upTo) return;
      if (drawing_) OweSearchBoard(level - 1);
      passesDone_[level] = upTo;
    }
  }

  // The search board, drawn after every step of the search (or every pass
  // of the mirror search's piece loop): the drawing is owed to the screen
  // and done when anything looks at the screen (at most as often as the
  // terminal shows a frame, or when a key arrives). It shows the levels up
  // to owedDepth_ as they were when it was owed; a level that the search
  // changes in the meantime is kept in saved_ first.
  [[gnu::noinline]] void OweSearchBoard(int depth) {
    depth_ = depth;
    owedDepth_ = depth;
    savedMask_ = 0;
    if (g_.search.ElapsedOwed == SearchCounters::ElapsedDebt::AfterDrawing) {
      g_.search.ElapsedOwed = SearchCounters::ElapsedDebt::BeforeDrawing;
    }
    if (!g_.scr.Owes()) g_.scr.Owe(*this);
  }

  // Keeps the level's piece as the owed drawing shows it.
  [[gnu::noinline]] void Keep(int level) {
    saved_[level] = Current(level);
    savedMask_ |= 1u << level;
  }

  // The level's piece, written into BoardGrid, leaves it.
  [[gnu::noinline]] void Unwritten(int level, const Plan& plan, int target) {
    Unwrite(plan, target);
    g_.board.PieceState[plan.piece][Orientation] = 0;
    written_ = level - 1;
  }

  // BoardGrid holds the levels up to written_, unchanged since the drawing
  // was owed (the search only takes levels off until then); the levels
  // above are written as the drawing shows them, drawn, and taken off
  // again.
  void DrawOwedBoard() {
    const int base = written_;
    for (int level = base + 1; level <= owedDepth_; ++level) Write(ShownAt(level));
    DrawOwed(g_, [this] {
      DrawBoard(g_.scr, g_.board, g_.drawn, g_.places.SearchRow, g_.places.SearchCol);
    });
    for (int level = owedDepth_; level > base; --level) {
      const Shown shown = ShownAt(level);
      Unwrite(*shown.plan, shown.target);
      if (shown.holeWalled) WriteCell(shown.target + shown.plan->holeOffset, EmptyCell);
      g_.board.PieceState[shown.plan->piece][Orientation] = 0;
    }
    owedDepth_ = -1;
    savedMask_ = 0;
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
    g_.board.PieceState[p][Orientation] = static_cast<int16_t>(plan.orientation);
    for (int s = 0; s < Policy::Squares; ++s) WriteCell(shown.target + plan.squares[s], p);
    if (shown.holeWalled) WriteCell(shown.target + plan.holeOffset, WallCell);
  }

  void Unwrite(const Plan& plan, int target) {
    std::array<int32_t, Policy::Squares> squares;
    for (int s = 0; s < Policy::Squares; ++s) squares[s] = plan.squares[s];
#pragma GCC unroll 16
    for (int s = 0; s < Policy::Squares; ++s) WriteCell(target + squares[s], EmptyCell);
  }

  void WriteCell(int cell, int16_t value) { g_.board.BoardGrid[cell] = value; }

  Shown Current(int level) const {
    const Frame& f = frames_[level];
    return Shown{f.plan, f.target, f.holeWalled};
  }

  Shown ShownAt(int level) const {
    if ((savedMask_ >> level & 1) != 0) return saved_[level];
    return Current(level);
  }

  Program& g_;
  std::array<Frame, MaxLevel + 1>& frames_;
  int pieceCount_ = 0;
  std::array<int, MaxLevel + 1> levelKind_{};
  // The modes as the controls last left them (none before the search
  // starts).
  bool noted_ = false;
  int16_t showLevel_ = 0;
  bool interrupted_ = false;
  bool slow_ = false;
  bool drawing_ = false;
  // Levels with something to do on entry beyond finding the target cell:
  // those of levelKind_, or every level while the search is interrupted or
  // runs in the slow mode.
  std::array<bool, MaxLevel + 1> busy_{};
  uint32_t controlsStride_ = 1;   // Console::ControlsStride
  uint32_t controlsAttempt_ = 0;  // the AttemptCount when PacedControls last ran them
  // The deepest level with a piece on the board, set whenever something
  // outside the search can look at the board.
  int depth_ = 0;
  int owedDepth_ = -1;      // the deepest level shown by the owed drawing
  uint32_t savedMask_ = 0;  // the levels kept in saved_
  std::array<Shown, MaxLevel + 1> saved_{};
  int written_ = 0;  // the deepest level written into BoardGrid
  // The passes of each level's piece loop done (the mirror search draws
  // after each).
  std::array<int, MaxLevel + 1> passesDone_{};
};

}  // namespace lumora::engine
