// The mouse in the board editor: a click on a cell of the board moves the
// cursor there, a click on a piece in the tray stands for its letter, and
// the wheel pages through the solutions. Other clicks do nothing.
#include "editor/editor_session.h"
#include "model/render.h"

namespace lumora::editor {

Flow MouseKey(Session& s, const MouseEvent& event) {
  const PuzzleBoard& m = s.g.board;
  switch (event.action) {
    case MouseAction::WheelUp:
      return RunAction(s, EditorAction::NextSolution);
    case MouseAction::WheelDown:
      return RunAction(s, EditorAction::PreviousSolution);
    case MouseAction::Click:
      break;
  }
  const int cell = BoardCellAt(m, s.row, s.col, event.row, event.col);
  if (cell >= 0) {
    if (m.BoardGrid[cell] != WallCell) s.g.cursor.CursorCell = static_cast<int16_t>(cell);
    return NextKey;
  }
  const int piece = TrayPieceAt(m, event.row, event.col);
  if (piece < 1 || !IsPieceLetter(m.PieceLetter[piece])) return NextKey;
  return PieceKey(s, m.PieceLetter[piece]);
}

}  // namespace lumora::editor
