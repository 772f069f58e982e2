// Board files: a text picture of the board, its name, its piece set and its
// known solution counts in; a board trimmed to its cells, or one message
// naming the line and column of the first fault, out.
#include "model/board_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/catalogue.h"
#include "support/peak_memory.h"

namespace lumora {
namespace {

// rows lines of columns cells to cover.
std::string Dots(int rows, int columns) {
  std::string text;
  for (int r = 0; r < rows; ++r) text += std::string(static_cast<size_t>(columns), '.') + "\n";
  return text;
}

struct ValidCase {
  std::string text;
  BoardPicture board;
};

TEST(ParseBoardFile, ReadsThePictureTheNameThePiecesAndTheCounts) {
  const ValidCase cases[] = {
      // A 2x10 rectangle of four pieces, the name and counts around it.
      {"name: Two by ten\npieces: L, N, P, U\n..........\n..........\nsolutions: 1 4\n",
       {"Two by ten", 10, 2, {"..........", ".........."}, "LNPU", KnownSolutions{1, 4}}},
      // Blanks and '#' outside are trimmed; a hole inside stays a '#'; CR LF.
      {"pieces: LNPU\r\n   ########\r\n   #.......\r\n   #...#...   \r\n   #.......#\r\n\r\n",
       {"", 7, 3, {".......", "...#...", "......."}, "LNPU", std::nullopt}},
      // Without a "pieces:" line the set is all twelve.
      {Dots(6, 10),
       {"",
        10,
        6,
        {Dots(1, 10).substr(0, 10), "..........", "..........", "..........", "..........",
         ".........."},
        "FILNPTUVWXYZ",
        std::nullopt}},
      // A piece in place, in lower case, keeps its letter in upper case.
      {"pieces: I X\nNAME :  x \n#x#\nxxx\n#x\n.....\n",
       {"x", 5, 4, {"#X###", "XXX##", "#X###", "....."}, "IX", std::nullopt}},
      // Any of the eight orientations of a piece in place; a blank row inside the picture.
      {"pieces: IL\nll\n l\n l\n l\n\n.....\n",
       {"", 5, 6, {"LL###", "#L###", "#L###", "#L###", "#####", "....."}, "IL", std::nullopt}},
      // The largest boards the screen takes, beside each other and stacked
      // (only their size is checked).
      {"pieces: FILNPTU\n" + Dots(1, 11) + Dots(1, 4) + Dots(9, 1) + Dots(1, 11),
       {"", 11, 12, {}, "", std::nullopt}},
      {std::string(30, '.') + "\n\n\n" + std::string(30, '.') + "\n",
       {"", 30, 4, {}, "", std::nullopt}},
      // A byte-order mark before the first line is skipped.
      {"\xEF\xBB\xBFname: marked\npieces: I\n.....\n",
       {"marked", 5, 1, {"....."}, "I", std::nullopt}},
      // Comments: a '#' and a blank start them, anywhere in the file; one
      // inside the picture takes no row.
      {"# lily\npieces: I L\n.....\n#  the L in place\nL\nL\n# a comment\nL\nLL\n#\tafter a tab\n",
       {"", 5, 5, {".....", "L####", "L####", "L####", "LL###"}, "IL", std::nullopt}},
      // A row that starts with "##" or "#." is still a row.
      {"pieces: I\n##.....\n", {"", 5, 1, {"....."}, "I", std::nullopt}},
  };
  for (const ValidCase& c : cases) {
    SCOPED_TRACE(c.text);
    const auto parsed = ParseBoardFile(c.text);
    if (const auto* fault = std::get_if<BoardFileError>(&parsed)) {
      ADD_FAILURE() << DescribeBoardFileError("b", *fault);
      continue;
    }
    const BoardPicture& board = std::get<BoardPicture>(parsed);
    EXPECT_EQ(board.width, c.board.width);
    EXPECT_EQ(board.height, c.board.height);
    if (c.board.rows.empty()) continue;
    EXPECT_EQ(board.name, c.board.name);
    EXPECT_EQ(board.rows, c.board.rows);
    EXPECT_EQ(board.pieces, c.board.pieces);
    EXPECT_EQ(board.solutions, c.board.solutions);
  }
}

struct FaultCase {
  std::string text;
  std::string message;  // as DescribeBoardFileError shows it for the file "b"
};

TEST(ParseBoardFile, NamesTheFirstFaultWithItsLineAndColumn) {
  const FaultCase cases[] = {
      {"pieces: ILPN\n...\t.\n", "b:2:4: a tab: draw the outside with blanks or '#'"},
      {"pieces: ILPN\n....o\n", "b:2:5: 'o' is not a pentomino's letter (FILNPTUVWXYZ)"},
      {"..*..\n",
       "b:1:3: '*' is not a board cell ('.' to cover, '#' or a blank outside, or a piece's "
       "letter)"},
      {"..\x1b[2J\n",
       "b:1:3: '\\x1b' is not a board cell ('.' to cover, '#' or a blank outside, or a piece's "
       "letter)"},
      {".\xc3\xa9.\n",
       "b:1:2: '\\xc3' is not a board cell ('.' to cover, '#' or a blank outside, or a piece's "
       "letter)"},
      {"", "b: no board: draw the cells to cover with '.'"},
      {"name: empty\n  ###\n", "b: no board: draw the cells to cover with '.'"},
      {"pieces: ILPN\nsize: 4x5\n",
       "b:2:1: unknown setting 'size:' (name:, pieces: or solutions:)"},
      {" name: a\n name: b\n", "b:2:2: a second 'name:' line"},
      {"name:   \n", "b:1: the name is empty"},
      {"name: caf\xc3\xa9\n", "b:1:10: '\\xc3' in the name: only printable ASCII characters"},
      {"name: " + std::string(41, 'n') + "\n", "b:1:47: the name is longer than 40 characters"},
      {"pieces: FILA\n", "b:1:12: 'A' is not a pentomino's letter (FILNPTUVWXYZ)"},
      {"pieces: F I L f\n", "b:1:15: the F is in the set twice"},
      {"pieces: , \n", "b:1: no pieces in the set"},
      {"solutions: 12\n",
       "b:1: give the solutions as two numbers: distinct ones (up to the board's symmetries), then "
       "all"},
      {"solutions: 1 2 3\n",
       "b:1: give the solutions as two numbers: distinct ones (up to the board's symmetries), then "
       "all"},
      {"solutions: -1 2\n",
       "b:1: give the solutions as two numbers: distinct ones (up to the board's symmetries), then "
       "all"},
      {"solutions: 3 2\n",
       "b:1: the distinct solutions are at least one and at most all of them, or both 0"},
      {"solutions: 0 2\n",
       "b:1: the distinct solutions are at least one and at most all of them, or both 0"},
      {"pieces: ILPN\n.....\nname: x\n.....\n",
       "b:3: a setting inside the picture: put it above or below the board"},
      {"pieces: ILPNU\n.....\n.TTT.\n..T..\n..T..\n",
       "b:3:2: the T in place is not in the set (pieces: ILNPU)"},
      {"pieces: LPNT\n.....\n..TT.\n..T..\n..T..\n",
       "b:3:3: the T in place has 4 cells: a piece has 5, and each letter stands for one piece"},
      {"pieces: ILPNT\n.TTT.\n..T..\n..T..\n..TT.\n",
       "b:2:2: the T in place has 7 cells: a piece has 5, and each letter stands for one piece"},
      {"name: b\n..x.\n",
       "b:2:3: the X in place has 1 cell: a piece has 5, and each letter stands for one piece"},
      {"pieces: ILPNT\n.TTT.\n.....\n..TT.\n.....\n", "b:2:2: the T in place is not in one part"},
      {"pieces: ILPNT\n.....\n.TTTT\n.T...\n.....\n",
       "b:3:2: the T in place has the shape of the L"},
      {"pieces: ILPN\n.....\n.....\n.....\n.....\n.\n",
       "b: 21 cells to cover, but the 4 pieces to lay cover 20"},
      {"pieces: ILPNT\n..TTT\n...T.\n...T.\n.....\n",
       "b: 15 cells to cover, but the 4 pieces to lay cover 20"},
      {"pieces: IT\n..TTT\n...T.\n...T.\n",
       "b: 10 cells to cover, but the 1 piece to lay covers 5"},
      {"pieces: IL\n.\n", "b: 1 cell to cover, but the 2 pieces to lay cover 10"},
      {Dots(1, 31),
       "b: the board is 1 row by 31 columns, too large for the screen: at most 12 rows by 17 "
       "columns, or 4 rows by 30, and (rows + 2) x (columns + 2) at most 192"},
      {"pieces: IL\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n",
       "b: the board is 13 rows by 1 column, too large for the screen: at most 12 rows by 17 "
       "columns, or 4 rows by 30, and (rows + 2) x (columns + 2) at most 192"},
      // A comment line names no place of the picture: the lines keep their
      // numbers in the file.
      {"pieces: LPNT\n.....\n# the T\n..TT.\n..T..\n..T..\n",
       "b:4:3: the T in place has 4 cells: a piece has 5, and each letter stands for one piece"},
      {Dots(13, 4),
       "b: the board is 13 rows by 4 columns, too large for the screen: at most 12 rows by 17 "
       "columns, or 4 rows by 30, and (rows + 2) x (columns + 2) at most 192"},
      {Dots(2, 31),
       "b: the board is 2 rows by 31 columns, too large for the screen: at most 12 rows by 17 "
       "columns, or 4 rows by 30, and (rows + 2) x (columns + 2) at most 192"},
      {Dots(12, 12),
       "b: the board is 12 rows by 12 columns, too large for the screen: at most 12 rows by 17 "
       "columns, or 4 rows by 30, and (rows + 2) x (columns + 2) at most 192"},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.text);
    const auto parsed = ParseBoardFile(c.text);
    ASSERT_TRUE(std::holds_alternative<BoardFileError>(parsed));
    EXPECT_EQ(DescribeBoardFileError("b", std::get<BoardFileError>(parsed)), c.message);
  }
}

// The most a file of the largest size takes to say that its picture is too
// large; drawing its rows out first would take a gigabyte.
TEST(ParseBoardFile, RefusesAPictureOfThousandsOfRowsAndColumnsWithoutDrawingItOut) {
  constexpr int Span = 16000;
  const std::string text =
      "." + std::string(Span - 2, ' ') + ".\n" + std::string(Span - 2, '\n') + ".\n";
  const long before = testing::PeakMemoryKb();
  const auto parsed = ParseBoardFile(text);
  const long grown = testing::PeakMemoryKb() - before;
  ASSERT_TRUE(std::holds_alternative<BoardFileError>(parsed));
  EXPECT_EQ(std::get<BoardFileError>(parsed).what.rfind(
                "the board is 16000 rows by 16000 columns, too large", 0),
            0u)
      << std::get<BoardFileError>(parsed).what;
  constexpr long MostGrowthKb = 16 * 1024;
  EXPECT_LT(grown, MostGrowthKb);
}

TEST(PiecesInPlace, GivesEachLetterOnceInReadingOrder) {
  const BoardPicture board{
      .width = 5, .height = 3, .rows = {"..LX.", "LLLXX", "##XX."}, .pieces = "ILX"};
  EXPECT_EQ(PiecesInPlace(board), "LX");
  EXPECT_EQ(PiecesInPlace({.width = 1, .height = 1, .rows = {"."}, .pieces = "I"}), "");
}

TEST(BoardFitsScreen, TakesTheLargestBoardsOfBothLayouts) {
  const struct {
    int rows, columns;
    bool fits;
  } cases[] = {
      {6, 10, true},  {3, 20, true}, {11, 12, true}, {12, 11, true}, {12, 12, false}, {8, 17, true},
      {9, 17, false}, {4, 30, true}, {4, 31, false}, {5, 20, false}, {1, 1, true},    {0, 5, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BoardFitsScreen(c.rows, c.columns), c.fits) << c.rows << "x" << c.columns;
  }
}

TEST(DescribeBoardFileError, EscapesTheFileNameAndLeavesOutPlacesOfZero) {
  EXPECT_EQ(DescribeBoardFileError("a\x1b]b", {3, 7, "what"}), "a\\x1b]b:3:7: what");
  EXPECT_EQ(DescribeBoardFileError("f", {3, 0, "what"}), "f:3: what");
  EXPECT_EQ(DescribeBoardFileError("f", {0, 0, "what"}), "f: what");
}

TEST(PentominoSquares, GivesFiveSquaresInReadingOrder) {
  EXPECT_EQ(PentominoSquares('I'), (PieceCells{{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}}));
  EXPECT_EQ(PentominoSquares('X'), (PieceCells{{{0, 0}, {1, -1}, {1, 0}, {1, 1}, {2, 0}}}));
  EXPECT_EQ(PentominoSquares('A'), (PieceCells{}));
}

}  // namespace
}  // namespace lumora
