// The letters view: every cell of a piece on a board shows the piece's
// letter, in the piece's colour; walls and empty cells, the piece tray and
// the view without letters stay blocks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/placement.h"
#include "model/render.h"
#include "support/test_program.h"

namespace lumora {
namespace {

using testing::TestProgram;

// The play board of the 6x10 game (rows 5..12, columns 44..67) as text and
// as foreground colours.
std::vector<std::string> BoardText(TestProgram& t) { return t.Area(5, 44, 12, 67); }

std::vector<std::string> BoardColours(TestProgram& t) {
  std::vector<std::string> rows;
  const auto fore = t.con.ForeMap();
  for (int r = 5; r <= 12; ++r) rows.push_back(fore[r - 1].substr(43, 24));
  return rows;
}

// The X (cells 14, 25, 26, 27, 38) and the I lying flat on the bottom row
// (cells 73..77) of the 6x10 board.
struct LettersView : ::testing::Test {
  LettersView() {
    t.StartAs(2);
    PlacePiece(g().board, 2, 1, 14);
    PlacePiece(g().board, 4, 1, 73);
  }
  Program& g() { return *t.g; }
  TestProgram t;
};

const std::string B = "\u2588\u2588";  // a cell drawn as blocks

const std::vector<std::string> BlocksBoard(8, B + B + B + B + B + B + B + B + B + B + B + B);

const std::vector<std::string> LettersBoard = {
    B + B + B + B + B + B + B + B + B + B + B + B, B + B + "XX" + B + B + B + B + B + B + B + B + B,
    B + "XXXXXX" + B + B + B + B + B + B + B + B,  B + B + "XX" + B + B + B + B + B + B + B + B + B,
    B + B + B + B + B + B + B + B + B + B + B + B, B + B + B + B + B + B + B + B + B + B + B + B,
    B + "IIIIIIIIII" + B + B + B + B + B + B,      B + B + B + B + B + B + B + B + B + B + B + B,
};

// The colours are those of the blocks: the X light red, the I red, the
// walls brown, the empty cells black.
const std::vector<std::string> BoardColoursWithXAndI = {
    "666666666666666666666666", "6600cc000000000000000066", "66cccccc0000000000000066",
    "6600cc000000000000000066", "660000000000000000000066", "660000000000000000000066",
    "664444444444000000000066", "666666666666666666666666",
};

TEST_F(LettersView, PieceCellsShowTheirLettersInTheirColours) {
  g().board.LettersView = true;
  DrawBoard(g().scr, g().board, g().drawn, 5, 44);
  EXPECT_EQ(BoardText(t), LettersBoard);
  EXPECT_EQ(BoardColours(t), BoardColoursWithXAndI);
}

TEST_F(LettersView, TurningItOnAndOffRedrawsTheSameBoardInPlace) {
  DrawBoard(g().scr, g().board, g().drawn, 5, 44);
  EXPECT_EQ(BoardText(t), BlocksBoard);
  g().board.LettersView = true;
  DrawBoard(g().scr, g().board, g().drawn, 5, 44);
  EXPECT_EQ(BoardText(t), LettersBoard);
  g().board.LettersView = false;
  DrawBoard(g().scr, g().board, g().drawn, 5, 44);
  EXPECT_EQ(BoardText(t), BlocksBoard);
}

TEST_F(LettersView, APiecePutSinceTheLastDrawingShowsItsLetter) {
  g().board.LettersView = true;
  DrawBoard(g().scr, g().board, g().drawn, 5, 44);
  RemovePiece(g().board, 4);
  PlacePiece(g().board, 4, 1, 61);  // the I, one row up
  DrawBoard(g().scr, g().board, g().drawn, 5, 44);
  const auto text = BoardText(t);
  EXPECT_EQ(text[5], LettersBoard[6]);
  EXPECT_EQ(text[6], BlocksBoard[6]);
}

TEST_F(LettersView, APieceDrawnInItsColourShowsItsLetterAndIsErasedAsBlocks) {
  g().board.LettersView = true;
  DrawPieceAt(g().scr, g().board, 2, 1, 5, 44, 14, 2);
  EXPECT_EQ(t.Area(7, 46, 7, 51), std::vector<std::string>{"XXXXXX"});
  EXPECT_EQ(t.screen.At(7, 46).fore, 12);
  DrawPieceAt(g().scr, g().board, 2, 1, 5, 44, 14, 0);
  EXPECT_EQ(t.Area(7, 46, 7, 51), std::vector<std::string>{B + B + B});
  EXPECT_EQ(t.screen.At(7, 46).fore, 0);
}

TEST_F(LettersView, TheTrayKeepsItsBlocks) {
  DrawPieceTray(g().scr, g().board);
  const auto without = t.con.Dump();
  g().board.LettersView = true;
  DrawPieceTray(g().scr, g().board);
  EXPECT_EQ(t.con.Dump(), without);
}

}  // namespace
}  // namespace lumora
