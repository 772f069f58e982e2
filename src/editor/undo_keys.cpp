// Undo (Backspace) and redo (Ctrl+Y) in the board editor. Each piece put,
// each turn and each piece taken off is one change, and so is every change
// of the board the player did not make piece by piece: a solution paged in,
// the menu's clearing, the board a search leaves emptied, another game. The
// Expert game races its clock by the rules alone: there the keys are
// refused.
#include <optional>
#include <utility>

#include "editor/editor_session.h"
#include "model/games.h"
#include "model/render.h"

namespace lumora::editor {

namespace {

bool UndoAllowed(const Session& s) { return s.g.expert.ExpertState == Expert::NoGame; }

bool BoardDiffers(const BoardState& a, const BoardState& b) {
  return a.board != b.board || a.BoardGrid != b.BoardGrid || a.PieceState != b.PieceState;
}

// Sets an earlier board up again, as choosing it in the menu would, and
// has the editor draw it where that board goes.
void ReturnToBoard(Session& s, const BoardChoice& board) {
  Program& g = s.g;
  g.scr.Clear();
  SetupGame(g, board);
  s.row = g.places.PlayRow;
  s.col = g.places.PlayCol;
  // The solutions paged through are the board's own, from the start.
  if (g.search.SolutionCount < 1) g.search.SolutionCount = 1;
  g.search.SolutionIndex = -1;
}

void RestoreBoard(Session& s, BoardState state) {
  Program& g = s.g;
  if (state.board != ChosenBoard(g.board)) {
    // Only an Expert game earns points between two boards: they stay.
    state.Points = g.progress.Points;
    ReturnToBoard(s, state.board);
  }
  PuzzleBoard& m = g.board;
  m.BoardGrid = state.BoardGrid;
  m.PieceState = state.PieceState;
  m.LevelCell = state.LevelCell;
  m.NextLevel = state.NextLevel;
  g.cursor.CursorCell = state.CursorCell;
  g.progress.Points = state.Points;
  s.CurrentPiece = state.CurrentPiece;
  s.BonusStage = state.BonusStage;
  DrawPieceTray(g.scr, m);
  DrawBoard(g.scr, m, g.drawn, s.row, s.col);
}

}  // namespace

void RefuseKey(Session& s) { s.g.con.Beep(); }

BoardState CaptureBoard(const Session& s) {
  const PuzzleBoard& m = s.g.board;
  return {ChosenBoard(m),        m.BoardGrid,         m.PieceState,   m.LevelCell, m.NextLevel,
          s.g.cursor.CursorCell, s.g.progress.Points, s.CurrentPiece, s.BonusStage};
}

void RecordChange(Session& s, const BoardState& before) {
  if (UndoAllowed(s) && BoardDiffers(before, CaptureBoard(s))) s.g.history.Record(before);
}

void RecordSearchClearing(Session& s) {
  PuzzleBoard cleared = s.g.board;
  ResetBoard(cleared);
  if (UndoAllowed(s) && cleared.BoardGrid != s.g.board.BoardGrid)
    s.g.history.Record(CaptureBoard(s));
}

namespace {

// Goes to the state the history's step gives, or refuses the key when
// there is none (nothing to undo or redo, or the Expert game).
template <typename Step>
void WalkHistory(Session& s, Step step) {
  const auto state = UndoAllowed(s) ? step(s.g.history, CaptureBoard(s)) : std::nullopt;
  if (state) {
    RestoreBoard(s, *state);
  } else {
    RefuseKey(s);
  }
}

}  // namespace

void UndoKey(Session& s) {
  WalkHistory(s, [](auto& history, BoardState now) { return history.Undo(std::move(now)); });
}

void RedoKey(Session& s) {
  WalkHistory(s, [](auto& history, BoardState now) { return history.Redo(std::move(now)); });
}

}  // namespace lumora::editor
