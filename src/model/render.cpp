#include "model/render.h"

namespace lumora {

namespace {

constexpr uint8_t FullBlock = 219;
constexpr char CellText[] = "\xDB\xDB";

// One cell: two full blocks at (row, col) in the palette colour x.
void PrintCell(Program& g, int row, int col, int x) {
  g.scr.Color(g.Palette[x]);
  g.scr.Locate(row, col);
  g.scr.Print(CellText);
}

}  // namespace

void DrawBoard(Program& g, int row, int col) {
  const int w = g.BoardWidth;
  const int rows = g.BoardHeight + 2;
  if (w <= 0 || rows <= 0) return;
  const bool onScreen =
      row >= 1 && row + rows - 1 <= Screen::Rows && col >= 1 && col + 2 * w - 1 <= Screen::Cols;
  if (!onScreen) {
    // Off the screen's edge the console's own cursor rules decide where each
    // cell lands; print cell by cell.
    for (int r = 0; r < rows; ++r) {
      for (int q = 0; q < w; ++q) PrintCell(g, row + r, col + 2 * q, g.BoardGrid[r * w + q]);
    }
    return;
  }
  // The board lies wholly on the screen: write the cells straight into the
  // buffer, as printing would, and print only the last one so that the
  // cursor, the current colour and the change mark end as after printing.
  Screen& s = g.scr;
  int fore = s.Fore();
  const auto back = static_cast<uint8_t>(s.Back());
  const int16_t* cells = g.BoardGrid.data();
  const int last = rows * w - 1;
  for (int r = 0, i = 0; r < rows; ++r) {
    Screen::Cell* out = &s.At(row + r, col);
    for (int q = 0; q < w && i < last; ++q, ++i) {
      const int x = g.Palette[cells[i]];
      if (x >= 0 && x <= 15) fore = x;
      out[2 * q] = out[2 * q + 1] = Screen::Cell{FullBlock, static_cast<uint8_t>(fore), back};
    }
  }
  s.Color(fore);
  PrintCell(g, row + rows - 1, col + 2 * (w - 1), cells[last]);
}

void DrawShape(Program& g, int k, int row, int col, int x) {
  if (k == 0) return;
  const auto& steps = g.ShapeTable[k];
  PrintCell(g, row, col, x);
  for (int j = 1; j <= g.ShapeSteps; ++j) {
    const int s = steps[j];
    if (s > 5) {
      ++row;
      col += 2 * (s - g.BoardWidth);
    } else {
      col += 2 * s;
    }
    g.scr.Locate(row, col);
    g.scr.Print(CellText);
  }
}

void DrawPieceAt(Program& g, int p, int o, int row, int col, int a, int x) {
  if (p == 0) return;
  const int w = g.BoardWidth;
  DrawShape(g, g.PieceState[p][ShapeBase] + o, row + a / w, col + 2 * (a % w), x);
}

void PlaceCursorOnCell(Program& g, int a, int row, int col) {
  if (a > 0) g.LastCursorCell = static_cast<int16_t>(a);
  const int w = g.BoardWidth;
  g.scr.Locate(row + g.LastCursorCell / w, col + 2 * (g.LastCursorCell % w));
  g.scr.SetCursor(20);
}

void DrawPieceTray(Program& g) {
  int k = 0;
  for (int i = 1; i <= g.PieceCount; ++i) {
    k += g.PieceState[i][OrientationCount];
    const int c = g.PieceCount == 14 ? 6 * i - 5 : 6 * i - 1;
    DrawShape(g, k, 20, c, g.PieceState[i][Orientation] == 0 ? i : 0);
    g.scr.Color(g.Palette[i]);
    g.scr.Locate(18, c);
    g.scr.PrintLine(g.PieceLetter[i]);
  }
  g.scr.Color(11);
  g.scr.Locate(25, 55);
  g.scr.Print(CreditLine);
}

}  // namespace lumora
