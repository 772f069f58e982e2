// The mouse in the board editor: a click on a board cell moves the cursor,
// a click on a tray piece acts as its letter, the wheel pages through the
// solutions; other clicks do nothing, and dialogs never take a click for a
// key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/editor_fixture.h"

namespace lumora {
namespace {

using testing::EditorRun;

// The 6x10 board's grid starts at screen row 5, column 44; a grid row has
// 12 cells with its walls.
constexpr int Width = 12;
std::string ClickOnCell(int r, int c) {
  return "Click:" + std::to_string(5 + r) + "," + std::to_string(44 + 2 * c + 1);
}

TEST(MouseKeys, AClickOnABoardCellMovesTheCursorThere) {
  struct CursorCase {
    std::string keys;
    int cursor;
  };
  const int start = Width + 1;  // the first cell of the top row
  const std::vector<CursorCase> cases = {
      {ClickOnCell(3, 4), 3 * Width + 4},
      {ClickOnCell(6, 10), 6 * Width + 10},
      {"Click:6,46", start},  // the left column of the cell
      // Walls and places beside the board leave the cursor where it is.
      {ClickOnCell(0, 4), start},
      {ClickOnCell(3, 0), start},
      {ClickOnCell(7, 5), start},
      {"Click:3,50", start},
      {"Click:1,1", start},
  };
  for (const CursorCase& c : cases) {
    SCOPED_TRACE(c.keys);
    EditorRun run(2);
    run.Edit(c.keys + " Enter n");
    EXPECT_EQ(run.g().cursor.CursorCell, c.cursor);
    EXPECT_EQ(run.PiecesOnBoard(), "");
  }
}

TEST(MouseKeys, AClickOnATrayPieceActsAsItsLetter) {
  EditorRun typed(2);
  typed.Edit("Down Right X Right Right Right L Enter n");
  // The X's letter and a square of its shape; the L's letter and shape.
  for (const char* clicks : {"Click:18,11 Click:18,35", "Click:21,12 Click:22,36"}) {
    SCOPED_TRACE(clicks);
    EditorRun clicked(2);
    const std::string keys(clicks);
    const size_t space = keys.find(' ');
    clicked.Edit("Down Right " + keys.substr(0, space) + " Right Right Right " +
                 keys.substr(space + 1) + " Enter n");
    EXPECT_EQ(clicked.Board(), typed.Board());
  }
}

TEST(MouseKeys, TheWheelPagesThroughTheSolutions) {
  struct Wheel {
    const char* keys;
    int index;
  };
  for (const Wheel& c : {Wheel{"WheelUp", 0}, Wheel{"WheelUp WheelUp", 1}, Wheel{"WheelDown", 2},
                         Wheel{"WheelDown WheelDown WheelUp", 2}}) {
    SCOPED_TRACE(c.keys);
    EditorRun run(2);
    run.g().search.SolutionCount = 3;
    run.Edit(std::string(c.keys) + " Enter n");
    EXPECT_EQ(run.g().search.SolutionIndex, c.index);
  }
}

TEST(MouseKeys, TheExitQuestionTakesNoClickForAKey) {
  // Were the click the answer, the "n" after it would put the N.
  EditorRun run(2);
  run.Edit("CtrlC Click:5,5 n Enter n");
  EXPECT_EQ(run.PiecesOnBoard(), "");
}

}  // namespace
}  // namespace lumora
