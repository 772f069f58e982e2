// Undo (Backspace) and redo (Ctrl+Y) in the board editor. Each piece put,
// each turn and each piece taken off with Delete is one change. The Expert
// game races its clock by the rules alone: there the keys do nothing.
#include "editor/editor_session.h"
#include "model/render.h"

namespace lumora::editor {

namespace {

bool UndoAllowed(const Session& s) { return s.g.expert.ExpertState == Expert::NoGame; }

void RestoreBoard(Session& s, const BoardState& state) {
  PuzzleBoard& m = s.g.board;
  m.BoardGrid = state.BoardGrid;
  m.PieceState = state.PieceState;
  m.LevelCell = state.LevelCell;
  m.NextLevel = state.NextLevel;
  s.g.cursor.CursorCell = state.CursorCell;
  s.g.progress.Points = state.Points;
  s.CurrentPiece = state.CurrentPiece;
  s.BonusStage = state.BonusStage;
  DrawPieceTray(s.g.scr, m);
  DrawBoard(s.g.scr, m, s.g.drawn, s.row, s.col);
}

}  // namespace

BoardState CaptureBoard(const Session& s) {
  const PuzzleBoard& m = s.g.board;
  return {m.BoardGrid, m.PieceState, m.LevelCell, m.NextLevel,
          s.g.cursor.CursorCell, s.g.progress.Points, s.CurrentPiece, s.BonusStage};
}

bool BoardDiffers(const BoardState& a, const BoardState& b) {
  return a.BoardGrid != b.BoardGrid || a.PieceState != b.PieceState;
}

void RecordChange(Session& s, const BoardState& before) {
  if (UndoAllowed(s) && BoardDiffers(before, CaptureBoard(s))) s.history.Record(before);
}

void UndoKey(Session& s) {
  if (!UndoAllowed(s)) return;
  if (const auto back = s.history.Undo(CaptureBoard(s))) RestoreBoard(s, *back);
}

void RedoKey(Session& s) {
  if (!UndoAllowed(s)) return;
  if (const auto again = s.history.Redo(CaptureBoard(s))) RestoreBoard(s, *again);
}

}  // namespace lumora::editor
