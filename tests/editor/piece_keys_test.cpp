// Piece letters in the board editor: putting, turning, moving back, taking
// off, the letters that stand for other pieces, and the placement points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/editor_fixture.h"

namespace lumora {
namespace {

using testing::EditorRun;
using testing::PutAllBut;
using testing::Solved6x10;
using testing::SolvedVartel;

using Rows = std::vector<std::string>;

// "Enter n" at the end of a script opens the menu and chooses a new game,
// which ends the editor's run.

struct XCase {
  const char* where;
  const char* moves;  // from the first cell of the top row
  Rows board;
};

TEST(PieceLetters, XCoversTheCursorFromTheNearestAnchorAtOrBeforeIt) {
  const std::vector<XCase> cases = {
      {"middle: its top square on the cursor",
       "Down Right Right Right Right",
       {"############", "#..........#", "#....X.....#", "#...XXX....#", "#....X.....#",
        "#..........#", "#..........#", "############"}},
      {"bottom row: the anchor walks back until its bottom square is on the cursor",
       "Up Right Right Right Right",
       {"############", "#..........#", "#..........#", "#..........#", "#....X.....#",
        "#...XXX....#", "#....X.....#", "############"}},
      {"top-left corner: nowhere",
       "",
       {"############", "#..........#", "#..........#", "#..........#", "#..........#",
        "#..........#", "#..........#", "############"}},
      {"bottom-right corner: nowhere",
       "Up Left",
       {"############", "#..........#", "#..........#", "#..........#", "#..........#",
        "#..........#", "#..........#", "############"}},
  };
  for (const XCase& c : cases) {
    SCOPED_TRACE(c.where);
    EditorRun run(2);
    run.Edit(std::string(c.moves) + " X Enter n");
    EXPECT_EQ(run.Board(), c.board);
    const bool put = run.OnBoard('X');
    EXPECT_EQ(run.g().board.NextLevel, put ? 2 : 1);
  }
}

TEST(PieceLetters, PutPieceIsDrawnAndLeavesTheTray) {
  EditorRun run(2);
  EXPECT_EQ(run.t.screen.At(20, 11).fore, 12) << "X in the tray before";
  run.Edit("Down Right Right Right Right X Enter n");
  EXPECT_EQ(run.BoardColours(), (Rows{
                                    "666666666666666666666666",
                                    "660000000000000000000066",
                                    "6600000000cc000000000066",
                                    "66000000cccccc0000000066",
                                    "6600000000cc000000000066",
                                    "660000000000000000000066",
                                    "660000000000000000000066",
                                    "666666666666666666666666",
                                }));
  EXPECT_EQ(run.t.screen.At(20, 11).fore, 0) << "X gone from the tray";
  EXPECT_EQ(run.t.screen.At(18, 11).ch, 'X') << "its letter stays";
}

struct TurnCase {
  const char* keys;
  int orientation;
  int anchor;
};

TEST(PieceLetters, SameLetterTurnsThroughTheOrientationsThatFit) {
  // Cursor on row 1, column 4: every L orientation fits with its first
  // square there. Lower case counts as the same letter.
  const std::vector<TurnCase> cases = {
      {"L", 2, 16},
      {"L L", 3, 16},
      {"L L L", 4, 16},
      {"L L L L", 5, 16},
      {"l L l L l", 6, 16},
      {"L L L L L L", 7, 16},
      {"L L L L L L L", 8, 16},
      {"L L L L L L L L", 1, 16},
      // Every orientation used at the cursor: one cell back.
      {"L L L L L L L L L", 2, 15},
  };
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(c.keys);
    EditorRun run(2);
    run.Edit(std::string("Right Right Right ") + c.keys + " Enter n");
    const auto& l = run.g().board.PieceState[run.PieceNumber('L')];
    EXPECT_EQ(l[Orientation], c.orientation);
    EXPECT_EQ(l[Anchor], c.anchor);
    EXPECT_EQ(run.g().board.NextLevel, 2);
    EXPECT_EQ(run.g().board.LevelCell[1], c.anchor);
    EXPECT_EQ(run.g().progress.Points, 0);
  }
}

TEST(PieceLetters, AnotherKeyConfirmsThePieceAndIsHandledToo) {
  EditorRun run(2);
  // Right confirms the L and moves the cursor; the next L is a new
  // placement at the new cursor cell, so it moves the piece there.
  run.Edit("Right Right Right L L Right Enter n");
  const auto& l = run.g().board.PieceState[run.PieceNumber('L')];
  EXPECT_EQ(run.g().cursor.CursorCell, 17);
  EXPECT_EQ(l[Orientation], 3);
  EXPECT_EQ(l[Anchor], 16);

  EditorRun moved(2);
  moved.Edit("Right Right Right L L Down Down Down L Enter n");
  const auto& m = moved.g().board.PieceState[moved.PieceNumber('L')];
  EXPECT_EQ(moved.g().cursor.CursorCell, 52);
  EXPECT_EQ(m[Anchor], 52) << "the L left its old place for the cursor";
  EXPECT_EQ(moved.g().board.NextLevel, 2);
}

TEST(PieceLetters, LetterOnAnotherPieceTakesThatPieceOffFirst) {
  EditorRun swap(2);
  swap.Edit("Down Right Right Right Right X I Enter n");
  EXPECT_EQ(swap.Board(), (Rows{
                              "############",
                              "#..........#",
                              "#....I.....#",
                              "#....I.....#",
                              "#....I.....#",
                              "#....I.....#",
                              "#....I.....#",
                              "############",
                          }));
  EXPECT_EQ(swap.g().board.NextLevel, 2);

  // The U in the corner comes off, and the X fits nowhere there: both off.
  EditorRun bothOff(2);
  bothOff.Edit("U X Enter n");
  EXPECT_EQ(bothOff.PiecesOnBoard(), "");
  EXPECT_EQ(bothOff.g().board.NextLevel, 1);
  EXPECT_EQ(bothOff.Board()[1], "#..........#");
}

struct AliasCase {
  const char* keys;
  const char* onBoard;  // letters of the pieces on the board, in piece order
};

TEST(PieceLetters, LettersStandingForOtherPieces) {
  {
    SCOPED_TRACE("twelve pieces: E is the U");
    EditorRun run(2);
    run.Edit("Down Right Right Right E Enter n");
    EXPECT_EQ(run.PiecesOnBoard(), "U");
  }
  // Fourteen pieces, in set order A L B R T F N U S E M W Y I. Each first
  // piece goes into the top-left corner, the next one five rows lower.
  const std::vector<AliasCase> cases = {
      {"P", "B"},
      {"V", "R"},
      {"W", "W"},
      {"W Down Down Down Down Down W", "MW"},
      {"W Down Down Down Down Down W Right Right Right Right W", "EMW"},
      {"W Down Down Down Down Down M Right Right Right Right W", "EMW"},
      {"I", "I"},
      {"I Down Down Down Down Down I", "YI"},
      {"F", "F"},
      {"F Down Down Down Down Down F", "TF"},
      {"U", "U"},
      {"U Down Down Down Down Down U", "NU"},
  };
  for (const AliasCase& c : cases) {
    SCOPED_TRACE(c.keys);
    EditorRun run(11);
    run.Edit(std::string(c.keys) + " Enter n");
    EXPECT_EQ(run.PiecesOnBoard(), c.onBoard);
  }
}

TEST(PieceLetters, TwinLetterTurnsThePieceUnderTheCursor) {
  // With W on the board and the cursor on the M, "W" turns the M.
  EditorRun run(11);
  run.Edit("W Down Down Down Down Down W W Enter n");
  EXPECT_EQ(run.PiecesOnBoard(), "MW");
  EXPECT_NE(run.g().board.PieceState[run.PieceNumber('M')][Orientation], 0);
}

struct ACase {
  const char* where;
  const char* moves;
  int cursor;
  int orientation;
  int anchor;
};

TEST(PieceLetters, VartelAMovesTheCursorUpARowAtATime) {
  const std::vector<ACase> cases = {
      {"bottom row, column 1: two rows up", "Up", 78, 2, 78},
      {"row 7, column 8: to cell 73", "Up Up Up Right Right Right Right Right Right Right", 73, 4,
       73},
  };
  for (const ACase& c : cases) {
    SCOPED_TRACE(c.where);
    EditorRun run(11);
    run.Edit(std::string(c.moves) + " A Enter n");
    EXPECT_EQ(run.g().cursor.CursorCell, c.cursor);
    const auto& a = run.g().board.PieceState[1];
    EXPECT_EQ(a[Orientation], c.orientation);
    EXPECT_EQ(a[Anchor], c.anchor);
    EXPECT_EQ(run.g().board.BoardGrid[c.anchor + (c.orientation == 2 ? 13 : 12)], WallCell)
        << "its enclosed cell is a wall";
  }
}

TEST(PieceLetters, LetterOfNoPieceActsOnTheLastPieceNamed) {
  // "S" names no pentomino: it acts on the X named before, which moves to
  // the cursor.
  EditorRun run(2);
  run.Edit("Down Right Right Right Right X Down Down S Enter n");
  EXPECT_EQ(run.PiecesOnBoard(), "X");
  EXPECT_EQ(run.g().board.PieceState[run.PieceNumber('X')][Anchor], 53);
}

struct PointsCase {
  const char* keys;
  float points;
  int nextLevel;
};

TEST(PieceLetters, PlacementPointsFromTheEighthPieceOn) {
  // Seven pieces of a complete board on it; End finds each hole left, and
  // the letter fills it exactly.
  const std::vector<PointsCase> cases = {
      {"End U Enter n", 3, 9},
      {"End U U Enter n", 0, 8},  // the second U finds no other fit: off again
      {"End U U U Enter n", 3, 9},
      {"End U End I Enter n", 4, 10},
      {"End U End I End L Enter n", 9, 11},
      {"End U End I End L End X Enter n", 18, 12},
      {"End U End I End L End X End Z Enter n", 18, 13},
      // Down to seven pieces (Home walks back over the anchors) and up
      // again: the bonuses pay again, the 3 does not.
      {"End U End I End L End X Del Home Del Home Del Home Del "
       "End U End I End L End X Enter n",
       33, 12},
  };
  for (const PointsCase& c : cases) {
    SCOPED_TRACE(c.keys);
    EditorRun run(2);
    PutAllBut(run, Solved6x10, "UILXZ");
    ASSERT_EQ(run.g().board.NextLevel, 8);
    run.Edit(c.keys);
    EXPECT_EQ(run.g().progress.Points, c.points);
    EXPECT_EQ(run.g().board.NextLevel, c.nextLevel);
  }
}

TEST(PieceLetters, PointsAddToExpertPoints) {
  EditorRun run(2);
  run.g().progress.Points = 100;
  PutAllBut(run, Solved6x10, "UILXZ");
  run.Edit("End U End I End L End X Enter n");
  EXPECT_EQ(run.g().progress.Points, 115);
}

// The cells of the board on screen that do not show what the grid holds.
std::vector<int> CellsShownWrong(EditorRun& run) {
  const Program& g = run.g();
  std::vector<int> wrong;
  for (int i = 0; i < (g.board.BoardHeight + 2) * g.board.BoardWidth; ++i) {
    const Screen::Cell& cell = run.t.screen.At(g.places.PlayRow + i / g.board.BoardWidth,
                                               g.places.PlayCol + 2 * (i % g.board.BoardWidth));
    if (cell.ch != 219 || cell.fore != g.board.Palette[g.board.BoardGrid[i]]) wrong.push_back(i);
  }
  return wrong;
}

// The vartel A's enclosed cell turns into a wall when the A is put and
// empty again when it is lifted: the screen shows it so at once.
TEST(PieceLetters, TheVartelAsEnclosedCellIsShownAsTheBoardHoldsIt) {
  for (const char* keys :
       {"Up A Enter n", "Up A U Enter n", "Up A A Enter n", "Up A 0 U Enter n", "Up A 0 A Enter n",
        "Up A Del Enter n", "Up A Right Right Right U Left Left Left B Enter n"}) {
    SCOPED_TRACE(keys);
    EditorRun run(11);
    run.Edit(keys);
    EXPECT_EQ(CellsShownWrong(run), std::vector<int>{});
  }
}

}  // namespace
}  // namespace lumora
