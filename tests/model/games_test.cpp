/*
 * SetupGame and ResetBoard are checked for every game number 1 to 11: the grid's size and cells,
 * the board's screen places, the piece set loaded, and the tray and board colours. The cross
 * boards and the board with a hole depend on random numbers; the tests set the test console's
 * scripted random values and clock before starting the program, then read the grid back through
 * BoardMap and CountCells. Each case starts its own TestProgram, so no state carries from one game
 * to the next.
 */
#include "model/games.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "console/colours.h"
#include "model/board_map.h"
#include "model/placement.h"
#include "model/render.h"
#include "support/test_program.h"

namespace lumora {
namespace {

using testing::BoardMap;
using testing::CountCells;
using testing::TestProgram;

// The row where the tray shows the pieces' letters.
constexpr int TrayLetterRow = 18;

// What the palette gives the player: on the tray every piece of the set
// shows in a colour of its own, never black, and on the board the walls are
// brown and the empty cells black.
TEST(InitPalette, EveryPieceShowsInAColourOfItsOwn) {
  // Game 2 loads the twelve pentominoes and game 11 the fourteen vartel pieces, so both sets are
  // drawn.
  for (int game : {2, 11}) {
    TestProgram t;
    t.StartAs(game);
    const PuzzleBoard& m = t.g->board;
    const BoardPlaces& places = t.g->places;
    DrawPieceTray(t.screen, m);
    DrawBoard(t.screen, m, t.g->drawn, places.PlayRow, places.PlayCol);
    std::set<int> colours;
    int letters = 0;
    // Every non-blank character on the tray's letter row counts as one piece; the count and the
    // number of distinct colours must both equal PieceCount, so no two pieces share a colour.
    for (int col = 1; col <= Screen::Cols; ++col) {
      const auto& cell = t.screen.At(TrayLetterRow, col);
      if (cell.ch == ' ' || cell.ch == 0) continue;
      ++letters;
      colours.insert(cell.fore);
    }
    EXPECT_EQ(letters, m.PieceCount) << "game " << game;
    EXPECT_EQ(colours.size(), static_cast<size_t>(m.PieceCount)) << "game " << game;
    EXPECT_FALSE(colours.contains(Colour::Black)) << "game " << game;
    // The play position is the grid's top-left corner, a wall, so it shows brown; the point four
    // rows down and eight columns right is expected to show an empty cell's black.
    EXPECT_EQ(t.screen.At(places.PlayRow, places.PlayCol).fore, Colour::Brown) << "game " << game;
    EXPECT_EQ(t.screen.At(places.PlayRow + 4, places.PlayCol + 8).fore, Colour::Black)
        << "game " << game;
  }
}

struct Geometry {
  int game;
  // lastCell is (height + 2) * width - 1 and bottomRowCell is height * width + 1, the first inner
  // cell of the last play row: game 2 gives 8 * 12 - 1 = 95 and 6 * 12 + 1 = 73. width counts the
  // two wall columns.
  int height, width, lastCell, bottomRowCell;
  int playRow, playCol, searchRow, searchCol, labelGap;
  int pieceCount, shapeSteps;
};

void PrintTo(const Geometry& e, std::ostream* os) { *os << "game " << e.game; }

class GameGeometry : public ::testing::TestWithParam<Geometry> {};

TEST_P(GameGeometry, SetupGameSetsTheBoardAndItsScreenPlaces) {
  const Geometry& e = GetParam();
  TestProgram t;
  t.StartAs(e.game);
  const Program& g = *t.g;
  EXPECT_EQ(g.board.GameId, static_cast<Game>(e.game));
  EXPECT_EQ(g.board.BoardHeight, e.height);
  EXPECT_EQ(g.board.BoardWidth, e.width);
  EXPECT_EQ(g.board.LastCell, e.lastCell);
  EXPECT_EQ(g.board.BottomRowCell, e.bottomRowCell);
  EXPECT_EQ(g.places.PlayRow, e.playRow);
  EXPECT_EQ(g.places.PlayCol, e.playCol);
  EXPECT_EQ(g.places.SearchRow, e.searchRow);
  EXPECT_EQ(g.places.SearchCol, e.searchCol);
  EXPECT_EQ(g.places.LabelGap, e.labelGap);
  EXPECT_EQ(g.board.PieceCount, e.pieceCount);
  EXPECT_EQ(g.board.ShapeSteps, e.shapeSteps);
  // The vartel board is 9 by 9; every other game plays 60 cells. Game 2 then has 96 - 60 = 36
  // walls.
  const int playable = e.game == 11 ? 81 : 60;
  EXPECT_EQ(CountCells(g, EmptyCell, 0, g.board.LastCell), playable);
  EXPECT_EQ(CountCells(g, WallCell, 0, g.board.LastCell), g.board.LastCell + 1 - playable);
}

// Values in field order: game, height, width, lastCell, bottomRowCell, playRow, playCol,
// searchRow, searchCol, labelGap, pieceCount, shapeSteps.
INSTANTIATE_TEST_SUITE_P(Games, GameGeometry,
                         ::testing::Values(Geometry{1, 8, 10, 99, 81, 5, 46, 5, 16, 2, 12, 4},
                                           Geometry{2, 6, 12, 95, 73, 5, 44, 5, 14, 2, 12, 4},
                                           Geometry{3, 5, 14, 97, 71, 5, 44, 5, 10, 2, 12, 4},
                                           Geometry{4, 4, 17, 101, 69, 5, 42, 5, 6, 2, 12, 4},
                                           Geometry{5, 3, 22, 109, 67, 4, 20, 11, 20, 1, 12, 4},
                                           Geometry{6, 8, 10, 99, 81, 5, 46, 5, 16, 2, 12, 4},
                                           Geometry{7, 8, 10, 99, 81, 4, 46, 4, 16, 2, 12, 4},
                                           Geometry{8, 9, 12, 131, 109, 4, 46, 4, 12, 2, 12, 4},
                                           Geometry{9, 11, 14, 181, 155, 3, 44, 3, 10, 1, 12, 4},
                                           Geometry{10, 9, 10, 109, 91, 4, 44, 4, 18, 1, 12, 4},
                                           Geometry{11, 9, 11, 120, 100, 4, 44, 4, 16, 1, 14, 9}));

struct Map {
  int game;
  std::vector<std::string> rows;
};

void PrintTo(const Map& m, std::ostream* os) { *os << "game " << m.game; }

class FixedBoard : public ::testing::TestWithParam<Map> {};

TEST_P(FixedBoard, ResetBoardBuildsTheGamesCells) {
  const Map& m = GetParam();
  TestProgram t;
  t.StartAs(m.game);
  EXPECT_EQ(BoardMap(*t.g), m.rows);
}

// Game 1 is 8 by 8 less its four corners and game 6 less its centre two by two, 60 cells each; the
// grid has a wall row above and below and a wall column on each side.
INSTANTIATE_TEST_SUITE_P(
    Games, FixedBoard,
    ::testing::Values(Map{1,
                          {"##########", "##......##", "#........#", "#........#", "#........#",
                           "#........#", "#........#", "#........#", "##......##", "##########"}},
                      Map{6,
                          {"##########", "#........#", "#........#", "#........#", "#...##...#",
                           "#...##...#", "#........#", "#........#", "#........#", "##########"}},
                      Map{2,
                          {"############", "#..........#", "#..........#", "#..........#",
                           "#..........#", "#..........#", "#..........#", "############"}},
                      Map{5,
                          {"######################", "#....................#",
                           "#....................#", "#....................#",
                           "######################"}},
                      Map{11,
                          {"###########", "#.........#", "#.........#", "#.........#",
                           "#.........#", "#.........#", "#.........#", "#.........#",
                           "#.........#", "#.........#", "###########"}}));

TEST(ResetBoard, TakesEveryPieceOffWhateverTheStateHeld) {
  TestProgram t;
  t.StartAs(2);
  Program& g = *t.g;
  // Piece 4 is laid in orientation 1 at cell 13, and piece 7 is given values no placement made, so
  // the reset must clear both kinds.
  PlacePiece(g.board, 4, 1, 13);
  ASSERT_EQ(g.board.PieceState[4][Orientation], 1);
  g.board.PieceState[7][Orientation] = 3;  // a stale entry
  g.board.PieceState[7][Anchor] = 50;
  ResetBoard(g.board);
  for (int p = 1; p <= 12; ++p) {
    EXPECT_EQ(g.board.PieceState[p][Orientation], 0) << p;
    // After a reset every piece has orientation 0 and anchor 12 in this game, and all 60 cells are
    // empty again.
    EXPECT_EQ(g.board.PieceState[p][Anchor], 12) << p;
  }
  EXPECT_EQ(CountCells(g, EmptyCell, 0, g.board.LastCell), 60);
}

// A random number r for which 1 + floor(scale * r) = v.
double DrawFor(int v, double scale) { return (v - 0.5) / scale; }

struct CrossGame {
  int game;
  int barWidth;
  double rowScale, colScale;
  int maxRow, maxCol;
};

void PrintTo(const CrossGame& x, std::ostream* os) { *os << "game " << x.game; }

class CrossBoard : public ::testing::TestWithParam<CrossGame> {};

// Each reachable corner of the cross is drawn exactly by its own program. The bars cross inside
// the frame: for game 8 four rows of 10 plus four columns of 9 less their 16 shared cells give 40
// + 36 - 16 = 60, as game 9 gives 36 + 33 - 9 and game 10 gives 40 + 45 - 25.
TEST_P(CrossBoard, EveryDrawnPositionGivesOneCrossOfSixtyCells) {
  const CrossGame& x = GetParam();
  for (int row = 1; row <= x.maxRow; ++row) {
    for (int col = 1; col <= x.maxCol; ++col) {
      TestProgram t;
      // The row is drawn first, then the column, each from its own scaled value.
      t.con.SetRandomValues({DrawFor(row, x.rowScale), DrawFor(col, x.colScale)});
      t.StartAs(x.game);
      const Program& g = *t.g;
      ASSERT_EQ(g.board.CrossRow, row);
      ASSERT_EQ(g.board.CrossCol, col);
      for (int r = 0; r <= g.board.BoardHeight + 1; ++r) {
        for (int c = 0; c < g.board.BoardWidth; ++c) {
          const bool inside =
              r >= 1 && r <= g.board.BoardHeight && c >= 1 && c <= g.board.BoardWidth - 2;
          const bool inBar =
              (r >= row && r < row + x.barWidth) || (c >= col && c < col + x.barWidth);
          EXPECT_EQ(g.board.BoardGrid[r * g.board.BoardWidth + c],
                    inside && inBar ? EmptyCell : WallCell)
              << "cross at " << row << "," << col << ", cell row " << r << " column " << c;
        }
      }
      EXPECT_EQ(CountCells(g, EmptyCell, 0, g.board.LastCell), 60);
      // The ten cells after LastCell are walls too.
      EXPECT_EQ(CountCells(g, WallCell, g.board.LastCell + 1, g.board.LastCell + 10), 10);
    }
  }
}

TEST_P(CrossBoard, TheSmallestAndLargestRandomNumbersStayInside) {
  const CrossGame& x = GetParam();
  // With r as the only scripted value, 0 must give the first row and column and 0.999999 the last
  // ones, with the cross still all inside.
  for (double r : {0.0, 0.999999}) {
    TestProgram t;
    t.con.SetRandomValues({r});
    t.StartAs(x.game);
    EXPECT_EQ(t.g->board.CrossRow, r == 0 ? 1 : x.maxRow);
    EXPECT_EQ(t.g->board.CrossCol, r == 0 ? 1 : x.maxCol);
    EXPECT_EQ(CountCells(*t.g, EmptyCell, 0, t.g->board.LastCell), 60);
  }
}

// maxRow and maxCol are 1 + floor(scale * 0.999999): for game 8, 5.996 gives 5 and so row 6, and
// 6.997 gives column 7.
INSTANTIATE_TEST_SUITE_P(Games, CrossBoard,
                         ::testing::Values(CrossGame{8, 4, 5.996, 6.997, 6, 7},
                                           CrossGame{9, 3, 8.999, 9.991, 9, 10},
                                           CrossGame{10, 5, 4.99, 3.993, 5, 4}));

TEST(CrossBoard, BarsFourWideAtRowThreeColumnFour) {
  TestProgram t;
  // For game 8, 1 + floor(5.996 * 0.4) = 3 and 1 + floor(6.997 * 0.5) = 4: the bars cover rows 3
  // to 6 and columns 4 to 7.
  t.con.SetRandomValues({0.4, 0.5});
  t.StartAs(8);
  EXPECT_EQ(BoardMap(*t.g), (std::vector<std::string>{
                                "############", "####....####", "####....####", "#..........#",
                                "#..........#", "#..........#", "#..........#", "####....####",
                                "####....####", "####....####", "############"}));
}

TEST(CrossBoard, ResetBoardRebuildsTheSameCrossUntilTheGameIsSetUpAgain) {
  TestProgram t;
  // The first two values place the first cross at row 1, column 9; setting the game up again draws
  // the next two, 0.7 and 0.2, giving row 7, column 2, so its map must differ.
  t.con.SetRandomValues({0.1, 0.9, 0.7, 0.2});
  t.StartAs(9);
  Program& g = *t.g;
  const auto first = BoardMap(g);
  // Column 1 of the cross's first row lies in its horizontal bar, so the piece covers cells the
  // reset must free.
  PlacePiece(g.board, 4, 1, g.board.CrossRow * g.board.BoardWidth + 1);
  ResetBoard(g.board);
  EXPECT_EQ(BoardMap(g), first);
  SetupGame(g, Game::CrossThreeWide);
  EXPECT_NE(BoardMap(g), first);
  EXPECT_EQ(CountCells(g, EmptyCell, 0, g.board.LastCell), 60);
}

struct HoleCase {
  double ra, rb;
  int holeCell;
};

void PrintTo(const HoleCase& h, std::ostream* os) { *os << "r = " << h.ra << ", " << h.rb; }

class RandomHole : public ::testing::TestWithParam<HoleCase> {};

TEST_P(RandomHole, TheHoleIsRoundedHalfToEvenAndStaysInside) {
  const HoleCase& h = GetParam();
  TestProgram t;
  t.con.SetRandomValues({h.ra, h.rb});
  t.StartAs(7);
  const Program& g = *t.g;
  EXPECT_EQ(g.board.HoleCell, h.holeCell);
  // The hole is a two by two block of walls at the drawn cell, the cell to its right and the two
  // cells below them, ten cells a row.
  for (int cell : {h.holeCell, h.holeCell + 1, h.holeCell + 10, h.holeCell + 11}) {
    EXPECT_EQ(g.board.BoardGrid[cell], WallCell) << cell;
  }
  EXPECT_EQ(CountCells(g, EmptyCell, 0, g.board.LastCell), 60);
  for (int r = 1; r <= 8; ++r) {  // the frame stays whole: the hole is inside it
    EXPECT_EQ(g.board.BoardGrid[r * 10], WallCell);
    EXPECT_EQ(g.board.BoardGrid[r * 10 + 9], WallCell);
  }
}

// The expected cells fit 10 * (1 + round(6 * ra)) + 1 + round(6 * rb), halves to even: 0.25 and
// 0.75 give 1.5 to 2 and 4.5 to 4, so 30 + 5 = 35, and 0.999 gives 6 for 77 at the bottom right.
INSTANTIATE_TEST_SUITE_P(Values, RandomHole,
                         ::testing::Values(HoleCase{0.0, 0.0, 11},      // top left
                                           HoleCase{0.999, 0.999, 77},  // bottom right
                                           HoleCase{0.25, 0.75, 35},    // 1.5 -> 2, 4.5 -> 4
                                           HoleCase{0.5, 0.5, 44},      // 3, 3: the centre
                                           HoleCase{0.999, 0.0, 71},    // bottom left
                                           HoleCase{0.0, 0.999, 17}));  // top right

// Both programs have the same clock but b draws twice first; the same hole means setting up the
// game draws from a generator seeded by the clock, not from the earlier history.
TEST(RandomHole, TheGeneratorIsReseededFromTheClock) {
  TestProgram a;
  a.con.SetClock(1000.5);
  a.StartAs(7);
  TestProgram b;
  b.con.SetClock(1000.5);
  b.con.Random();  // a different history before the game is set up
  b.con.Random();
  b.StartAs(7);
  EXPECT_EQ(a.g->board.HoleCell, b.g->board.HoleCell);
}

TEST(SetupGame, GameOneStartsTheExpertPointsAtZero) {
  TestProgram t;
  t.StartAs(2);
  // Points survive setting up SixByTen but are set to zero by setting up CornerlessEightByEight.
  t.g->progress.Points = 42;
  SetupGame(*t.g, Game::SixByTen);
  EXPECT_EQ(t.g->progress.Points, 42);
  SetupGame(*t.g, Game::CornerlessEightByEight);
  EXPECT_EQ(t.g->progress.Points, 0);
}

TEST(SetupGame, AnUnknownGameLeavesTheCurrentOneAsItWas) {
  TestProgram t;
  t.StartAs(11);
  Program& g = *t.g;
  // A piece is laid first so that any reset would show in the map and piece states compared below.
  PlacePiece(g.board, 14, 1, 12);
  const auto board = BoardMap(g);
  const auto pieces = g.board.PieceState;
  // 0, 12 and -1 lie outside the games 1 to 11, and none of them may change the game, its set or
  // its board.
  for (int game : {0, 12, -1}) {
    SetupGame(g, static_cast<Game>(game));
    EXPECT_EQ(g.board.GameId, Game::Vartel);
    EXPECT_EQ(g.board.PieceCount, 14);
    EXPECT_EQ(g.board.ShapeSteps, 9);
    EXPECT_EQ(BoardMap(g), board);
    EXPECT_EQ(g.board.PieceState, pieces);
  }
}

// Only the vartel board is played with the fourteen letter pieces, and the
// board set up after it goes back to the pentominoes.
TEST(SetupGame, OnlyVartelTakesTheLetterPieces) {
  TestProgram t;
  t.StartAs(2);
  for (int game = 1; game <= 11; ++game) {
    // Each pass starts from the vartel set, so every switch away from it must reload the
    // pentominoes, and switching to game 11 must keep the letter pieces.
    SetupGame(*t.g, Game::Vartel);
    SetupGame(*t.g, static_cast<Game>(game));
    const bool vartel = static_cast<Game>(game) == Game::Vartel;
    EXPECT_EQ(IsVartelSet(t.g->board), vartel) << "game " << game;
    EXPECT_EQ(t.g->board.PieceCount, vartel ? VartelPieces : PentominoPieces) << "game " << game;
  }
}

}  // namespace
}  // namespace lumora
