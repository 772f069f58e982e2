#include "model/render.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <tuple>

namespace lumora {

namespace {

constexpr uint8_t FullBlock = 219;

// The glyph that fills the two columns of a cell, by cell value: a full
// block, or in the letters view the piece's letter on a piece's cells.
using CellGlyphs = std::array<uint8_t, std::tuple_size_v<decltype(PuzzleModel::Palette)>>;

CellGlyphs GlyphsOf(const Program& g) {
  CellGlyphs glyphs;
  glyphs.fill(FullBlock);
  if (!g.model.LettersView) return glyphs;
  for (int p = 1; p <= g.model.PieceCount && p < WallCell; ++p) {
    const std::string& letter = g.model.PieceLetter[p];
    if (!letter.empty()) glyphs[p] = static_cast<uint8_t>(letter[0]);
  }
  return glyphs;
}

// Prints the glyph of a cell twice at the cursor.
void PrintGlyph(Program& g, uint8_t glyph) {
  const char text[2] = {static_cast<char>(glyph), static_cast<char>(glyph)};
  g.scr.Print(std::string_view(text, 2));
}

// One cell: two glyphs at (row, col) in the palette colour x.
void PrintCell(Program& g, int row, int col, int x, uint8_t glyph) {
  g.scr.Color(g.model.Palette[x]);
  g.scr.Locate(row, col);
  PrintGlyph(g, glyph);
}

// The squares of ShapeTable row k from (row, col), in the palette colour x.
void DrawShapeWith(Program& g, int k, int row, int col, int x, uint8_t glyph) {
  if (k == 0) return;
  const auto& steps = g.model.ShapeTable[k];
  PrintCell(g, row, col, x, glyph);
  for (int j = 1; j <= g.model.ShapeSteps; ++j) {
    const int s = steps[j];
    if (s > 5) {
      ++row;
      col += 2 * (s - g.model.BoardWidth);
    } else {
      col += 2 * s;
    }
    g.scr.Locate(row, col);
    PrintGlyph(g, glyph);
  }
}

// Writes the cells of the board that differ from the last drawing at the
// same place (DrawnCells).
void DrawChangedCells(Program& g, int row, int col, int count, const CellGlyphs& glyphs) {
  Screen& s = g.scr;
  const auto back = static_cast<uint8_t>(s.Back());
  const int16_t* cells = g.model.BoardGrid.data();
  int16_t* drawn = g.drawn.DrawnCells.data();
  // The screen row of each board row, fetched when first needed.
  std::array<Screen::Cell*, 32> rowCells;
  uint32_t fetched = 0;
  auto redraw = [&](int i) {
    const int16_t value = cells[i];
    drawn[i] = value;
    const unsigned r = g.drawn.DrawnRowOf[i];
    if ((fetched & (1u << r)) == 0) {
      rowCells[r] = &s.At(row + static_cast<int>(r), col);
      fetched |= 1u << r;
    }
    Screen::Cell* out = rowCells[r] + 2 * g.drawn.DrawnColOf[i];
    // Both halves from a local: reading back the first half just written
    // would stall the store.
    const Screen::Cell cell{glyphs[value], static_cast<uint8_t>(g.model.Palette[value]), back};
    out[0] = cell;
    out[1] = cell;
  };
  for (int i = 0; i < count; ++i) {
    if (cells[i] != drawn[i]) redraw(i);
  }
}

}  // namespace

void DrawBoard(Program& g, int row, int col) {
  const int w = g.model.BoardWidth;
  const int rows = g.model.BoardHeight + 2;
  if (w <= 0 || rows <= 0) return;
  const bool onScreen =
      row >= 1 && row + rows - 1 <= Screen::Rows && col >= 1 && col + 2 * w - 1 <= Screen::Cols;
  const int last = rows * w - 1;
  const CellGlyphs glyphs = GlyphsOf(g);
  if (!onScreen || last >= static_cast<int>(g.model.BoardGrid.size())) {
    // Off the screen's edge the console's own cursor rules decide where each
    // cell lands; print cell by cell.
    g.drawn.DrawnValid = false;
    for (int r = 0; r < rows; ++r) {
      for (int q = 0; q < w; ++q) {
        const int v = g.model.BoardGrid[r * w + q];
        PrintCell(g, row + r, col + 2 * q, v, glyphs[v]);
      }
    }
    return;
  }
  // The board lies wholly on the screen: write the cells straight into the
  // buffer, as printing would, and print only the last one so that the
  // cursor, the current colour and the change marks end as after printing.
  Screen& s = g.scr;
  const int16_t* cells = g.model.BoardGrid.data();
  const bool sameAsDrawn = g.drawn.DrawnValid && g.drawn.DrawnRow == row && g.drawn.DrawnCol == col &&
                           g.drawn.DrawnWidth == w && g.drawn.DrawnRows == rows && g.drawn.DrawnBack == s.Back() &&
                           g.drawn.DrawnCellVersion == s.CellVersion() && g.model.Palette == g.drawn.DrawnPalette &&
                           glyphs == g.drawn.DrawnGlyphs;
  int fore = s.Fore();
  if (sameAsDrawn) {
    // Only the cells that changed since that drawing are written.
    DrawChangedCells(g, row, col, last + 1, glyphs);
    if (last > 0) fore = g.model.Palette[cells[last - 1]];
  } else {
    const auto back = static_cast<uint8_t>(s.Back());
    for (int r = 0, i = 0; r < rows; ++r) {
      Screen::Cell* out = &s.At(row + r, col);
      for (int q = 0; q < w && i < last; ++q, ++i) {
        const int x = g.model.Palette[cells[i]];
        if (x >= 0 && x <= 15) fore = x;
        const Screen::Cell cell{glyphs[cells[i]], static_cast<uint8_t>(fore), back};
        out[2 * q] = cell;
        out[2 * q + 1] = cell;
      }
    }
    std::copy(cells, cells + last + 1, g.drawn.DrawnCells.begin());
    g.drawn.DrawnPalette = g.model.Palette;
    g.drawn.DrawnGlyphs = glyphs;
    g.drawn.DrawnRow = static_cast<int16_t>(row);
    g.drawn.DrawnCol = static_cast<int16_t>(col);
    g.drawn.DrawnWidth = static_cast<int16_t>(w);
    g.drawn.DrawnRows = static_cast<int16_t>(rows);
    g.drawn.DrawnBack = static_cast<int16_t>(s.Back());
    for (int r = 0, i = 0; r < rows; ++r) {
      for (int q = 0; q < w; ++q, ++i) {
        g.drawn.DrawnRowOf[i] = static_cast<uint8_t>(r);
        g.drawn.DrawnColOf[i] = static_cast<uint8_t>(q);
      }
    }
    // A colour outside the console's 16 carries the previous cell's colour
    // on, which a cell-by-cell update cannot repeat.
    g.drawn.DrawnValid = std::all_of(g.model.Palette.begin(), g.model.Palette.end(),
                               [](int16_t x) { return x >= 0 && x <= 15; });
  }
  // The last cell printed: the colour, the cursor and the change marks end
  // as after printing every cell.
  s.Color(fore);
  PrintCell(g, row + rows - 1, col + 2 * (w - 1), cells[last], glyphs[cells[last]]);
  g.drawn.DrawnCells[last] = cells[last];
  g.drawn.DrawnCellVersion = s.CellVersion();
}

void DrawShape(Program& g, int k, int row, int col, int x) { DrawShapeWith(g, k, row, col, x, FullBlock); }

void DrawPieceAt(Program& g, int p, int o, int row, int col, int a, int x) {
  if (p == 0) return;
  const int w = g.model.BoardWidth;
  // A piece drawn in its own colour shows its letter in the letters view.
  const uint8_t glyph = x == p ? GlyphsOf(g)[p & 15] : FullBlock;
  DrawShapeWith(g, g.model.PieceState[p][ShapeBase] + o, row + a / w, col + 2 * (a % w), x, glyph);
}

void MarkPieceAt(Program& g, int p, int o, int row, int col, int a) {
  constexpr uint8_t Shade = 177;
  if (p <= 0 || p >= WallCell) return;
  const int w = g.model.BoardWidth;
  DrawShapeWith(g, g.model.PieceState[p][ShapeBase] + o, row + a / w, col + 2 * (a % w), p, Shade);
}

void DrawBoardCell(Program& g, int cell, int row, int col) {
  const int w = g.model.BoardWidth;
  if (w <= 0 || cell < 0 || cell >= static_cast<int>(g.model.BoardGrid.size())) return;
  const int16_t x = g.model.BoardGrid[cell];
  PrintCell(g, row + cell / w, col + 2 * (cell % w), x, GlyphsOf(g)[x & 15]);
}

void PadSolutionLabel(Program& g) {
  Screen& s = g.scr;
  const int end = std::min(g.model.PlayCol + SolutionLabelWidth - 1, Screen::Cols - 1);
  if (s.CursorCol() <= end) s.Print(std::string(end - s.CursorCol() + 1, ' '));
}

void PlaceCursorOnCell(Program& g, int a, int row, int col) {
  if (a > 0) g.model.LastCursorCell = static_cast<int16_t>(a);
  const int w = g.model.BoardWidth;
  g.scr.Locate(row + g.model.LastCursorCell / w, col + 2 * (g.model.LastCursorCell % w));
  g.scr.SetCursor(20);
}

void DrawPieceTray(Program& g) {
  int k = 0;
  for (int i = 1; i <= g.model.PieceCount; ++i) {
    k += g.model.PieceState[i][OrientationCount];
    const int c = g.model.PieceCount == 14 ? 6 * i - 5 : 6 * i - 1;
    DrawShape(g, k, 20, c, g.model.PieceState[i][Orientation] == 0 ? i : 0);
    g.scr.Color(g.model.Palette[i]);
    g.scr.Locate(18, c);
    g.scr.PrintLine(g.model.PieceLetter[i]);
  }
  g.scr.Color(11);
  g.scr.Locate(25, 55);
  g.scr.Print(CreditLine);
}

}  // namespace lumora
