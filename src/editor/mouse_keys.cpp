// Clicks in the board editor: a click on a cell of the board moves the
// cursor there, a click on a piece in the tray stands for its letter. Other
// clicks do nothing.
#include "editor/editor_session.h"
#include "model/render.h"

namespace lumora::editor {

std::string KeyForMouse(Session& s, const MouseEvent& event) {
  const PuzzleBoard& m = s.g.board;
  if (event.action != MouseAction::Click) return "";
  const int cell = BoardCellAt(m, s.row, s.col, event.row, event.col);
  if (cell >= 0) {
    if (m.BoardGrid[cell] != WallCell) s.g.cursor.CursorCell = static_cast<int16_t>(cell);
    return "";
  }
  const int piece = TrayPieceAt(m, event.row, event.col);
  return piece > 0 ? m.PieceLetter[piece] : "";
}

}  // namespace lumora::editor
