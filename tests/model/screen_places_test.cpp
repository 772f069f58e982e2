// Which board cell or tray piece a screen place shows, as a mouse click
// finds them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/render.h"
#include "support/test_program.h"

namespace lumora {
namespace {

using testing::TestProgram;

// The piece whose palette colour is colour (hex digit); 0 for none.
int PieceOfColour(const PuzzleBoard& m, char colour) {
  for (int p = 1; p <= m.PieceCount; ++p) {
    if (std::string("0123456789abcdef")[m.Palette[p] & 15] == colour) return p;
  }
  return 0;
}

// On the opening screen of the 6x10 game, where every piece has a colour of
// its own, each coloured place of the tray's letter row and shapes belongs
// to the piece of that colour, and every black place to none.
TEST(TrayPieceAt, EveryPlaceThatShowsAPieceAndNoOther) {
  TestProgram t;
  t.screen.Color(0);
  t.screen.Clear();
  t.StartAs(2);
  DrawPieceTray(t.g->scr, t.g->board);
  const std::vector<std::string> fore = t.con.ForeMap();
  for (int row = 17; row <= 24; ++row) {
    for (int col = 1; col <= 80; ++col) {
      const char colour = fore[row - 1][col - 1];
      EXPECT_EQ(TrayPieceAt(t.g->board, row, col), PieceOfColour(t.g->board, colour))
          << "row " << row << " col " << col;
    }
  }
  // The credit line on row 25 is no piece.
  EXPECT_EQ(TrayPieceAt(t.g->board, 25, 60), 0);
}

TEST(BoardCellAt, BothColumnsOfACellWithinTheFrameOnly) {
  TestProgram t;
  t.StartAs(2);
  const PuzzleBoard& m = t.g->board;
  const int top = t.g->places.PlayRow;
  const int left = t.g->places.PlayCol;
  const int rows = m.BoardHeight + 2;
  const int width = m.BoardWidth;
  for (int cell = 0; cell < rows * width; ++cell) {
    const int row = top + cell / width;
    const int col = left + 2 * (cell % width);
    EXPECT_EQ(BoardCellAt(m, top, left, row, col), cell);
    EXPECT_EQ(BoardCellAt(m, top, left, row, col + 1), cell);
  }
  for (const auto& [row, col] : std::vector<std::pair<int, int>>{
           {top - 1, left}, {top, left - 1}, {top + rows, left}, {top, left + 2 * width}}) {
    EXPECT_EQ(BoardCellAt(m, top, left, row, col), -1) << row << "," << col;
  }
}

}  // namespace
}  // namespace lumora
