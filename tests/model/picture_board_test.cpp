// A board of the library or of a board file set up for play: its grid, its
// piece set, its pieces in place and where it goes on the screen.
#include "model/picture_board.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/board_map.h"
#include "model/games.h"
#include "model/placement.h"
#include "model/render.h"
#include "support/checkout_library.h"
#include "support/test_program.h"

namespace lumora {
namespace {

using testing::BoardMap;
using testing::PictureOf;
using testing::TestProgram;

// Six pieces, one in place, around a hole; blanks outside.
constexpr std::string_view Puzzle =
    "name: A puzzle\n"
    "pieces: I L N P V Y\n"
    "L.....\n"
    "L.....\n"
    "L..#..\n"
    "LL.....\n"
    " ......\n";

void StartOn(TestProgram& t, std::string_view text) {
  t.StartAs(static_cast<int>(Game::SixByTen));
  ASSERT_EQ(SetupGame(*t.g, PictureOf(text)), std::nullopt);
}

TEST(SetupPicture, WallsTheHolesAndTheOutsideAndPutsThePiecesInPlace) {
  TestProgram t;
  StartOn(t, Puzzle);
  const PuzzleBoard& m = t.g->board;
  EXPECT_EQ(m.GameId, Game::LibraryBoard);
  EXPECT_EQ(m.BoardHeight, 5);
  EXPECT_EQ(m.BoardWidth, 9);
  EXPECT_EQ(m.LastCell, 62);  // 9 x 7 - 1
  // L is the second piece of the set in the catalogue's order (I L N P V Y).
  EXPECT_EQ(BoardMap(*t.g), (std::vector<std::string>{
                                "#########",
                                "#2.....##",
                                "#2.....##",
                                "#2..#..##",
                                "#22.....#",
                                "##......#",
                                "#########",
                            }));
  EXPECT_NE(m.PieceState[2][Orientation], 0);
  EXPECT_EQ(m.PieceState[2][Anchor], 10);
  EXPECT_EQ(FirstFreeLevel(m), 2);
}

TEST(SetupPicture, PlaysWithTheBoardsPiecesInTheirOwnColours) {
  TestProgram t;
  t.StartAs(static_cast<int>(Game::SixByTen));
  const PuzzleBoard all = t.g->board;
  ASSERT_EQ(SetupGame(*t.g, PictureOf(Puzzle)), std::nullopt);
  const PuzzleBoard& m = t.g->board;
  ASSERT_EQ(m.PieceCount, 6);
  const std::string letters = "ILNPYV";  // the catalogue's order: ... I ... L N P ... Y V
  for (int p = 1; p <= m.PieceCount; ++p) {
    EXPECT_EQ(m.PieceLetter[p], std::string(1, letters[p - 1]));
    int q = 1;
    while (all.PieceLetter[q] != m.PieceLetter[p]) ++q;
    EXPECT_EQ(m.Palette[p], all.Palette[q]) << m.PieceLetter[p];
    EXPECT_EQ(m.PieceState[p][OrientationCount], all.PieceState[q][OrientationCount]);
    for (int o = 1; o <= m.PieceState[p][OrientationCount]; ++o) {
      for (int j = 1; j <= m.ShapeSteps; ++j) {
        const int width = m.BoardWidth;
        // The same shape: a step to the next row is 12 cells on the 6x10 grid.
        const int own = m.ShapeTable[m.PieceState[p][ShapeBase] + o][j];
        const int there = all.ShapeTable[all.PieceState[q][ShapeBase] + o][j];
        EXPECT_EQ(own, there > 5 ? there + width - 12 : there);
      }
    }
  }
  // The tray shows the six letters.
  const std::string tray = t.Rows(18, 18)[0];
  for (char letter : letters) EXPECT_NE(tray.find(letter), std::string::npos) << tray;
  EXPECT_EQ(tray.find('X'), std::string::npos) << tray;
}

TEST(SetupPicture, ResetGivesBackThePuzzlesStart) {
  TestProgram t;
  StartOn(t, Puzzle);
  PuzzleBoard& m = t.g->board;
  const auto start = BoardMap(*t.g);
  const int16_t p = 1;  // the I, flat in the second row
  PlacePieceUnchecked(m, p, 1, 20);
  ASSERT_NE(BoardMap(*t.g), start);
  RemovePiece(m, 2);  // the L in place taken off
  ResetBoard(m);
  EXPECT_EQ(BoardMap(*t.g), start);
  EXPECT_EQ(m.PieceState[p][Orientation], 0);
  EXPECT_EQ(FirstFreeLevel(m), 2);
}

TEST(SetupPicture, PadsANarrowBoardWithWallsToTheSearchWindow) {
  TestProgram t;
  StartOn(t, "pieces: NPU\n.....\n.....\n.....\n");
  EXPECT_EQ(t.g->board.BoardWidth, MinPictureGridWidth);
  EXPECT_EQ(BoardMap(*t.g)[1], "#.....##");
}

TEST(SetupPicture, AnotherGameLeavesThePictureAndItsColours) {
  TestProgram t;
  t.StartAs(static_cast<int>(Game::SixByTen));
  const PuzzleBoard before = t.g->board;
  ASSERT_EQ(SetupGame(*t.g, PictureOf(Puzzle)), std::nullopt);
  t.g->search.SolutionCount = 3;
  SetupGame(*t.g, Game::SixByTen);
  EXPECT_FALSE(t.g->board.Picture);
  EXPECT_EQ(t.g->board.Palette, before.Palette);
  EXPECT_EQ(t.g->board.PieceCount, 12);
  EXPECT_EQ(t.g->board.BoardGrid, before.BoardGrid);
  EXPECT_EQ(t.g->search.SolutionCount, 0);
}

TEST(SetupPicture, ABoardTooLargeForTheScreenChangesNothing) {
  TestProgram t;
  t.StartAs(static_cast<int>(Game::SixByTen));
  const PuzzleBoard before = t.g->board;
  BoardPicture wide{.name = "wide",
                    .width = 40,
                    .height = 1,
                    .rows = {std::string(40, '.')},
                    .pieces = "FILNPTUV"};
  EXPECT_EQ(SetupGame(*t.g, wide), "the board 1x40 does not fit the screen");
  EXPECT_EQ(t.g->board.GameId, Game::SixByTen);
  EXPECT_EQ(t.g->board.BoardGrid, before.BoardGrid);
}

TEST(SetupPicture, APieceInPlaceThatIsNotOfTheSetChangesNothing) {
  TestProgram t;
  t.StartAs(static_cast<int>(Game::SixByTen));
  const PuzzleBoard before = t.g->board;
  // An X in place on a board whose set has no X.
  BoardPicture board{
      .name = "no x", .width = 5, .height = 3, .rows = {".#X#.", "#XXX#", "..X.."}, .pieces = "I"};
  EXPECT_EQ(SetupGame(*t.g, board), "the X in place is not a piece of the set");
  EXPECT_EQ(t.g->board.GameId, Game::SixByTen);
  EXPECT_EQ(t.g->board.BoardGrid, before.BoardGrid);
}

TEST(SetupPicture, TheBoardsNameStandsOnTheTopRow) {
  TestProgram t;
  StartOn(t, Puzzle);
  const std::string top = t.Rows(1, 1)[0];
  EXPECT_EQ(top.find("A puzzle"), (80 - 8) / 2) << top;
}

// A name from a file's name (UTF-8) shows its letters in the screen's code
// page: é is a character of it, € is not.
TEST(SetupPicture, TheNameShowsItsLettersOnTheTopRow) {
  TestProgram t;
  t.StartAs(static_cast<int>(Game::SixByTen));
  BoardPicture board = PictureOf(Puzzle);
  board.name = "\xc3\xa9t\xc3\xa9 \xe2\x82\xac.txt";
  ASSERT_EQ(SetupGame(*t.g, board), std::nullopt);
  const std::string top = t.Rows(1, 1)[0];
  EXPECT_NE(top.find("\xc3\xa9t\xc3\xa9 ?.txt"), std::string::npos) << top;
}

// The eleven games' rectangles laid out as a picture take the game's places.
TEST(PictureLayout, RectanglesGoWhereTheGamesPutThem) {
  struct Case {
    Game game;
    int rows, columns;
  };
  for (const Case c : {Case{Game::SixByTen, 6, 10}, Case{Game::FiveByTwelve, 5, 12},
                       Case{Game::FourByFifteen, 4, 15}, Case{Game::ThreeByTwenty, 3, 20}}) {
    TestProgram t;
    t.StartAs(static_cast<int>(c.game));
    const BoardPlaces& game = t.g->places;
    const BoardPlaces picture = PictureLayout(c.rows, c.columns, PictureGridWidth(c.columns));
    EXPECT_EQ(picture.PlayRow, game.PlayRow) << c.rows << "x" << c.columns;
    EXPECT_EQ(picture.PlayCol, game.PlayCol) << c.rows << "x" << c.columns;
    EXPECT_EQ(picture.SearchRow, game.SearchRow) << c.rows << "x" << c.columns;
    EXPECT_EQ(picture.SearchCol, game.SearchCol) << c.rows << "x" << c.columns;
    EXPECT_EQ(picture.LabelGap, game.LabelGap) << c.rows << "x" << c.columns;
  }
}

}  // namespace
}  // namespace lumora
