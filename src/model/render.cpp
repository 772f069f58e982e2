#include "model/render.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <tuple>

#include "console/colours.h"
#include "model/games.h"
#include "model/picture_board.h"

namespace lumora {

namespace {

constexpr uint8_t FullBlock = 219;

// The glyph that fills the two columns of a cell, by cell value: a full
// block, or in the letters view the piece's letter on a piece's cells.
using CellGlyphs = std::array<uint8_t, std::tuple_size_v<decltype(PuzzleBoard::Palette)>>;

CellGlyphs GlyphsOf(const PuzzleBoard& m) {
  CellGlyphs glyphs;
  glyphs.fill(FullBlock);
  if (!m.LettersView) return glyphs;
  for (int p = 1; p <= m.PieceCount && p < WallCell; ++p) {
    const std::string& letter = m.PieceLetter[p];
    if (!letter.empty()) glyphs[p] = static_cast<uint8_t>(letter[0]);
  }
  return glyphs;
}

// Prints the glyph of a cell twice at the cursor.
void PrintGlyph(Screen& scr, uint8_t glyph) {
  const char text[2] = {static_cast<char>(glyph), static_cast<char>(glyph)};
  scr.Print(std::string_view(text, 2));
}

// The grid rows a step from square to square moves down: that of the row
// start nearest to it. A step along a row is at most 2 cells and one to the
// next row goes at most 3 cells back, so half a row tells them apart on every
// grid at least 7 cells wide, the narrowest board's 8 included.
int StepRows(int step, int width) {
  if (width <= 0) return 0;  // no board set up yet
  const int shifted = step + width / 2;
  return shifted >= 0 ? shifted / width : -((width - 1 - shifted) / width);
}

// Calls visit(row, col) for the screen place of each square of ShapeTable
// row k after the first, which stands at (row, col).
template <typename Visit>
void WalkShape(const PuzzleBoard& m, int k, int row, int col, Visit visit) {
  const auto& steps = m.ShapeTable[k];
  const int w = m.BoardWidth;
  for (int j = 1; j <= m.ShapeSteps; ++j) {
    const int s = steps[j];
    const int rows = StepRows(s, w);
    row += rows;
    col += 2 * (s - rows * w);
    visit(row, col);
  }
}

// The tray: each piece's letter on TrayLetterRow and its shape (the shape
// row k at which its orientations end) from TrayShapeRow, in a column of
// its own.
constexpr int TrayLetterRow = 18;
constexpr int TrayShapeRow = 20;

int TrayColumn(const PuzzleBoard& m, int piece) {
  return m.PieceCount == VartelPieces ? 6 * piece - 5 : 6 * piece - 1;
}

// One cell: two glyphs at (row, col) in the palette colour x.
void PrintCell(Screen& scr, const PuzzleBoard& m, int row, int col, int x, uint8_t glyph) {
  scr.Color(m.Palette[x]);
  scr.Locate(row, col);
  PrintGlyph(scr, glyph);
}

// The squares of ShapeTable row k from (row, col), in the palette colour x.
void DrawShapeWith(Screen& scr, const PuzzleBoard& m, int k, int row, int col, int x,
                   uint8_t glyph) {
  if (k == 0) return;
  PrintCell(scr, m, row, col, x, glyph);
  WalkShape(m, k, row, col, [&](int r, int c) {
    scr.Locate(r, c);
    PrintGlyph(scr, glyph);
  });
}

// Writes the cells of the board that differ from the last drawing at the
// same place (DrawnCells).
void DrawChangedCells(Screen& scr, const PuzzleBoard& m, DrawnBoardCache& drawn, int row, int col,
                      int count, const CellGlyphs& glyphs) {
  const auto back = static_cast<uint8_t>(scr.Back());
  const int16_t* cells = m.BoardGrid.data();
  int16_t* shown = drawn.DrawnCells.data();
  // The screen row of each board row, fetched when first needed.
  std::array<Screen::Cell*, 32> rowCells;
  uint32_t fetched = 0;
  auto redraw = [&](int i) {
    const int16_t value = cells[i];
    shown[i] = value;
    const unsigned r = drawn.DrawnRowOf[i];
    if ((fetched & (1u << r)) == 0) {
      rowCells[r] = &scr.At(row + static_cast<int>(r), col);
      fetched |= 1u << r;
    }
    Screen::Cell* out = rowCells[r] + 2 * drawn.DrawnColOf[i];
    // Both halves from a local: reading back the first half just written
    // would stall the store.
    const Screen::Cell cell{glyphs[value], static_cast<uint8_t>(m.Palette[value]), back};
    out[0] = cell;
    out[1] = cell;
  };
  for (int i = 0; i < count; ++i) {
    if (cells[i] != shown[i]) redraw(i);
  }
}

}  // namespace

void DrawBoard(Screen& scr, const PuzzleBoard& m, DrawnBoardCache& drawn, int row, int col) {
  const int w = m.BoardWidth;
  const int rows = m.BoardHeight + 2;
  if (w <= 0 || rows <= 0) return;
  const bool onScreen =
      row >= 1 && row + rows - 1 <= Screen::Rows && col >= 1 && col + 2 * w - 1 <= Screen::Cols;
  const int last = rows * w - 1;
  const CellGlyphs glyphs = GlyphsOf(m);
  if (!onScreen || last >= static_cast<int>(m.BoardGrid.size())) {
    // Off the screen's edge the console's own cursor rules decide where each
    // cell lands; print cell by cell.
    drawn.DrawnValid = false;
    for (int r = 0; r < rows; ++r) {
      for (int q = 0; q < w; ++q) {
        const int v = m.BoardGrid[r * w + q];
        PrintCell(scr, m, row + r, col + 2 * q, v, glyphs[v]);
      }
    }
    return;
  }
  // The board lies wholly on the screen: write the cells straight into the
  // buffer, as printing would, and print only the last one so that the
  // cursor, the current colour and the change marks end as after printing.
  const int16_t* cells = m.BoardGrid.data();
  const bool sameAsDrawn = drawn.DrawnValid && drawn.DrawnRow == row && drawn.DrawnCol == col &&
                           drawn.DrawnWidth == w && drawn.DrawnRows == rows &&
                           drawn.DrawnBack == scr.Back() &&
                           drawn.DrawnCellVersion == scr.CellVersion() &&
                           m.Palette == drawn.DrawnPalette && glyphs == drawn.DrawnGlyphs;
  int fore = scr.Fore();
  if (sameAsDrawn) {
    // Only the cells that changed since that drawing are written.
    DrawChangedCells(scr, m, drawn, row, col, last + 1, glyphs);
    if (last > 0) fore = m.Palette[cells[last - 1]];
  } else {
    const auto back = static_cast<uint8_t>(scr.Back());
    for (int r = 0, i = 0; r < rows; ++r) {
      Screen::Cell* out = &scr.At(row + r, col);
      for (int q = 0; q < w && i < last; ++q, ++i) {
        const int x = m.Palette[cells[i]];
        if (x >= 0 && x <= 15) fore = x;
        const Screen::Cell cell{glyphs[cells[i]], static_cast<uint8_t>(fore), back};
        out[2 * q] = cell;
        out[2 * q + 1] = cell;
      }
    }
    std::copy(cells, cells + last + 1, drawn.DrawnCells.begin());
    drawn.DrawnPalette = m.Palette;
    drawn.DrawnGlyphs = glyphs;
    drawn.DrawnRow = static_cast<int16_t>(row);
    drawn.DrawnCol = static_cast<int16_t>(col);
    drawn.DrawnWidth = static_cast<int16_t>(w);
    drawn.DrawnRows = static_cast<int16_t>(rows);
    drawn.DrawnBack = static_cast<int16_t>(scr.Back());
    for (int r = 0, i = 0; r < rows; ++r) {
      for (int q = 0; q < w; ++q, ++i) {
        drawn.DrawnRowOf[i] = static_cast<uint8_t>(r);
        drawn.DrawnColOf[i] = static_cast<uint8_t>(q);
      }
    }
    // A colour outside the console's 16 carries the previous cell's colour
    // on, which a cell-by-cell update cannot repeat.
    drawn.DrawnValid = std::all_of(m.Palette.begin(), m.Palette.end(),
                                   [](int16_t x) { return x >= 0 && x <= 15; });
  }
  // The last cell printed: the colour, the cursor and the change marks end
  // as after printing every cell.
  scr.Color(fore);
  PrintCell(scr, m, row + rows - 1, col + 2 * (w - 1), cells[last], glyphs[cells[last]]);
  drawn.DrawnCells[last] = cells[last];
  drawn.DrawnCellVersion = scr.CellVersion();
}

bool RedrawInCurrentView(Screen& scr, const PuzzleBoard& m, DrawnBoardCache& drawn, int row,
                         int col) {
  const int w = m.BoardWidth;
  const int rows = m.BoardHeight + 2;
  if (w <= 0 || rows <= 0 || rows * w > static_cast<int>(m.BoardGrid.size())) return false;
  if (row < 1 || row + rows - 1 > Screen::Rows || col < 1 || col + 2 * w - 1 > Screen::Cols)
    return false;
  PuzzleBoard shown = m;
  shown.LettersView = !m.LettersView;
  const CellGlyphs before = GlyphsOf(shown);
  const Screen& screen = scr;
  for (int r = 0, i = 0; r < rows; ++r) {
    for (int q = 0; q < w; ++q, ++i) {
      const Screen::Cell& left = screen.At(row + r, col + 2 * q);
      if (screen.At(row + r, col + 2 * q + 1) != left) return false;
      // The cell value whose colour and glyph the screen shows.
      int value = -1;
      for (int v = 0; v < static_cast<int>(before.size()) && value < 0; ++v) {
        if (m.Palette[v] == left.fore && before[v] == left.ch) value = v;
      }
      if (value < 0) return false;
      shown.BoardGrid[i] = static_cast<int16_t>(value);
    }
  }
  shown.LettersView = m.LettersView;
  DrawBoard(scr, shown, drawn, row, col);
  return true;
}

void DrawShape(Screen& scr, const PuzzleBoard& m, int k, int row, int col, int x) {
  DrawShapeWith(scr, m, k, row, col, x, FullBlock);
}

void DrawPieceAt(Screen& scr, const PuzzleBoard& m, int p, int o, int row, int col, int a, int x) {
  if (p == 0) return;
  const int w = m.BoardWidth;
  // A piece drawn in its own colour shows its letter in the letters view.
  const uint8_t glyph = x == p ? GlyphsOf(m)[p & 15] : FullBlock;
  DrawShapeWith(scr, m, m.PieceState[p][ShapeBase] + o, row + a / w, col + 2 * (a % w), x, glyph);
}

void MarkPieceAt(Screen& scr, const PuzzleBoard& m, int p, int o, int row, int col, int a) {
  constexpr uint8_t Shade = 177;
  if (p <= 0 || p >= WallCell) return;
  const int w = m.BoardWidth;
  DrawShapeWith(scr, m, m.PieceState[p][ShapeBase] + o, row + a / w, col + 2 * (a % w), p, Shade);
}

void DrawBoardCell(Screen& scr, const PuzzleBoard& m, int cell, int row, int col) {
  const int w = m.BoardWidth;
  if (w <= 0 || cell < 0 || cell >= static_cast<int>(m.BoardGrid.size())) return;
  const int16_t x = m.BoardGrid[cell];
  PrintCell(scr, m, row + cell / w, col + 2 * (cell % w), x, GlyphsOf(m)[x & 15]);
}

void PadSolutionLabel(Screen& scr, const BoardPlaces& places) {
  const int end = std::min(places.PlayCol + SolutionLabelWidth - 1, Screen::Cols - 1);
  if (scr.CursorCol() <= end) scr.Print(std::string(end - scr.CursorCol() + 1, ' '));
}

void PrintSolutionLabel(Screen& scr, const BoardPlaces& places, int row, int col, int32_t shown,
                        std::optional<int32_t> count, std::string_view tail) {
  scr.Locate(row, col);
  scr.Print("Solution");
  scr.PrintNumber(shown);
  if (count) {
    scr.Print("/");
    scr.PrintNumber(*count);
  }
  scr.Print(tail);
  PadSolutionLabel(scr, places);
}

void PlaceCursorOnCell(Screen& scr, const PuzzleBoard& m, EditorCursor& cursor, int a, int row,
                       int col) {
  if (a > 0) cursor.LastCursorCell = static_cast<int16_t>(a);
  const int w = m.BoardWidth;
  scr.Locate(row + cursor.LastCursorCell / w, col + 2 * (cursor.LastCursorCell % w));
  scr.SetCursor(20);
}

int BoardCellAt(const PuzzleBoard& m, int boardRow, int boardCol, int row, int col) {
  const int r = row - boardRow;
  const int c = col - boardCol;
  if (r < 0 || r >= m.BoardHeight + 2 || c < 0 || c >= 2 * m.BoardWidth) return -1;
  return r * m.BoardWidth + c / 2;
}

void DrawPieceTray(Screen& scr, const PuzzleBoard& m) {
  int k = 0;
  for (int i = 1; i <= m.PieceCount; ++i) {
    k += m.PieceState[i][OrientationCount];
    const int c = TrayColumn(m, i);
    DrawShape(scr, m, k, TrayShapeRow, c, m.PieceState[i][Orientation] == 0 ? i : EmptyCell);
    scr.Color(m.Palette[i]);
    scr.Locate(TrayLetterRow, c);
    scr.PrintLine(m.PieceLetter[i]);
  }
  scr.Color(Colour::LightCyan);
  scr.Locate(25, 55);
  scr.Print(CreditLine);
  DrawBoardTitle(scr, m);
}

int TrayPieceAt(const PuzzleBoard& m, int row, int col) {
  // Within a cell (two columns) of the place.
  auto at = [&](int r, int c) { return r == row && (col == c || col == c + 1); };
  int k = 0;
  for (int i = 1; i <= m.PieceCount; ++i) {
    k += m.PieceState[i][OrientationCount];
    const int c = TrayColumn(m, i);
    bool hit = (row == TrayLetterRow && col == c) || at(TrayShapeRow, c);
    WalkShape(m, k, TrayShapeRow, c, [&](int r, int cc) { hit = hit || at(r, cc); });
    if (hit) return i;
  }
  return 0;
}

}  // namespace lumora
