// The tests' exact-cover counter, checked on covers counted by hand and on
// well-known pentomino counts, with and without its use of the board's
// symmetries.
#include "support/exact_cover.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace lumora {
namespace {

using testing::CountBoardCovers;
using testing::CountExactCovers;
using testing::CoverCounts;
using testing::CoverSymmetry;

TEST(CountExactCovers, CountsEveryCoverOnce) {
  // Knuth's example: one cover, rows 0, 3 and 4.
  const std::vector<std::vector<int>> rows = {{2, 4, 5}, {0, 3, 6}, {1, 2, 5},
                                              {0, 3},    {1, 6},    {3, 4, 6}};
  std::vector<std::vector<int>> covers;
  EXPECT_EQ(
      CountExactCovers(7, rows, [&](const std::vector<int>& chosen) { covers.push_back(chosen); }),
      1u);
  ASSERT_EQ(covers.size(), 1u);
  std::vector<int> cover = covers[0];
  std::sort(cover.begin(), cover.end());
  EXPECT_EQ(cover, (std::vector<int>{0, 3, 4}));
  EXPECT_EQ(CountExactCovers(2, {{0}, {1}, {0, 1}}), 2u);
  EXPECT_EQ(CountExactCovers(2, {{0}}), 0u);
}

BoardPicture Board(std::vector<std::string> rows, std::string pieces) {
  return {
      "",          static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), rows, pieces,
      std::nullopt};
}

struct CountCase {
  BoardPicture board;
  CoverCounts counts;
};

TEST(CountBoardCovers, CountsAllSolutionsAndEachOnceUpToTheBoardsSymmetries) {
  const CountCase cases[] = {
      // The I alone fills a 1x5 board one way, itself symmetric.
      {Board({"....."}, "I"), {1, 1}},
      // No two pentominoes of a set fill a 2x5 board; the I, L, N and P fill
      // a 2x10 one way, and its images under the board's four symmetries.
      {Board({".....", "....."}, "LP"), {0, 0}},
      {Board({"..........", ".........."}, "ILNP"), {1, 4}},
      // One way for the X and the I, a solution that is itself symmetric.
      {Board({"##.##", "#...#", "##.##", "....."}, "IX"), {1, 1}},
      // A 3x5 rectangle with the L, the P and the V.
      {Board({".....", ".....", "....."}, "LPV"), {1, 4}},
      // A piece in place breaks the symmetry and leaves one way.
      {Board({".....", ".L...", ".LLLL"}, "LPV"), {1, 1}},
      // A piece of the set that fits nowhere leaves no solution.
      {Board({".....", "....."}, "LX"), {0, 0}},
      // The 3x20 rectangle.
      {Board({std::string(20, '.'), std::string(20, '.'), std::string(20, '.')}, "FILNPTUVWXYZ"),
       {2, 8}},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.board.rows[0] + " " + c.board.pieces);
    const CoverCounts counts = CountBoardCovers(c.board);
    EXPECT_EQ(counts.distinct, c.counts.distinct);
    EXPECT_EQ(counts.all, c.counts.all);
  }
}

// Each distinct solution once to the callback, with or without the
// symmetries' help, also where solutions are themselves symmetric.
TEST(CountBoardCovers, FindsTheSameCountsWithAndWithoutTheSymmetries) {
  const BoardPicture boards[] = {
      Board({".....", ".....", ".....", ".....", "....."}, "ILPWY"),
      Board({"##.##", "#...#", "##.##", "....."}, "IX"),
      Board({"..........", "..........", ".........."}, "LNPUVY"),
      Board({"#.....", "......", "......", "......", "......", "......"}, "FLNPTUV"),
      Board({"#.....#", ".......", ".......", "#......"}, "FLPUV"),
  };
  for (const BoardPicture& board : boards) {
    SCOPED_TRACE(board.rows[0] + " " + board.pieces);
    int seen = 0;
    const CoverCounts fast =
        CountBoardCovers(board, [&](const std::vector<std::string>&) { ++seen; });
    const CoverCounts slow = CountBoardCovers(board, {}, CoverSymmetry::Ignore);
    EXPECT_EQ(fast.distinct, slow.distinct);
    EXPECT_EQ(fast.all, slow.all);
    EXPECT_EQ(static_cast<std::uint64_t>(seen), fast.distinct);
  }
}

}  // namespace
}  // namespace lumora
