/*
 * Tests SolveBoard on board pictures. Solve collects the returned counts and every picture passed
 * to onSolution. On the classic boards the test checks total and distinct-up-to-symmetry counts,
 * checks each picture against its board, and checks that no two pictures are images of one
 * another. On small boards with part of the piece set, the results must equal CountByExactCover's,
 * including the exact set of least images.
 */
#include "solver/board_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <string>
#include <vector>

#include "exact_cover_count.h"
#include "model/board_file.h"

namespace lumora {
namespace {

using testing::CountByExactCover;
using testing::LeastImage;

// The default piece set for Board and Rectangle: every pentomino letter.
constexpr std::string_view AllPieces = PentominoLetters;

// Height is the number of rows and width is the first row's length, so there must be at least one
// row.
BoardPicture Board(std::vector<std::string> rows, std::string_view pieces = AllPieces) {
  BoardPicture board;
  board.height = static_cast<int>(rows.size());
  board.width = static_cast<int>(rows.front().size());
  board.rows = std::move(rows);
  board.pieces = pieces;
  return board;
}

// A height by width board of '.' cells using the given letters.
BoardPicture Rectangle(int height, int width, std::string_view pieces = AllPieces) {
  return Board(std::vector<std::string>(static_cast<size_t>(height), std::string(static_cast<size_t>(width), '.')), pieces);
}

// The counts returned by SolveBoard and, in reporting order, every picture passed to onSolution.
struct Solved {
  BoardSolveCount count;
  std::vector<std::vector<std::string>> pictures;
};

// The hook captures solved by reference, which holds because SolveBoard returns before solved is
// returned. A null stop is passed on unchanged.
Solved Solve(const BoardPicture& board, const std::atomic<bool>* stop = nullptr) {
  Solved solved;
  BoardSolveHooks hooks;
  hooks.onSolution = [&solved](const std::vector<std::string>& rows) { solved.pictures.push_back(rows); };
  hooks.stop = stop;
  solved.count = SolveBoard(board, hooks);
  return solved;
}

// A solution's picture keeps the board's holes and pieces in place, and
// each piece of the set covers five cells.
void ExpectCompletes(const BoardPicture& board, const std::vector<std::string>& picture) {
  // ASSERT ends the helper on a size mismatch, so the indexing below stays in range.
  ASSERT_EQ(picture.size(), board.rows.size());
  for (size_t r = 0; r < picture.size(); ++r) {
    ASSERT_EQ(picture[r].size(), board.rows[r].size());
    for (size_t c = 0; c < picture[r].size(); ++c) {
      // Only cells to be covered may change; holes and any cell already set must keep their
      // character.
      if (board.rows[r][c] != CellToCover) {
        EXPECT_EQ(picture[r][c], board.rows[r][c]) << r << "," << c;
      }
    }
  }
  // Each letter of the set must cover exactly five cells, so a missing piece (0) or a repeated one
  // (10) fails.
  for (char letter : board.pieces) {
    int cells = 0;
    for (const std::string& row : picture) cells += static_cast<int>(std::count(row.begin(), row.end(), letter));
    EXPECT_EQ(cells, 5) << letter;
  }
}

// Maps each picture to its least image; the set is as large as the number of pictures only if no
// two reported pictures are images of one another.
std::set<std::vector<std::string>> LeastImages(const BoardPicture& board, const Solved& solved) {
  std::set<std::vector<std::string>> least;
  for (const auto& picture : solved.pictures) least.insert(LeastImage(board, picture));
  return least;
}

BoardPicture SquareWithCentreHole() {
  return Board({"........", "........", "........", "...##...", "...##...", "........", "........", "........"});
}

// Total solutions equal distinct times the symmetries each solution has. For example, 2339 × 4 =
// 9356 on 6x10 and 65 × 8 = 520 on the square with the hole, and 10x6 must match 6x10.
TEST(SolveBoard, CountsTheClassicBoardsEachSolutionOnceUpToSymmetry) {
  struct Case {
    BoardPicture board;
    std::uint64_t distinct, solutions;
  };
  const Case cases[] = {
      {Rectangle(6, 10), 2339, 9356},  {Rectangle(5, 12), 1010, 4040}, {Rectangle(4, 15), 368, 1472},
      {Rectangle(3, 20), 2, 8},        {Rectangle(10, 6), 2339, 9356}, {SquareWithCentreHole(), 65, 520},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.board.height) + "x" + std::to_string(c.board.width));
    const Solved solved = Solve(c.board);
    EXPECT_EQ(solved.count.distinct, c.distinct);
    EXPECT_EQ(solved.count.solutions, c.solutions);
    EXPECT_FALSE(solved.count.stopped);
    // Every solution needs several placements, so the placement count must be larger than the
    // solution count.
    EXPECT_GT(solved.count.placements, c.solutions);
    ASSERT_EQ(solved.pictures.size(), c.distinct);
    EXPECT_EQ(LeastImages(c.board, solved).size(), c.distinct) << "a solution reported twice";
    for (const auto& picture : solved.pictures) ExpectCompletes(c.board, picture);
  }
}

// The boards are small enough for an exact cover count, and most of them have as many cells as
// their letters cover, such as a 3x5 board with three pieces holding 15 cells.
TEST(SolveBoard, SmallBoardsMatchAnIndependentExactCoverCount) {
  const BoardPicture cases[] = {
      Rectangle(3, 5, "LPU"),
      Rectangle(3, 5, "FLT"),
      Rectangle(4, 5, "ILPT"),
      Rectangle(5, 5, "FILPU"),
      Rectangle(5, 5, "LNPUY"),
      Rectangle(6, 5, "ILPUVY"),
      Rectangle(5, 6, "FLNPTY"),
      Board({"....", "....", "....", "....", "....", "...."}, "LPTYV"),
  };
  for (const BoardPicture& board : cases) {
    const Solved solved = Solve(board);
    const auto reference = CountByExactCover(board);
    EXPECT_EQ(solved.count.solutions, reference.solutions);
    EXPECT_EQ(solved.count.distinct, reference.distinct.size());
    // Matching sets of least images means both counters found the same solutions, not just the
    // same number of them.
    EXPECT_EQ(LeastImages(board, solved), reference.distinct);
  }
}

}  // namespace
}  // namespace lumora
