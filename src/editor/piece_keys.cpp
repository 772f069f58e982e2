// The piece letters: a letter puts its piece on the board so that it covers
// the cursor cell, pressing it again turns the piece to the next
// orientation that fits, and when the orientations at one anchor are used
// up the piece moves one cell back (the vartel A one row up). Any other key
// confirms the piece and is handled next.
#include <algorithm>
#include <array>
#include <string_view>

#include "editor/editor_keys.h"
#include "editor/editor_session.h"
#include "model/games.h"
#include "model/picture_board.h"
#include "model/placement.h"
#include "model/render.h"

namespace lumora::editor {

namespace {

bool OnBoard(const PuzzleBoard& m, int p) { return m.PieceState[p][Orientation] != 0; }

int UnderCursor(const PuzzleBoard& m, const EditorCursor& cursor) {
  return m.BoardGrid[cursor.CursorCell];
}

bool IsPiece(const PuzzleBoard& m, int v) { return v >= 1 && v <= m.PieceCount; }

// `under` is the piece (or cell value) under the cursor.
bool OffBoardOrUnderCursor(const PuzzleBoard& m, int under, int p) {
  return !OnBoard(m, p) || under == p;
}

// A letter shared by two pieces of the same shape reaches the twin once the
// first one lies elsewhere on the board.
std::string Twin(const PuzzleBoard& m, int under, const std::string& key, int first, int twin,
                 const char* twinLetter) {
  if (OnBoard(m, first) && under != first && OffBoardOrUnderCursor(m, under, twin)) {
    return twinLetter;
  }
  return key;
}

// Letters that stand for another piece. The fourteen-piece set numbers its
// pieces 5 T, 6 F, 7 N, 8 U, 10 E, 11 M, 12 W, 13 Y, 14 I.
std::string AliasKey(const PuzzleBoard& m, int under, const std::string& key) {
  if (!IsVartelSet(m)) return key == "E" ? "U" : key;
  if (key == "P") return "B";
  if (key == "V") return "R";
  if (key == "W") {
    if (!OnBoard(m, 12) || under == 12) return key;
    if (OffBoardOrUnderCursor(m, under, 11)) return "M";
    if (OffBoardOrUnderCursor(m, under, 10)) return "E";
    return key;
  }
  if (key == "I") return Twin(m, under, key, 14, 13, "Y");
  if (key == "F") return Twin(m, under, key, 6, 5, "T");
  if (key == "U") return Twin(m, under, key, 8, 7, "N");
  return key;
}

// Draws the cell that piece p in orientation o at anchor a encloses (the
// vartel A's), as the board holds it now: a wall while the A lies there,
// empty once it is lifted.
void DrawEnclosedCell(Session& s, int p, int o, int a) {
  const int cell = EnclosedCell(s.g.board, p, o, a);
  if (cell >= 0) DrawBoardCell(s.g.scr, s.g.board, cell, s.row, s.col);
}

// Erases piece p from the screen and takes it off the board.
void Lift(Session& s, int p) {
  Program& g = s.g;
  const int o = g.board.PieceState[p][Orientation];
  const int a = g.board.PieceState[p][Anchor];
  DrawPieceAt(g.scr, g.board, p, o, s.row, s.col, a, EmptyCell);
  TakeOff(g.board, p);
  DrawEnclosedCell(s, p, o, a);
  --g.board.NextLevel;
}

void RecordPlacement(PuzzleBoard& m, int anchor) {
  if (m.NextLevel >= 0 && m.NextLevel < static_cast<int>(m.LevelCell.size())) {
    m.LevelCell[m.NextLevel] = static_cast<int16_t>(anchor);
  }
  ++m.NextLevel;
}

// Points for a placement that stands, by the number of pieces now on the
// board: 3 for the eighth when there were none, then 1, 5 and 9 for the
// ninth, tenth and eleventh, each once until the eighth comes again.
void PayPlacementPoints(Session& s) {
  Program& g = s.g;
  switch (g.board.NextLevel) {
    case 9:
      s.BonusStage = 0;
      if (g.progress.Points == 0) g.progress.Points = 3;
      break;
    case 10:
      if (s.BonusStage == 0) {
        g.progress.Points += 1;
        s.BonusStage = 1;
      }
      break;
    case 11:
      if (s.BonusStage == 1) {
        g.progress.Points += 5;
        s.BonusStage = 2;
      }
      break;
    case 12:
      if (s.BonusStage == 2) {
        g.progress.Points += 9;
        s.BonusStage = 3;
      }
      break;
    default:
      break;
  }
}

// The vartel A moves up a row at a time (11 cells on its 9x9 board); from
// the cells around the bottom right it jumps to one cell.
constexpr std::array<int, 11> VartelJumpCells = {74, 75, 84, 85, 86, 95, 96, 97, 106, 107, 108};
constexpr int VartelJumpTarget = 73;
constexpr int VartelRowCells = 11;

void MoveCursorForA(EditorCursor& cursor) {
  const bool jump = std::find(VartelJumpCells.begin(), VartelJumpCells.end(), cursor.CursorCell) !=
                    VartelJumpCells.end();
  cursor.CursorCell =
      static_cast<int16_t>(jump ? VartelJumpTarget : cursor.CursorCell - VartelRowCells);
}

// The board just filled by hand, outside the Expert game: the hook says
// whether it set up a new game, which undo can go back from as from a game
// the menu set up.
bool LastPieceLaid(Session& s) {
  const Program& g = s.g;
  if (g.expert.ExpertState != Expert::NoGame || g.board.NextLevel != g.board.PieceCount + 1)
    return false;
  if (!s.hooks.boardFilled) return false;
  const BoardState filled = CaptureBoard(s);
  if (!s.hooks.boardFilled(s.g)) return false;
  RecordChange(s, filled);
  return true;
}

}  // namespace

bool IsPieceLetter(const std::string& key) { return IsPieceLetterKey(key); }

Flow PieceKey(Session& s, const std::string& pressed) {
  Program& g = s.g;
  // The board as it was before each put or turn, which undo goes back to.
  BoardState before = CaptureBoard(s);
  const int v = UnderCursor(g.board, g.cursor);
  const std::string letter = AliasKey(g.board, v, pressed);
  int named = s.CurrentPiece;
  for (int i = 1; i <= g.board.PieceCount; ++i) {
    if (g.board.PieceLetter[i] == letter) {
      named = i;
      break;
    }
  }
  // A puzzle's pieces in place are part of its board: neither the piece
  // under the cursor nor the piece named may be one.
  if ((IsPiece(g.board, v) && IsPieceInPlace(g.board, v)) || IsPieceInPlace(g.board, named)) {
    RefuseKey(s);
    return NextKey;
  }
  s.CurrentPiece = named;
  const int p = s.CurrentPiece;

  // The piece under the cursor comes off first; when it is the piece named,
  // the turning goes on from its orientation.
  int start = 1;
  if (IsPiece(g.board, v)) {
    start = v == p ? g.board.PieceState[p][Orientation] : 1;
    Lift(s, v);
  }
  if (OnBoard(g.board, p)) Lift(s, p);

  int anchor = g.cursor.CursorCell;
  const int n = g.board.PieceState[p][OrientationCount];
  for (;;) {
    // The orientations after `start` in cyclic order, `start` itself last.
    for (int k = start; k <= start + n - 1; ++k) {
      const int o = k % n + 1;
      PlacePieceAtCursor(g.board, g.cursor.CursorCell, p, o, anchor);
      if (!OnBoard(g.board, p)) continue;
      RecordPlacement(g.board, anchor);
      DrawPieceTray(g.scr, g.board);
      DrawPieceAt(g.scr, g.board, p, o, s.row, s.col, anchor, p);
      DrawEnclosedCell(s, p, o, anchor);
      PlaceCursorOnCell(g.scr, g.board, g.cursor, g.cursor.CursorCell, s.row, s.col);
      RecordChange(s, before);
      if (LastPieceLaid(s)) return EditorOutcome::NewGame;
      std::string next;
      if (!WaitForKey(s, next)) return EditorOutcome::ExpertOver;
      if (next == letter) {  // the same letter again: turn
        before = CaptureBoard(s);
        TakeOff(g.board, p);
        DrawPieceAt(g.scr, g.board, p, o, s.row, s.col, anchor, EmptyCell);
        DrawEnclosedCell(s, p, o, anchor);
        --g.board.NextLevel;
        continue;
      }
      PayPlacementPoints(s);
      s.pendingKey = std::move(next);
      s.hasPendingKey = true;
      return NextKey;
    }
    if (g.board.PieceLetter[p] == "A" && g.cursor.CursorCell > 22) {
      MoveCursorForA(g.cursor);
      anchor = g.cursor.CursorCell;
    } else {
      --anchor;
    }
    if (anchor < g.board.BoardWidth + 1) {
      // The piece fits nowhere under the cursor (any more): the bell says
      // so, since it has left the board. A letter that names no piece and
      // has none to act on puts nothing, as meant.
      if (p != 0) RefuseKey(s);
      DrawPieceTray(g.scr, g.board);
      RecordChange(s, before);  // the pieces lifted on the way
      return NextKey;
    }
  }
}

}  // namespace lumora::editor
