// Cursor keys in the board editor: moves that wrap around the edges and
// slide over walls, the starting cell, Home through the placement history
// and End.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/editor_fixture.h"
#include "search/solution_store.h"

namespace lumora {
namespace {

using testing::EditorRun;
using testing::PutAllBut;
using testing::Solved6x10;
using testing::SolvedVartel;

// Random numbers that put game 8's cross at row 3, column 4:
//   ############
//   ####....####   rows 1, 2
//   #..........#   rows 3..6
//   ####....####   rows 7..9
const std::vector<double> Cross3x4 = {0.4, 0.5};

struct MoveCase {
  const char* what;
  int game;
  const char* keys;
  int cell;
};

TEST(CursorKeys, MovesWrapAroundTheEdgesAndSlideOverWalls) {
  const std::vector<MoveCase> cases = {
      // 6x10 (12 cells a row), starting on cell 13.
      {"Left from the first cell of a row: last cell of that row", 2, "Down Left", 34},
      {"Right from the last cell of a row: first cell of that row", 2, "Left Right", 13},
      {"Down from the bottom row: row 1, same column", 2, "Up Right Down", 14},
      {"Up from the top row: bottom row, same column", 2, "Right Up", 74},
      // 8x8 with the centre hole (10 cells a row): cells 44, 45, 54, 55.
      {"Right over the hole", 6, "Down Down Down Right Right Right", 46},
      {"Left over the hole", 6, "Down Down Down Down Right Right Right Left", 53},
      {"Down onto the hole slides right", 6, "Down Down Right Right Right Down", 46},
      {"Up onto the hole slides left", 6, "Up Up Up Right Right Right Up", 53},
      // 8x8 without its corners: cells 11, 18, 81, 88; starting on cell 12.
      {"Left past the corner to the end of the row", 1, "Left", 17},
      {"Up onto a corner slides back into the bottom row", 1, "Down Left Up", 87},
      {"Down onto a corner slides right", 1, "Down Down Down Down Down Down Left Down", 82},
      // The cross, starting on cell 16.
      {"Left across the corners of the top bar", 8, "Left", 19},
      {"Right across the corners round to the bar's first cell", 8, "Right Right Right Right", 16},
      {"Up from the bar's left end into the row above's last open cell", 8,
       "Down Down Left Left Left Up", 19},
      {"Down from the bar's right end into the next row's first open cell", 8,
       "Up Up Up Up Right Right Right Right Right Right Down", 100},
      {"Up from the top of the cross to its bottom", 8, "Up", 112},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.what);
    EditorRun run(c.game, c.game == 8 ? Cross3x4 : std::vector<double>{});
    run.Edit(std::string(c.keys) + " Enter n");
    EXPECT_EQ(run.g().cursor.CursorCell, c.cell);
  }
}

TEST(CursorKeys, CursorIsShownOnItsCell) {
  EditorRun run(2);
  run.Edit("Down Right Enter n");
  // Cell 26 of the board at row 5, column 44: row 7, column 48.
  EXPECT_EQ(run.t.screen.CursorRow(), 7);
  EXPECT_EQ(run.t.screen.CursorCol(), 48);
  EXPECT_TRUE(run.t.screen.CursorVisible());
}

struct StartCase {
  const char* what;
  int game;
  const char* leftOff;  // pieces of the complete board not put
  int cell;
};

TEST(CursorKeys, StartsOnTheFirstFreeCell) {
  const std::vector<StartCase> cases = {
      {"empty 6x10", 2, "UXFIWLNPTYVZ", 13},
      {"8x8 without corners", 1, "", 12},
      {"the U's cells left free", 2, "U", 13},
      {"the I's cells left free", 2, "I", 17},
      {"full 6x10: the middle of the grid", 2, "", 36},
      {"full vartel: the middle of the grid, 49.5 to even", 11, "", 50},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.what);
    EditorRun run(c.game);
    if (c.game == 2) PutAllBut(run, Solved6x10, c.leftOff);
    if (c.game == 11) PutAllBut(run, SolvedVartel, c.leftOff);
    run.Edit("Enter n");
    EXPECT_EQ(run.g().cursor.CursorCell, c.cell);
  }
}

