// The cursor keys: the four moves, which wrap around the board's edges and
// slide over walls and holes, Home (back through the placement history) and
// End (the first empty cell).
#include <algorithm>

#include "editor/editor_session.h"

namespace lumora::editor {

namespace {

constexpr int GridCells = static_cast<int>(std::tuple_size_v<decltype(PuzzleBoard::BoardGrid)>);
constexpr int HistorySlots = static_cast<int>(std::tuple_size_v<decltype(PuzzleBoard::LevelCell)>);

// Cells outside the grid's storage count as walls.
bool IsWall(const PuzzleBoard& m, int c) {
  return c < 0 || c >= GridCells || m.BoardGrid[c] == WallCell;
}

// A cell of the board's playable rows and columns that is not a wall.
bool IsPlayableCell(const PuzzleBoard& m, int c) {
  const int w = m.BoardWidth;
  if (w <= 0 || c < w + 1 || c > w * (m.BoardHeight + 1) - 2) return false;
  const int column = c % w;
  return column >= 1 && column <= w - 2 && !IsWall(m, c);
}

// Walks from `c` with `wrap` and `slide` until a cell that is not a wall.
// Every board has such a cell in each playable row, so the walk ends long
// before the bound; the bound only keeps a broken grid from hanging the
// editor (the cursor then stays where it was).
template <typename Wrap>
void SlideTo(const PuzzleBoard& m, EditorCursor& cursor, int c, int slide, Wrap wrap) {
  for (int steps = 0; steps <= 2 * GridCells; ++steps) {
    c = wrap(c);
    if (!IsWall(m, c)) {
      cursor.CursorCell = static_cast<int16_t>(c);
      return;
    }
    c += slide;
  }
}

}  // namespace

void CursorUp(const PuzzleBoard& m, EditorCursor& cursor) {
  const int w = m.BoardWidth, h = m.BoardHeight;
  SlideTo(m, cursor, cursor.CursorCell - w, -1, [w, h](int c) { return c < w ? c + w * h : c; });
}

void CursorDown(const PuzzleBoard& m, EditorCursor& cursor) {
  const int w = m.BoardWidth, h = m.BoardHeight;
  SlideTo(m, cursor, cursor.CursorCell + w, +1,
          [w, h](int c) { return c > w * h + w - 1 ? c - w * h : c; });
}

void CursorLeft(const PuzzleBoard& m, EditorCursor& cursor) {
  const int w = m.BoardWidth;
  SlideTo(m, cursor, cursor.CursorCell - 1, -1, [w](int c) { return c % w == 0 ? c + w - 2 : c; });
}

void CursorRight(const PuzzleBoard& m, EditorCursor& cursor) {
  const int w = m.BoardWidth;
  SlideTo(m, cursor, cursor.CursorCell + 1, +1,
          [w](int c) { return c % w == w - 1 ? c - w + 2 : c; });
}

// Home walks back through the anchors of the placements (LevelCell): the
// latest first, then one further back with each press, and at the first
// placement it turns and alternates between the first and the second.
//
// The walk's index NextLevel - HistoryStep leaves the table when pieces came
// or went since the last press; the walk then starts over at the latest
// placement. A slot that holds no playable cell of this board (one never
// written, or left over from another game) leaves the cursor where it is.
void CursorHome(Session& s) {
  Program& g = s.g;
  int i = g.board.NextLevel - s.HistoryStep;
  if (i < 0 || i >= HistorySlots) {
    i = std::clamp(g.board.NextLevel - 1, 0, HistorySlots - 1);
    s.HistoryStep = g.board.NextLevel - i;
  }
  if (g.cursor.CursorCell == g.board.LevelCell[i]) {
    if (i > 1) {
      ++s.HistoryStep;
    } else {
      --s.HistoryStep;
    }
  }
  i = std::clamp(g.board.NextLevel - s.HistoryStep, 0, HistorySlots - 1);
  const int target = g.board.LevelCell[i > 0 ? i : 1];
  if (IsPlayableCell(g.board, target)) g.cursor.CursorCell = static_cast<int16_t>(target);
}

// End: the first empty cell in reading order, or the last playable cell of
// the bottom row on a full board.
void CursorEnd(Session& s) {
  Program& g = s.g;
  s.HistoryStep = 1;
  const int w = g.board.BoardWidth, h = g.board.BoardHeight;
  int c = w;
  while (c <= (h + 1) * w - 3 && g.board.BoardGrid[c] != EmptyCell) ++c;
  g.cursor.CursorCell = static_cast<int16_t>(c);
}

}  // namespace lumora::editor
