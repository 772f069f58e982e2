/*
 * Finds the piece that a completed board would place on the first empty cell. FindHint snapshots
 * the program's search counters, board, pieces, level cells and command in a KeptState, resets the
 * counters and level cells, and runs a quiet search from NextLevel. The vartel set uses the twins
 * search and every other set the level search. The snapshot is restored when its scope closes, and
 * only then is the quiet result read.
 */
#include "solver/hint.h"

#include "model/games.h"
#include "solver/search.h"
#include "solver/search_constants.h"

namespace lumora {

namespace {

// What a search changes besides the solution store, which a quiet search
// leaves alone: put back when the hint is done, however it ends.
class KeptState {
 public:
  explicit KeptState(Program& g)
      : g_(g),
        counters_(g.search),
        board_(g.model.BoardGrid),
        pieces_(g.model.PieceState),
        levels_(g.model.LevelCell),
        command_(g.model.CommandCode) {}
  // Runs however the search block is left, so the player's board and counters come back even after
  // an early exit.
  ~KeptState() {
    g_.search = counters_;
    g_.model.BoardGrid = board_;
    g_.model.PieceState = pieces_;
    g_.model.LevelCell = levels_;
    g_.model.CommandCode = command_;
  }
  // Copying is deleted so that only one object restores the snapshot.
  KeptState(const KeptState&) = delete;
  KeptState& operator=(const KeptState&) = delete;

 private:
  Program& g_;
  const SearchCounters counters_;
  const decltype(PuzzleModel::BoardGrid) board_;
  const decltype(PuzzleModel::PieceState) pieces_;
  const decltype(PuzzleModel::LevelCell) levels_;
  const Command command_;
};

int FirstEmptyCell(const PuzzleModel& m) {
  // The scan starts at BoardWidth + 1, the same cell the level cells are reset to below; -1 means
  // the board is full.
  for (int c = m.BoardWidth + 1; c <= m.LastCell; ++c) {
    if (m.BoardGrid[c] == EmptyCell) return c;
  }
  return -1;
}

}  // namespace

Hint FindHint(Program& g) {
  Hint hint;
  const int first = FirstEmptyCell(g.model);
  if (first < 0) {
    hint.outcome = Hint::Outcome::AlreadyComplete;
    return hint;
  }
  if (g.model.NextLevel < 1) return hint;
  QuietSearch quiet;
  {
    KeptState kept(g);
    // As the editor leaves it for "Solve": the counters afresh and the
    // scan starting at the first playable cell.
    g.search.Quiet = &quiet;
    g.search.ShowLevel = ShowFast;
    g.search.WatchedPace = false;
    g.model.CommandCode = Command::None;
    g.search.SolutionCount = 0;
    g.search.AttemptCount = 0;
    g.search.PlacementsAtLevel.fill(0);
    // Bounded by LevelCell's size as well, so a NextLevel beyond the array writes nothing out of
    // range.
    for (int i = 0; i < g.model.NextLevel && i < static_cast<int>(g.model.LevelCell.size()); ++i) {
      g.model.LevelCell[i] = static_cast<int16_t>(g.model.BoardWidth + 1);
    }
    g.search.SearchStartTime = ClockNow(g);
    g.search.LastRefreshTime = g.search.SearchStartTime;
    if (g.model.PieceCount == VartelPieces) {
      SearchLevelTwins(g, g.model.NextLevel);
    } else {
      SearchLevel(g, g.model.NextLevel);
    }
  }
  if (quiet.solved) {
    const int p = quiet.board[first];
    // A board value outside 1..PieceCount at that cell leaves the default hint.
    if (p < 1 || p > g.model.PieceCount) return hint;
    hint.outcome = Hint::Outcome::Completes;
    hint.piece = p;
    hint.orientation = quiet.pieces[p][Orientation];
    hint.anchor = quiet.pieces[p][Anchor];
  } else if (!quiet.key.empty()) {
    hint.outcome = Hint::Outcome::Stopped;
    hint.key = std::move(quiet.key);
  }
  return hint;
}

}  // namespace lumora
