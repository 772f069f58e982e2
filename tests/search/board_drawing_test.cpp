// DrawBoard writes only what changed since it last drew the same board at
// the same place; the screen must end as after drawing every cell, whatever
// else was written, coloured or moved in between.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>

#include "model/games.h"
#include "model/render.h"
#include "search/reference_search.h"
#include "search/search.h"
#include "search/solver_fixture.h"
#include "support/test_program.h"

namespace lumora::testing {
namespace {

// Two programs on the same game: one draws with DrawBoard, the other with
// the plain cell-by-cell drawing.
struct DrawingPair {
  explicit DrawingPair(int game) {
    drawn.StartAs(game);
    plain.StartAs(game);
  }

  void Draw(int row, int col) {
    DrawBoard(drawn.g->scr, drawn.g->board, drawn.g->drawn, row, col);
    ReferenceDrawBoard(*plain.g, row, col);
  }

  // The same change on both grids.
  void SetCell(int cell, int16_t value) {
    drawn.g->board.BoardGrid[cell] = value;
    plain.g->board.BoardGrid[cell] = value;
  }

  void ExpectSameScreen(const std::string& step) {
    const Screen& a = drawn.screen;
    const Screen& b = plain.screen;
    if (a.Visible() != b.Visible()) {
      ASSERT_EQ(drawn.con.Dump(), plain.con.Dump()) << step;
      ASSERT_EQ(drawn.con.ForeMap(), plain.con.ForeMap()) << step;
      ASSERT_EQ(drawn.con.BackMap(), plain.con.BackMap()) << step;
    }
    ASSERT_EQ(a.Generation(), b.Generation()) << step;
    ASSERT_EQ(a.CursorRow(), b.CursorRow()) << step;
    ASSERT_EQ(a.CursorCol(), b.CursorCol()) << step;
    ASSERT_EQ(a.Fore(), b.Fore()) << step;
    ASSERT_EQ(a.Back(), b.Back()) << step;
  }

  TestProgram drawn;
  TestProgram plain;
};

// A long random mix of grid changes, drawings at two places,
// text over and beside the boards, colour and palette changes and screen
// saves, compared after every step.
TEST(BoardDrawing, EndsAsDrawingEveryCell) {
  for (int game : {2, 5, 9, 11}) {
    DrawingPair pair(game);
    Program& g = *pair.drawn.g;
    std::mt19937 random(1234 + game);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int step = 0; step < 3000; ++step) {
      const std::string where = "game " + std::to_string(game) + " step " + std::to_string(step);
      switch (pick(10)) {
        case 0:
        case 1:
        case 2:
          for (int n = pick(8); n >= 0; --n) {
            pair.SetCell(pick(g.board.LastCell + 1), static_cast<int16_t>(pick(16)));
          }
          break;
        case 3:
        case 4:
          pair.Draw(g.places.SearchRow, g.places.SearchCol);
          break;
        case 5:
          pair.Draw(g.places.PlayRow, g.places.PlayCol);
          break;
        case 6: {
          const int row = 1 + pick(25);
          const int col = 1 + pick(80);
          const int fore = pick(16);
          for (TestProgram* t : {&pair.drawn, &pair.plain}) {
            t->screen.Color(fore);
            t->screen.Locate(row, col);
            t->screen.Print("ab");
          }
          break;
        }
        case 7: {
          const int back = pick(3);
          for (TestProgram* t : {&pair.drawn, &pair.plain}) t->screen.Color(-1, back);
          break;
        }
        case 8:
          if (pick(10) == 0) {
            const int index = pick(16);
            const auto colour = static_cast<int16_t>(pick(16));
            pair.drawn.g->board.Palette[index] = colour;
            pair.plain.g->board.Palette[index] = colour;
          }
          break;
        case 9:
          for (TestProgram* t : {&pair.drawn, &pair.plain}) {
            t->screen.CopyPage(1, 2);
            t->screen.Clear();
            t->screen.CopyPage(2, 1);
          }
          break;
      }
      pair.ExpectSameScreen(where);
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

// A board reaching past the screen's edge is printed cell by cell, as
// before, and the next drawing on the screen starts afresh.
TEST(BoardDrawing, OffTheScreenAndBack) {
  DrawingPair pair(9);
  Program& g = *pair.drawn.g;
  pair.Draw(20, 70);
  pair.ExpectSameScreen("off the screen");
  pair.SetCell(g.board.BoardWidth + 1, 3);
  pair.Draw(g.places.SearchRow, g.places.SearchCol);
  pair.ExpectSameScreen("back on the screen");
  pair.SetCell(g.board.BoardWidth + 2, 4);
  pair.Draw(g.places.SearchRow, g.places.SearchCol);
  pair.ExpectSameScreen("again");
}

// After a search drawn at every placement, the board changes without the
// search (the next game starts empty) and is drawn at the same place: every
// cell shows the new board.
TEST(BoardDrawing, AfterADrawnSearch) {
  TestProgram t;
  t.StartAs(5);
  Program& g = *t.g;
  PutPosition(g, Without(kThreeByTwenty, "IYZV"));
  g.search.ShowLevel = 1;
  g.search.SearchStartTime = ClockNow(g.con);
  SearchLevel(g, g.board.NextLevel);
  ASSERT_GT(g.search.SolutionCount, 0);
  ResetBoard(g.board);
  g.board.BoardGrid[g.board.BoardWidth + 1] = 3;
  DrawBoard(g.scr, g.board, g.drawn, g.places.SearchRow, g.places.SearchCol);
  for (int cell = 0; cell <= g.board.LastCell; ++cell) {
    const int row = g.places.SearchRow + cell / g.board.BoardWidth;
    const int col = g.places.SearchCol + 2 * (cell % g.board.BoardWidth);
    const Screen::Cell& shown = std::as_const(t.screen).At(row, col);
    EXPECT_EQ(shown.fore, g.board.Palette[g.board.BoardGrid[cell]]) << "cell " << cell;
  }
}

}  // namespace
}  // namespace lumora::testing
