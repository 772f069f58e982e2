#include "search/hint.h"

#include "model/games.h"
#include "search/search.h"
#include "search/search_constants.h"

namespace lumora {

namespace {

// What a search changes besides the solution store, which a quiet search
// leaves alone: put back when the hint is done, however it ends.
class KeptState {
 public:
  explicit KeptState(Program& g)
      : g_(g),
        counters_(g.search),
        board_(g.board.BoardGrid),
        pieces_(g.board.PieceState),
        levels_(g.board.LevelCell) {}
  ~KeptState() {
    g_.search = counters_;
    g_.board.BoardGrid = board_;
    g_.board.PieceState = pieces_;
    g_.board.LevelCell = levels_;
  }
  KeptState(const KeptState&) = delete;
  KeptState& operator=(const KeptState&) = delete;

 private:
  Program& g_;
  const SearchCounters counters_;
  const decltype(PuzzleBoard::BoardGrid) board_;
  const decltype(PuzzleBoard::PieceState) pieces_;
  const decltype(PuzzleBoard::LevelCell) levels_;
};

int FirstEmptyCell(const PuzzleBoard& m) {
  for (int c = m.BoardWidth + 1; c <= m.LastCell; ++c) {
    if (m.BoardGrid[c] == EmptyCell) return c;
  }
  return -1;
}

}  // namespace

Hint FindHint(Program& g) {
  Hint hint;
  const int first = FirstEmptyCell(g.board);
  if (first < 0) {
    hint.outcome = Hint::Outcome::AlreadyComplete;
    return hint;
  }
  if (g.board.NextLevel < 1) return hint;
  const QuietSearch quiet = [&g] {
    KeptState kept(g);
    // As the editor leaves it for "Solve": the counters afresh and the
    // scan starting at the first playable cell.
    g.search.ShowLevel = ShowFast;
    g.search.WatchedPace = false;
    g.search.Interrupted = false;
    g.search.SolutionCount = 0;
    g.search.AttemptCount = 0;
    g.search.PlacementsAtLevel.fill(0);
    for (int i = 0; i < g.board.NextLevel && i < static_cast<int>(g.board.LevelCell.size()); ++i) {
      g.board.LevelCell[i] = static_cast<int16_t>(g.board.BoardWidth + 1);
    }
    g.search.SearchStartTime = ClockNow(g.con);
    g.search.LastRefreshTime = g.search.SearchStartTime;
    return SearchQuietly(g, g.board.NextLevel);
  }();
  if (quiet.solved) {
    const int p = quiet.board[first];
    if (p < 1 || p > g.board.PieceCount) return hint;
    hint.outcome = Hint::Outcome::Completes;
    hint.piece = p;
    hint.orientation = quiet.pieces[p][Orientation];
    hint.anchor = quiet.pieces[p][Anchor];
  } else if (!quiet.key.empty()) {
    hint.outcome = Hint::Outcome::Stopped;
    hint.key = quiet.key;
  }
  return hint;
}

}  // namespace lumora
