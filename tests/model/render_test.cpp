/*
 * Tests that the render functions put the board, the piece tray, single pieces and the cursor
 * where the game expects them on the emulated text screen. Each test starts a TestProgram as a
 * numbered game, draws through the program's screen, and compares the result with files in the
 * test data folder, with the console's text dump and foreground-colour map, or with single cells
 * read back. A board cell is two screen columns wide, so cell c of a board w cells wide lies on
 * row top + c / w, column left + 2 * (c % w). Several tests also pin where the cursor and the
 * current colours are left, because later drawing goes on from there.
 */
#include "model/render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/games.h"
#include "model/picture_board.h"
#include "model/placement.h"
#include "support/checkout_library.h"
#include "support/test_paths.h"
#include "support/test_program.h"

namespace lumora {
namespace {

using testing::ReadLines;
using testing::TestProgram;

// The full-block character in UTF-8, which is what Area reads back for a drawn square.
const std::string Block = "\u2588";

// Drops trailing spaces so dumps compare with data files that keep none; for an all-space row
// find_last_not_of gives npos, npos + 1 wraps to 0, and the row becomes empty.
std::vector<std::string> TrimmedRight(std::vector<std::string> rows) {
  for (std::string& row : rows) row.erase(row.find_last_not_of(' ') + 1);
  return rows;
}

// One string per line of the named file in the test data folder.
std::vector<std::string> Expected(const std::string& name) {
  return ReadLines(std::string(testing::TestDataDir) + "/" + name);
}

// The screen the player first sees on a game: a black screen, the piece tray
// and the empty play board.
void OpeningScreen(TestProgram& t, int game) {
  // Painting the screen black before the game starts gives every dump the same known background.
  t.screen.Color(0);
  t.screen.Clear();
  t.StartAs(game);
  // The board goes at the play place from the program's layout, after StartAs has set the game up.
  DrawBoard(t.g->scr, t.g->board, t.g->drawn, t.g->places.PlayRow, t.g->places.PlayCol);
}

// Game 2 is the one whose opening matches the 6x10 data files.
TEST(OpeningScreen, SixByTenShowsTheBoardTheTrayAndTheCredit) {
  TestProgram t;
  OpeningScreen(t, 2);
  EXPECT_EQ(TrimmedRight(t.con.Dump()), Expected("opening_6x10.txt"));
  EXPECT_EQ(t.con.ForeMap(), Expected("opening_6x10.fore"));
  // The credit fills row 25 from column 55 to column 78.
  EXPECT_EQ(t.Area(25, 55, 25, 78), std::vector<std::string>{CreditLine});
}

// Game 11's tray runs out to column 80, the last one on the screen, which must be drawn without
// wrapping.
TEST(OpeningScreen, VartelTrayReachesTheLastColumn) {
  TestProgram t;
  OpeningScreen(t, 11);
  EXPECT_EQ(TrimmedRight(t.con.Dump()), Expected("opening_vartel.txt"));
  EXPECT_EQ(t.con.ForeMap(), Expected("opening_vartel.fore"));
  // The tray's last shape takes both columns 79 and 80 on rows 20 to 22, while row 23 below it
  // stays blank.
  for (int row = 20; row <= 22; ++row) {
    EXPECT_EQ(t.Area(row, 79, row, 80), std::vector<std::string>{Block + Block}) << row;
    EXPECT_EQ(t.screen.At(row, 80).fore, 8) << row;  // the I's colour
  }
  EXPECT_EQ(t.screen.At(23, 79).ch, ' ');
}

// The 6x10 board's eight rows end on row 12 and its 24 columns on column 67, so the cursor waits
// at column 68, and text printed there comes out in wall colour 6.
TEST(DrawBoard, LeavesTheCursorAfterTheLastWallInItsColour) {
  TestProgram t;
  OpeningScreen(t, 2);
  EXPECT_EQ(t.screen.CursorRow(), 12);
  EXPECT_EQ(t.screen.CursorCol(), 68);
  EXPECT_EQ(t.screen.Fore(), 6);
  t.screen.Print("x");
  EXPECT_EQ(t.screen.At(12, 68).ch, 'x');
  EXPECT_EQ(t.screen.At(12, 68).fore, 6);
}

// Writing the bottom-right corner of the screen must not scroll it: row 17 stays blank and the
// cursor stays on row 25, column 80.
TEST(DrawBoard, ABoardEndingInTheBottomRightCornerScrollsNothing) {
  TestProgram t;
  t.StartAs(2);
  DrawBoard(t.g->scr, t.g->board, t.g->drawn, 18, 57);  // rows 18..25, columns 57..80
  std::string fullRow;
  // Walls and empty cells are both drawn as blocks, so each of the board's 12 cells gives two of
  // the 24.
  for (int i = 0; i < 24; ++i) fullRow += Block;
  for (int row = 18; row <= 25; ++row) {
    EXPECT_EQ(t.Area(row, 57, row, 80), std::vector<std::string>{fullRow}) << row;
  }
  EXPECT_EQ(t.screen.At(18, 57).fore, 6);
  EXPECT_EQ(t.screen.At(17, 57).ch, ' ');
  EXPECT_EQ(t.screen.CursorRow(), 25);
  EXPECT_EQ(t.screen.CursorCol(), 80);
}

// Rows 26 and 27 do not exist, so the last board rows are written over row 25 in turn instead of
// scrolling; "top" on row 1 shows that nothing moved up.
TEST(DrawBoard, ABoardReachingBelowTheScreenNeverScrollsIt) {
  TestProgram t;
  t.StartAs(2);
  t.screen.Locate(1, 1);
  t.screen.Print("top");
  DrawBoard(t.g->scr, t.g->board, t.g->drawn, 20, 44);  // rows 20..27: the last rows stay on row 25
  EXPECT_EQ(t.Area(1, 1, 1, 3), std::vector<std::string>{"top"});
  EXPECT_EQ(t.screen.At(19, 44).ch, ' ');
  EXPECT_EQ(t.screen.At(20, 44).ch, 219);
  // ForeMap counts rows and columns from 0, so index 19 is screen row 20 and substr(43, 24) covers
  // columns 44 to 67.
  const auto colours = t.con.ForeMap();
  EXPECT_EQ(colours[19].substr(43, 24), std::string(24, '6'));  // the top wall
  // A board row: one wall cell at each end in colour 6 and ten empty cells drawn in black.
  EXPECT_EQ(colours[20].substr(43, 24), "66" + std::string(20, '0') + "66");
  EXPECT_EQ(colours[24].substr(43, 24), std::string(24, '6'));  // the bottom wall, last drawn
  EXPECT_EQ(t.screen.CursorRow(), 25);
  EXPECT_EQ(t.screen.CursorCol(), 68);
}

// Colour 7 on background 4 is set before drawing: each block takes the background, while its
// foreground comes from the cell it shows.
TEST(DrawBoard, DrawsPiecesInTheirColoursOnTheCurrentBackground) {
  TestProgram t;
  t.StartAs(2);
  Program& g = *t.g;
  PlacePiece(g.board, 2, 1, 14);  // the X: cells 14, 25, 26, 27, 38
  t.screen.Color(7, 4);
  DrawBoard(g.scr, g.board, g.drawn, 5, 44);
  struct Cell {
    int row, col, fore;
  };
  // With the board 12 cells wide at row 5, column 44, cell 14 is row 6, column 48 and cells 25 to
  // 27 are row 7, columns 46 to 50. The black pairs are empty cells beside the X, and 5,44 and
  // 12,66 are the wall's corners.
  for (Cell c : {Cell{5, 44, 6}, Cell{6, 46, 0}, Cell{6, 48, 12}, Cell{7, 46, 12}, Cell{7, 48, 12},
                 Cell{7, 50, 12}, Cell{8, 48, 12}, Cell{8, 50, 0}, Cell{12, 66, 6}}) {
    for (int col : {c.col, c.col + 1}) {
      EXPECT_EQ(t.screen.At(c.row, col).ch, 219) << c.row << "," << col;
      EXPECT_EQ(t.screen.At(c.row, col).fore, c.fore) << c.row << "," << col;
      EXPECT_EQ(t.screen.At(c.row, col).back, 4) << c.row << "," << col;
    }
  }
  // The background is left as it was before the drawing.
  EXPECT_EQ(t.screen.Back(), 4);
}

// Orientation 0 and piece 0 must both return before they write anything or move the cursor away
// from where Locate put it.
TEST(DrawShape, NothingIsDrawnForOrientationZeroOrPieceZero) {
  TestProgram t;
  t.StartAs(2);
  Program& g = *t.g;
  t.screen.Locate(3, 3);
  // A snapshot of text and colours to compare with after the two calls.
  const auto text = t.con.Dump();
  const auto colours = t.con.ForeMap();
  DrawShape(g.scr, g.board, 0, 10, 10, 2);
  DrawPieceAt(g.scr, g.board, 0, 1, 5, 44, 14, 2);
  EXPECT_EQ(t.con.Dump(), text);
  EXPECT_EQ(t.con.ForeMap(), colours);
  EXPECT_EQ(t.screen.CursorRow(), 3);
  EXPECT_EQ(t.screen.CursorCol(), 3);
}

// The last argument picks the colour: 2 draws the X in 'c', colour 12 in the hex map, and 0 draws
// in black, which erases it.
TEST(DrawPieceAt, DrawsThePieceOverItsBoardCellsAndErasesItInBlack) {
  TestProgram t;
  t.StartAs(2);
  Program& g = *t.g;
  DrawBoard(g.scr, g.board, g.drawn, 5, 44);
  DrawPieceAt(g.scr, g.board, 2, 1, 5, 44, 14, 2);  // the X at cell 14
  const auto colours = t.con.ForeMap();
  // Map row 5 is screen row 6; its columns 44 to 53 show the wall, an empty cell, the X's top
  // square and two empty cells.
  EXPECT_EQ(colours[5].substr(43, 10), "6600cc0000");
  EXPECT_EQ(colours[6].substr(43, 10), "66cccccc00");
  EXPECT_EQ(colours[7].substr(43, 10), "6600cc0000");
  DrawPieceAt(g.scr, g.board, 2, 1, 5, 44, 14, 0);
  const auto erased = t.con.ForeMap();
  // The X's middle row goes black while the wall beside it keeps colour 6.
  EXPECT_EQ(erased[6].substr(43, 10), "6600000000");
}

// Cell 26 on a board 12 wide is row 26 / 12 = 2 and column 26 % 12 = 2, so row 5 + 2 = 7 and
// column 44 + 4 = 48.
TEST(PlaceCursorOnCell, ShowsTheCursorOnTheCellAndCellZeroReturnsToTheLastOne) {
  TestProgram t;
  t.StartAs(2);
  Program& g = *t.g;
  t.screen.SetCursor(0);
  PlaceCursorOnCell(g.scr, g.board, g.cursor, 26, 5, 44);  // row 2, column 2 of the board
  EXPECT_EQ(t.screen.CursorRow(), 7);
  EXPECT_EQ(t.screen.CursorCol(), 48);
  EXPECT_TRUE(t.screen.CursorVisible());
  EXPECT_EQ(t.screen.CursorSize(), 20);
  EXPECT_EQ(g.cursor.LastCursorCell, 26);
  t.screen.Locate(1, 1);
  t.screen.SetCursor(0);
  // Cell 0 stands for the remembered cell 26, here measured from column 14, which gives column 18;
  // LastCursorCell stays at 26.
  PlaceCursorOnCell(g.scr, g.board, g.cursor, 0, 5, 14);  // the same cell on the search board
  EXPECT_EQ(t.screen.CursorRow(), 7);
  EXPECT_EQ(t.screen.CursorCol(), 18);
  EXPECT_TRUE(t.screen.CursorVisible());
  EXPECT_EQ(g.cursor.LastCursorCell, 26);
}

// Once the X is placed its tray shape is drawn black, but the letter above it keeps the X's colour
// 12.
TEST(DrawPieceTray, APlacedPieceGoesBlackButKeepsItsLetter) {
  TestProgram t;
  OpeningScreen(t, 2);
  Program& g = *t.g;
  const auto before = t.con.ForeMap();
  PlacePiece(g.board, 2, 1, 14);
  DrawPieceTray(g.scr, g.board);
  const auto after = t.con.ForeMap();
  // The credit line ends the drawing without ending its line.
  EXPECT_EQ(t.screen.CursorRow(), 25);
  EXPECT_EQ(t.screen.CursorCol(), 79);
  // The X's tray shape: rows 20..22, columns 9..14 around its top square.
  const std::vector<std::string> shape = {"00cc00", "cccccc", "00cc00"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(before[19 + i].substr(8, 6), shape[i]);
    EXPECT_EQ(after[19 + i].substr(8, 6), "000000");
  }
  EXPECT_EQ(t.Area(18, 11, 18, 11), std::vector<std::string>{"X"});
  EXPECT_EQ(t.screen.At(18, 11).fore, 12);
  // Every other piece is untouched.
  for (int row = 0; row < 25; ++row) {
    std::string a = before[row], b = after[row];
    if (row >= 19 && row <= 21) {
      a.erase(8, 6);
      b.erase(8, 6);
    }
    EXPECT_EQ(a, b) << "row " << row + 1;
  }
}

// Every turn of every piece of a library board, drawn at the first cell
// where it fits, covers on the screen exactly the cells it would cover on
// the board: narrow boards included, whose rows are only eight cells wide.
class EveryTurnOnALibraryBoard : public ::testing::TestWithParam<std::string> {};

// For each piece and each orientation, the test looks for the first anchor cell where every square
// lies inside the grid and off a wall, draws the piece there alone on a cleared screen, and
// expects exactly the two columns of each square to hold a character.
TEST_P(EveryTurnOnALibraryBoard, DrawsWhereThePieceLies) {
  const BoardLibrary library = testing::CheckoutLibrary();
  const auto entry = std::find_if(library.boards.begin(), library.boards.end(),
                                  [](const LibraryBoard& b) { return b.name == GetParam(); });
  ASSERT_NE(entry, library.boards.end());
  TestProgram t;
  t.StartAs(2);
  // SetupGame returns nullopt when the library board could be set up; anything else is a reason it
  // could not.
  ASSERT_EQ(SetupGame(*t.g, entry->board), std::nullopt);
  const PuzzleBoard& m = t.g->board;
  const int w = m.BoardWidth;
  const int row = t.g->places.PlayRow;
  const int col = t.g->places.PlayCol;
  using Place = std::pair<int, int>;
  for (int p = 1; p <= m.PieceCount; ++p) {
    // Orientations are numbered from 1 to the piece's count, and the piece's ShapeBase plus the
    // orientation selects its row of the shape table.
    for (int o = 1; o <= m.PieceState[p][OrientationCount]; ++o) {
      const auto& steps = m.ShapeTable[m.PieceState[p][ShapeBase] + o];
      for (int a = 0; a <= m.LastCell; ++a) {
        std::set<Place> lies;
        bool fits = true;
        // Each of the ShapeSteps + 1 steps is added to the running cell, starting from the anchor
        // a, so the squares are reached one from another rather than each from a.
        for (int j = 0, cell = a; j <= m.ShapeSteps && fits; ++j) {
          cell += steps[j];
          // A square off the grid or on a wall rules this anchor out; fits also ends the loop
          // early.
          fits = cell >= 0 && cell <= m.LastCell && m.BoardGrid[cell] != WallCell;
          lies.insert({row + cell / w, col + 2 * (cell % w)});
          lies.insert({row + cell / w, col + 2 * (cell % w) + 1});
        }
        if (!fits) continue;
        // A black screen of spaces, so only the characters the piece writes count as drawn.
        t.screen.Color(0, 0);
        t.screen.Clear();
        DrawPieceAt(t.g->scr, m, p, o, row, col, a, p);
        std::set<Place> drawn;
        for (int r = 1; r <= Screen::Rows; ++r) {
          for (int c = 1; c <= Screen::Cols; ++c) {
            if (t.screen.At(r, c).ch != ' ') drawn.insert({r, c});
          }
        }
        EXPECT_EQ(drawn, lies) << m.PieceLetter[p] << " in turn " << o << " at cell " << a;
        // Only the first anchor that fits is checked for each orientation.
        break;
      }
    }
  }
}

// One instance for each library board name, named by LibraryTestName.
INSTANTIATE_TEST_SUITE_P(Library, EveryTurnOnALibraryBoard,
                         ::testing::ValuesIn(testing::LibraryNames()), testing::LibraryTestName);

}  // namespace
}  // namespace lumora
