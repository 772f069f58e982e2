#include "solver/hint.h"

#include "solver/search.h"
#include "solver/search_constants.h"

namespace lumora {

namespace {

constexpr int VartelPieces = 14;

// What a search changes besides the solution store, which a quiet search
// leaves alone: put back when the hint is done, however it ends.
class KeptState {
 public:
  explicit KeptState(Program& g)
      : g_(g), counters_(g), board_(g.BoardGrid), pieces_(g.PieceState), levels_(g.LevelCell),
        command_(g.CommandCode) {}
  ~KeptState() {
    static_cast<SearchCounters&>(g_) = counters_;
    g_.BoardGrid = board_;
    g_.PieceState = pieces_;
    g_.LevelCell = levels_;
    g_.CommandCode = command_;
  }
  KeptState(const KeptState&) = delete;
  KeptState& operator=(const KeptState&) = delete;

 private:
  Program& g_;
  const SearchCounters counters_;
  const decltype(PuzzleModel::BoardGrid) board_;
  const decltype(PuzzleModel::PieceState) pieces_;
  const decltype(PuzzleModel::LevelCell) levels_;
  const int16_t command_;
};

int FirstEmptyCell(const Program& g) {
  for (int c = g.BoardWidth + 1; c <= g.LastCell; ++c) {
    if (g.BoardGrid[c] == EmptyCell) return c;
  }
  return -1;
}

}  // namespace

Hint FindHint(Program& g) {
  Hint hint;
  const int first = FirstEmptyCell(g);
  if (first < 0 || g.NextLevel < 1) return hint;
  QuietSearch quiet;
  {
    KeptState kept(g);
    // As the editor leaves it for "Solve": the counters afresh and the
    // scan starting at the first playable cell.
    g.Quiet = &quiet;
    g.ShowLevel = ShowFast;
    g.WatchedPace = false;
    g.CommandCode = Command::None;
    g.SolutionCount = 0;
    g.AttemptCount = 0;
    g.PlacementsAtLevel.fill(0);
    for (int i = 0; i < g.NextLevel && i < static_cast<int>(g.LevelCell.size()); ++i) {
      g.LevelCell[i] = static_cast<int16_t>(g.BoardWidth + 1);
    }
    g.SearchStartTime = ClockNow(g);
    g.LastRefreshTime = g.SearchStartTime;
    if (g.PieceCount == VartelPieces) {
      SearchLevelTwins(g, g.NextLevel);
    } else {
      SearchLevel(g, g.NextLevel);
    }
  }
  if (quiet.solved) {
    const int p = quiet.board[first];
    if (p < 1 || p > g.PieceCount) return hint;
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
