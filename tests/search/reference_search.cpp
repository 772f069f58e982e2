// The search as a literal walk over the board: PlacePiece and RemovePiece
// for every candidate, a cell-by-cell scan for the target cell. Every level
// covers the first empty cell of the board with every unplaced piece in
// every orientation, in piece order, and calls the next level after each
// piece that fits. The three variants share this skeleton and differ only
// where noted. A placement whose deeper search placed nothing (a dead end
// or a completed board) counts an attempt. A complete board is handled as
// by the program's own search (engine::HandleSolution): only the walk is
// compared.
#include "search/reference_search.h"

#include "model/placement.h"
#include "model/render.h"
#include "search/search.h"
#include "search/search_constants.h"
#include "search/search_engine.h"

namespace lumora::testing {

namespace {

// The first empty cell from `from` up to `last` inclusive, or 0 when there
// is none (cell 0 is always a wall).
inline int FirstEmptyCell(const Program& g, int from, int last) {
  for (int c = from; c <= last; ++c) {
    if (g.board.BoardGrid[c] == EmptyCell) return c;
  }
  return 0;
}

// The vartel A owns an enclosed cell, which becomes a wall while the A lies
// on the board (RemovePieceWithHole clears it again).
void WallInEnclosedCell(Program& g, int p) {
  if (p != 1 || g.board.ShapeSteps <= 5) return;
  const auto& piece = g.board.PieceState[p];
  const auto& steps = g.board.ShapeTable[piece[ShapeBase] + piece[Orientation]];
  int cell = piece[Anchor];
  for (int j = 1; j <= g.board.ShapeSteps; ++j) cell += steps[j];
  cell += steps[g.board.ShapeSteps + 1];
  if (steps[g.board.ShapeSteps + 1] < 0 && cell > 0 && cell <= g.board.LastCell &&
      g.board.BoardGrid[cell] == EmptyCell) {
    g.board.BoardGrid[cell] = WallCell;
  }
}

// The twin rule of the vartel set: pieces of identical shape are tried only
// through the highest-numbered one that is off the board, so no solution is
// found twice by exchanging them. The loop goes on after the piece chosen.
inline int TwinToTry(const Program& g, int p) {
  auto off = [&g](int q) { return g.board.PieceState[q][Orientation] == 0; };
  switch (p) {
    case 5:
      return off(6) ? 6 : p;
    case 7:
    case 8:
      return off(8) ? 8 : p;
    case 10:
      if (off(12)) return 12;
      return off(11) ? 11 : p;
    case 13:
      return off(14) ? 14 : p;
    default:
      return p;
  }
}

}  // namespace

bool ReferenceSearchLevel(Program& g, int level) {
  if (g.search.Interrupted) return false;
  if (level == g.board.PieceCount + 1) {
    engine::HandleSolution(g, engine::Variant::Level);
    return false;
  }
  if (level == ControlLevel || g.search.ShowLevel == ShowSlow) SearchControls(g);
  const int target =
      FirstEmptyCell(g, g.board.LevelCell[level - 1], g.board.LastCell - g.board.BoardWidth - 5);
  if (target == 0) return false;
  g.board.LevelCell[level] = static_cast<int16_t>(target);
  bool placed = false;
  for (int p = 1; p <= g.board.PieceCount; ++p) {
    const auto& piece = g.board.PieceState[p];
    if (piece[Orientation] != 0) continue;
    const int orientations = piece[OrientationCount];
    for (int o = 1; o <= orientations; ++o) {
      PlacePiece(g.board, p, o, target);
      if (piece[Orientation] <= 0) continue;
      ++g.search.PlacementsAtLevel[level];
      placed = true;
      if (g.search.ShowLevel > 0) {
        DrawBoard(g.scr, g.board, g.drawn, g.places.SearchRow, g.places.SearchCol);
        SearchControls(g);
      }
      const bool deeper = ReferenceSearchLevel(g, level + 1);
      RemovePiece(g.board, p);
      if (!deeper) ++g.search.AttemptCount;
    }
  }
  return placed;
}

bool ReferenceSearchLevelMirror(Program& g, int level) {
  if (g.search.Interrupted) return false;
  if (level == g.board.PieceCount + 1) {
    engine::HandleSolution(g, engine::Variant::Mirror);
    return false;
  }
  if (level == ControlLevel || g.search.ShowLevel == ShowSlow) SearchControls(g);
  const int target =
      FirstEmptyCell(g, g.board.LevelCell[level - 1], g.board.LastCell - g.board.BoardWidth - 5);
  if (target != 0) g.board.LevelCell[level] = static_cast<int16_t>(target);
  bool placed = false;
  for (int p = 1; p <= g.board.PieceCount; ++p) {
    const auto& piece = g.board.PieceState[p];
    if (piece[Orientation] == 0 && target != 0) {
      const int orientations = piece[OrientationCount];
      for (int o = 1; o <= orientations; ++o) {
        if (p == MirrorPiece && !MirrorOrientationTried(o)) continue;
        PlacePiece(g.board, p, o, target);
        if (piece[Orientation] <= 0) continue;
        ++g.search.PlacementsAtLevel[level];
        placed = true;
        const bool deeper = ReferenceSearchLevelMirror(g, level + 1);
        RemovePiece(g.board, p);
        if (!deeper) ++g.search.AttemptCount;
      }
    }
    if (g.search.ShowLevel > 0)
      DrawBoard(g.scr, g.board, g.drawn, g.places.SearchRow, g.places.SearchCol);
  }
  return placed;
}

bool ReferenceSearchLevelTwins(Program& g, int level) {
  if (g.search.Interrupted) return false;
  if (level == g.board.PieceCount + 1) {
    engine::HandleSolution(g, engine::Variant::Twins);
    return false;
  }
  if (level == ControlLevel || g.search.ShowLevel == ShowSlow) SearchControls(g);
  const int target = FirstEmptyCell(g, 1, g.board.LastCell - g.board.BoardWidth);
  if (target == 0) return false;
  g.board.LevelCell[level] = static_cast<int16_t>(target);
  bool placed = false;
  for (int p = 1; p <= g.board.PieceCount; ++p) {
    if (g.board.PieceState[p][Orientation] == 0) p = TwinToTry(g, p);
    const auto& piece = g.board.PieceState[p];
    if (piece[Orientation] != 0) continue;
    const int orientations = piece[OrientationCount];
    for (int o = 1; o <= orientations; ++o) {
      PlacePiece(g.board, p, o, target);
      if (piece[Orientation] <= 0) continue;
      WallInEnclosedCell(g, p);
      ++g.search.PlacementsAtLevel[level];
      placed = true;
      const bool deeper = ReferenceSearchLevelTwins(g, level + 1);
      if (g.search.ShowLevel > 0) {
        DrawBoard(g.scr, g.board, g.drawn, g.places.SearchRow, g.places.SearchCol);
        SearchControls(g);
      }
      RemovePieceWithHole(g.board, p);
      if (!deeper) ++g.search.AttemptCount;
    }
  }
  return placed;
}

namespace {

constexpr uint8_t FullBlock = 219;
constexpr char CellText[] = "\xDB\xDB";

void PrintCell(Program& g, int row, int col, int x) {
  g.scr.Color(g.board.Palette[x]);
  g.scr.Locate(row, col);
  g.scr.Print(CellText);
}

}  // namespace

// Every cell of the grid written into the screen buffer, the last one
// printed.
void ReferenceDrawBoard(Program& g, int row, int col) {
  const int w = g.board.BoardWidth;
  const int rows = g.board.BoardHeight + 2;
  if (w <= 0 || rows <= 0) return;
  const bool onScreen =
      row >= 1 && row + rows - 1 <= Screen::Rows && col >= 1 && col + 2 * w - 1 <= Screen::Cols;
  if (!onScreen) {
    // Off the screen's edge the console's own cursor rules decide where each
    // cell lands; print cell by cell.
    for (int r = 0; r < rows; ++r) {
      for (int q = 0; q < w; ++q) PrintCell(g, row + r, col + 2 * q, g.board.BoardGrid[r * w + q]);
    }
    return;
  }
  // The board lies wholly on the screen: write the cells straight into the
  // buffer, as printing would, and print only the last one so that the
  // cursor, the current colour and the change mark end as after printing.
  Screen& s = g.scr;
  int fore = s.Fore();
  const auto back = static_cast<uint8_t>(s.Back());
  const int16_t* cells = g.board.BoardGrid.data();
  const int last = rows * w - 1;
  for (int r = 0, i = 0; r < rows; ++r) {
    Screen::Cell* out = &s.At(row + r, col);
    for (int q = 0; q < w && i < last; ++q, ++i) {
      const int x = g.board.Palette[cells[i]];
      if (x >= 0 && x <= 15) fore = x;
      out[2 * q] = out[2 * q + 1] = Screen::Cell{FullBlock, static_cast<uint8_t>(fore), back};
    }
  }
  s.Color(fore);
  PrintCell(g, row + rows - 1, col + 2 * (w - 1), cells[last]);
}

}  // namespace lumora::testing