// Three pieces: the I at 13, the X at 16 and the L at 14; End then puts the
// cursor on cell 17, the first empty one.
constexpr const char* ThreePieces = "I Right Right Right X End L End";

struct HomeCase {
  const char* keys;
  int cell;
};

TEST(CursorKeys, HomeWalksBackThroughThePlacements) {
  const std::vector<HomeCase> cases = {
      {"", 17},
      {"Home", 14},
      {"Home Home", 16},
      {"Home Home Home", 13},
      // At the first placement the walk turns: first and second in turn.
      {"Home Home Home Home", 16},
      {"Home Home Home Home Home", 13},
      // End starts the walk over.
      {"Home Home End Home", 14},
      // After all pieces were taken off through the menu, the walk starts
      // over at the latest placement recorded.
      {"Home Home Home Right Enter r Home", 13},
  };
  for (const HomeCase& c : cases) {
    SCOPED_TRACE(c.keys);
    EditorRun run(2);
    run.Edit(std::string(ThreePieces) + " " + c.keys + " Enter n");
    EXPECT_EQ(run.g().board.LevelCell[1], 13);
    EXPECT_EQ(run.g().board.LevelCell[2], 16);
    EXPECT_EQ(run.g().board.LevelCell[3], 14);
    EXPECT_EQ(run.g().cursor.CursorCell, c.cell);
  }
}

TEST(CursorKeys, HomeStartsOverWhenTheBoardFilledUpSinceTheLastPress) {
  // The anchors of a complete vartel board are in the history; the board
  // itself is record 1.
  EditorRun run(11);
  Program& g = run.g();
  PutAllBut(run, SolvedVartel, "");
  g.search.SolutionCount = 1;
  SnapshotSolution(g.store, g.board, g.search.SolutionCount);
  ResetBoard(g.board);
  g.board.NextLevel = 1;
  // On the empty board Home turns at the first slots (cells 12 and 27);
  // after the complete record came up it starts over at the latest
  // placement, the I's anchor.
  run.Edit("Home Home Enter n");
  EXPECT_EQ(g.cursor.CursorCell, 27);
  EditorRun full(11);
  PutAllBut(full, SolvedVartel, "");
  full.g().search.SolutionCount = 1;
  SnapshotSolution(full.g().store, full.g().board, full.g().search.SolutionCount);
  ResetBoard(full.g().board);
  full.g().board.NextLevel = 1;
  full.Edit("Home Home PgUp Home Enter n");
  EXPECT_EQ(full.g().board.NextLevel, 15);
  EXPECT_EQ(full.g().cursor.CursorCell, 102);
}

struct SlotCase {
  const char* what;
  int slot;
  int cell;
};

TEST(CursorKeys, HomeUsesOnlyPlayableCellsOfThisBoard) {
  // An empty 6x10 board, cursor on cell 14: Home goes to the cell left in
  // the first slot by an earlier placement, if it is one of this board's.
  const std::vector<SlotCase> cases = {
      {"never written", 0, 14},
      {"a cell of this board", 40, 40},
      {"a wall of this board", 24, 14},
      {"beyond this board", 150, 14},
  };
  for (const SlotCase& c : cases) {
    SCOPED_TRACE(c.what);
    EditorRun run(2);
    run.g().board.LevelCell[1] = static_cast<int16_t>(c.slot);
    run.Edit("Right Home Enter n");
    EXPECT_EQ(run.g().cursor.CursorCell, c.cell);
  }
  EditorRun run(2);
  run.Edit("Right Home Right Enter n");
  EXPECT_EQ(run.g().cursor.CursorCell, 15) << "the cursor keeps moving on the board";
}

TEST(CursorKeys, EndOnAFullBoardGoesToTheLastCellOfTheBottomRow) {
  EditorRun run(2);
  PutAllBut(run, Solved6x10, "");
  run.Edit("End Enter n");
  EXPECT_EQ(run.g().cursor.CursorCell, 82);
}

}  // namespace
}  // namespace lumora
