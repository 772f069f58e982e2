/*
 * MapRows and MapCell are checked against each other over the eight turns and mirrors of a
 * rectangle named by SquareMap. BoardSymmetries is checked to return, in SquareMap order, just
 * those maps that leave a board's walls, empty cells and laid pieces where they were. Board builds
 * the BoardPicture each check needs from its rows alone.
 */
#include "model/board_symmetry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/board_file.h"

namespace lumora {
namespace {

using Rows = std::vector<std::string>;

// The width comes from the first row, so rows must not be empty; the name, pieces and solutions
// keep their defaults, since only the picture matters here.
BoardPicture Board(Rows rows) {
  BoardPicture board;
  board.height = static_cast<int>(rows.size());
  board.width = static_cast<int>(rows.front().size());
  board.rows = std::move(rows);
  return board;
}

// Rotate90 turns clockwise: the first column read bottom to top, d then a, becomes the first row
// "da". The 2x3 picture comes out 3x2 under the turns by a quarter and the two transposes.
TEST(MapRows, EachMapOfTheSquareTurnsOrMirrorsThePicture) {
  const Rows picture = {"abc", "def"};
  struct Case {
    SquareMap map;
    Rows expected;
  };
  const Case cases[] = {
      {SquareMap::Identity, {"abc", "def"}},      {SquareMap::Rotate90, {"da", "eb", "fc"}},
      {SquareMap::Rotate180, {"fed", "cba"}},     {SquareMap::Rotate270, {"cf", "be", "ad"}},
      {SquareMap::FlipRows, {"def", "abc"}},      {SquareMap::FlipColumns, {"cba", "fed"}},
      {SquareMap::Transpose, {"ad", "be", "cf"}}, {SquareMap::AntiTranspose, {"fc", "eb", "da"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.map));
    EXPECT_EQ(MapRows(picture, c.map), c.expected);
  }
}

// Every letter of the 3x4 picture differs, so each cell MapCell gives can hold only the one letter
// it was sent from; MapCell takes the height 3 and width 4 of the source picture.
TEST(MapRows, MapCellSendsACellWhereMapRowsPutsIt) {
  const Rows picture = {"abcd", "efgh", "ijkl"};
  for (SquareMap map : AllSquareMaps) {
    const Rows mapped = MapRows(picture, map);
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 4; ++c) {
        const GridCell to = MapCell(map, {r, c}, 3, 4);
        EXPECT_EQ(mapped[to.row][to.column], picture[r][c])
            << static_cast<int>(map) << " " << r << "," << c;
      }
    }
  }
}

TEST(BoardSymmetries, TheMapsThatKeepCellsHolesAndPiecesInPlace) {
  using enum SquareMap;
  struct Case {
    const char* what;
    Rows rows;
    std::vector<SquareMap> expected;
  };
  const Case cases[] = {
      {"a rectangle", {"......", "......"}, {Identity, Rotate180, FlipRows, FlipColumns}},
      {"a square with its centre out",
       {"....", ".##.", ".##.", "...."},
       {Identity, Rotate90, Rotate180, Rotate270, FlipRows, FlipColumns, Transpose, AntiTranspose}},
      {"a hole off the centre", {"....", "#...", "...."}, {Identity, FlipRows}},
      {"a staircase", {"#..", "...", "..#"}, {Identity, Rotate180, Transpose, AntiTranspose}},
      {"an L", {".##", ".##", "..."}, {Identity, AntiTranspose}},
      {"no symmetry", {"#..", "..."}, {Identity}},
      {"a piece in place breaks the mirror",
       {"I.....", "I.....", "I.....", "I.....", "I....."},
       {Identity, FlipRows}},
      {"a piece in place that the mirror keeps",
       {"..X..", ".XXX.", "..X.."},
       {Identity, Rotate180, FlipRows, FlipColumns}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(BoardSymmetries(Board(c.rows)), c.expected);
  }
}

}  // namespace
}  // namespace lumora
