/*
 * Tests SolveBoard, the pentomino board solver, against known counts of classic boards and against
 * an independent exact-cover counter from the test support code. Solve wraps SolveBoard with hooks
 * that collect each reported solution picture. The tests then check the count fields, that each
 * picture completes its board, and that no two reported pictures are images of each other under
 * the board's symmetries, judged by LeastPicture. Further cases cover boards that cannot be
 * covered, malformed boards, an already complete board and the stop flag.
 */
#include "cover/board_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <string>
#include <vector>

#include "model/board_file.h"
#include "support/checkout_library.h"
#include "support/exact_cover.h"

namespace lumora {
namespace {

using testing::CountBoardCovers;
using testing::LeastPicture;

constexpr std::string_view AllPieces = PentominoLetters;

// The width comes from the first row only. Rows of other widths pass through unchanged, which the
// malformed-board case relies on.
BoardPicture Board(std::vector<std::string> rows, std::string_view pieces = AllPieces) {
  BoardPicture board;
  board.height = static_cast<int>(rows.size());
  board.width = static_cast<int>(rows.front().size());
  board.rows = std::move(rows);
  board.pieces = pieces;
  return board;
}

BoardPicture Rectangle(int height, int width, std::string_view pieces = AllPieces) {
  return Board(std::vector<std::string>(static_cast<size_t>(height),
                                        std::string(static_cast<size_t>(width), '.')),
               pieces);
}

struct Solved {
  BoardSolveCount count;
  std::vector<std::vector<std::string>> pictures;
};

Solved Solve(const BoardPicture& board, const std::atomic<bool>* stop = nullptr) {
  Solved solved;
  BoardSolveHooks hooks;
  // Collects every reported picture; the tests expect one report for each distinct solution.
  hooks.onSolution = [&solved](const std::vector<std::string>& rows) {
    solved.pictures.push_back(rows);
  };
  hooks.stop = stop;
  solved.count = SolveBoard(board, hooks);
  return solved;
}

// A solution's picture keeps the board's holes and pieces in place, and
// each piece of the set covers five cells.
void ExpectCompletes(const BoardPicture& board, const std::vector<std::string>& picture) {
  // Cells that are not to be covered (holes and pieces in place) must come back unchanged.
  ASSERT_EQ(picture.size(), board.rows.size());
  for (size_t r = 0; r < picture.size(); ++r) {
    ASSERT_EQ(picture[r].size(), board.rows[r].size());
    for (size_t c = 0; c < picture[r].size(); ++c) {
      if (board.rows[r][c] != CellToCover) {
        EXPECT_EQ(picture[r][c], board.rows[r][c]) << r << "," << c;
      }
    }
  }
  // Each piece of the set must appear on exactly five cells.
  for (char letter : board.pieces) {
    int cells = 0;
    for (const std::string& row : picture)
      cells += static_cast<int>(std::count(row.begin(), row.end(), letter));
    EXPECT_EQ(cells, 5) << letter;
  }
}

std::set<std::vector<std::string>> LeastImages(const BoardPicture& board, const Solved& solved) {
  std::set<std::vector<std::string>> least;
  // Maps each picture to its least image under the board's symmetries. A set as large as the
  // distinct count means no solution was reported twice in another orientation.
  for (const auto& picture : solved.pictures) least.insert(LeastPicture(board, picture));
  return least;
}

BoardPicture SquareWithCentreHole() {
  return Board({"........", "........", "........", "...##...", "...##...", "........", "........",
                "........"});
}

TEST(SolveBoard, CountsTheClassicBoardsEachSolutionOnceUpToSymmetry) {
  struct Case {
    BoardPicture board;
    std::uint64_t distinct, solutions;
  };
  // Solutions are distinct times symmetries here: 2339 × 4 = 9356 for 6x10, and 65 × 8 = 520 for
  // the square with the centre hole.
  const Case cases[] = {
      {Rectangle(6, 10), 2339, 9356}, {Rectangle(5, 12), 1010, 4040},
      {Rectangle(4, 15), 368, 1472},  {Rectangle(3, 20), 2, 8},
      {Rectangle(10, 6), 2339, 9356}, {SquareWithCentreHole(), 65, 520},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.board.height) + "x" + std::to_string(c.board.width));
    const Solved solved = Solve(c.board);
    EXPECT_EQ(solved.count.distinct, c.distinct);
    EXPECT_EQ(solved.count.solutions, c.solutions);
    EXPECT_FALSE(solved.count.stopped);
    // Every solution needs placements of its own, so a full search tries more placements than it
    // finds solutions.
    EXPECT_GT(solved.count.placements, c.solutions);
    ASSERT_EQ(solved.pictures.size(), c.distinct);
    EXPECT_EQ(LeastImages(c.board, solved).size(), c.distinct) << "a solution reported twice";
    for (const auto& picture : solved.pictures) ExpectCompletes(c.board, picture);
  }
}

// Solved boards of the game with some pieces taken off: the rest stay in place.
BoardPicture WithPiecesTakenOff(std::vector<std::string> rows, std::string_view takenOff) {
  for (std::string& row : rows) {
    for (char& cell : row) {
      // Every cell showing a taken-off letter becomes a cell to cover again; holes and the other
      // letters stay.
      if (takenOff.find(cell) != std::string_view::npos) cell = CellToCover;
    }
  }
  return Board(std::move(rows));
}

TEST(SolveBoard, SmallBoardsMatchAnIndependentExactCoverCount) {
  const BoardPicture cases[] = {
      // Subsets of the pieces on rectangles and squares.
      Rectangle(3, 5, "FPU"),
      Rectangle(4, 5, "FIPU"),
      Rectangle(5, 5, "FILPU"),
      Rectangle(5, 5, "ILNPU"),
      Rectangle(5, 6, "FLNPTU"),
      Rectangle(2, 10, "ILNP"),
      // Solutions that the board's symmetries map onto themselves.
      Rectangle(1, 5, "I"),
      Board({"#.#", "...", "#.#"}, "X"),
      Board({"...", "#.#", "#.#", "#.#", "...", "#.#", ".#.", "..."}, "TUX"),
      // A symmetric tower over a rectangle: the tower has one tiling, the
      // rectangle four, which the board's mirror pairs.
      Board({"#...#", "##.##", "##.##", "##.##", "#...#", "##.##", "##.##", "##.##", "##.##",
             "##.##", "##.##", ".....", ".....", "....."},
            "FIPTUX"),
      // Pieces in place.
      WithPiecesTakenOff(
          {"IIIIIFYYYY", "UUXWWFFFYT", "UXXXWWFTTT", "UUXNNWZVPT", "LNNNZZZVPP", "LLLLZVVVPP"},
          "LNPWYZ"),
      WithPiecesTakenOff({"FIIIIIPP", "FFFWWPPP", "YFWWTTTN", "YYW##TNN", "YZZ##TNL", "YZVUUXNL",
                          "ZZVUXXXL", "VVVUUXLL"},
                         "FNPTWYZ"),
      // A piece in place that the board's mirror keeps.
      Board({"#TTT#", "##T##", "##T##", "##.##", "#...#", "##.##", "##.##", "##.##", "##.##",
             "##.##", "##.##", ".....", ".....", "....."},
            "FIPTUX"),
  };
  // Solutions that a symmetry maps onto themselves break the distinct-times-symmetries rule, so
  // these counts come from the reference counter rather than from a product.
  for (const BoardPicture& board : cases) {
    SCOPED_TRACE(board.rows.front() + " ... " + board.pieces);
    const Solved solved = Solve(board);
    std::set<std::vector<std::string>> referenceDistinct;
    const auto reference = CountBoardCovers(board, [&](const std::vector<std::string>& picture) {
      referenceDistinct.insert(LeastPicture(board, picture));
    });
    // Guards against a case with no solutions, which would make the comparisons below agree
    // trivially.
    EXPECT_GT(reference.all, 0u);
    EXPECT_EQ(solved.count.solutions, reference.all);
    EXPECT_EQ(solved.count.distinct, reference.distinct);
    // The least images must match set for set, not just in number, so the solver reports the same
    // solutions as the reference.
    EXPECT_EQ(LeastImages(board, solved), referenceDistinct);
    for (const auto& picture : solved.pictures) ExpectCompletes(board, picture);
  }
}

// Boards whose search starts where they are most constrained: a puzzle
// with few pieces to lay, searched that way throughout, and the cross with
// bars 3 wide, whose first levels are.
TEST(SolveBoard, ConstrainedStartsFindEachSolutionOnce) {
  const BoardLibrary library = testing::CheckoutLibrary();
  // Each library board is looked up by name; a missing name fails the case.
  for (const std::string name : {"puzzle-03", "puzzle-14", "cross-3"}) {
    SCOPED_TRACE(name);
    const auto entry = std::find_if(library.boards.begin(), library.boards.end(),
                                    [&](const LibraryBoard& b) { return b.name == name; });
    ASSERT_NE(entry, library.boards.end());
    const BoardPicture& board = entry->board;
    const Solved solved = Solve(board);
    std::set<std::vector<std::string>> referenceDistinct;
    const auto reference = CountBoardCovers(board, [&](const std::vector<std::string>& picture) {
      referenceDistinct.insert(LeastPicture(board, picture));
    });
    EXPECT_EQ(solved.count.solutions, reference.all);
    EXPECT_EQ(solved.count.distinct, reference.distinct);
    ASSERT_EQ(solved.pictures.size(), reference.distinct);
    EXPECT_EQ(LeastImages(board, solved), referenceDistinct);
    for (const auto& picture : solved.pictures) ExpectCompletes(board, picture);
  }
}

TEST(SolveBoard, FindsNothingWhereThePiecesCannotCoverTheBoard) {
  const BoardPicture cases[] = {
      Rectangle(2, 5, "LP"),                              // no two different pieces tile it
      Board({".....", "#####", "....."}, "IL"),           // the L fits nowhere
      Board({".....", "#####", "....#", "####."}, "IL"),  // a cell that no piece reaches
  };
  for (const BoardPicture& board : cases) {
    SCOPED_TRACE(board.rows.front() + " ... " + board.pieces);
    const Solved solved = Solve(board);
    EXPECT_EQ(solved.count.solutions, 0u);
    EXPECT_EQ(solved.count.distinct, 0u);
    EXPECT_TRUE(solved.pictures.empty());
    EXPECT_FALSE(solved.count.stopped);
  }
}

TEST(SolveBoard, ABoardWhosePiecesDoNotAddUpOrThatIsMalformedHasNoSolution) {
  const BoardPicture cases[] = {
      Rectangle(6, 10, "FILNPTUVWXY"),    // 60 cells, 11 pieces
      Rectangle(3, 5, "FPUX"),            // 15 cells, 4 pieces
      Board({"L.....", "LLLL##"}, "IL"),  // the L in place leaves 5 cells for the I: fine
      Board({"L.....", "LLLL##"}, "I"),   // a piece in place outside the set
      Board({"......", "...."}, "IL"),    // rows of different widths
  };
  const std::uint64_t expected[] = {0, 0, 1, 0, 0};
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const Solved solved = Solve(cases[i]);
    EXPECT_EQ(solved.count.solutions, expected[i]);
    EXPECT_EQ(solved.pictures.size(), expected[i]);
    // A board refused for its shape or its piece count is refused before any placement is tried,
    // so placements stays 0.
    if (expected[i] == 0) {
      EXPECT_EQ(solved.count.placements, 0u);
    }
  }
}

TEST(SolveBoard, ACompleteBoardIsItsOwnOneSolution) {
  // The same two pieces in place with one cell still to cover; no piece is left for it.
  const BoardPicture board = Board({"IIIII", "LLLL.", "L####"}, "IL");
  const Solved solved = Solve(Board({"IIIII", "LLLL#", "L####"}, "IL"));
  EXPECT_EQ(solved.count.solutions, 1u);
  EXPECT_EQ(solved.count.distinct, 1u);
  ASSERT_EQ(solved.pictures.size(), 1u);
  // A board with no cell to cover is reported as its own single solution, unchanged.
  EXPECT_EQ(solved.pictures[0], (std::vector<std::string>{"IIIII", "LLLL#", "L####"}));
  EXPECT_EQ(Solve(board).count.solutions, 0u) << "a cell to cover that no piece is left for";
}

TEST(SolveBoard, TheStopFlagEndsTheSearchSoon) {
  // A flag raised before the search starts stops it before any placement.
  std::atomic<bool> stop{true};
  const Solved before = Solve(Rectangle(6, 10), &stop);
  EXPECT_TRUE(before.count.stopped);
  EXPECT_EQ(before.count.placements, 0u);
  EXPECT_TRUE(before.pictures.empty());

  // Raised at the first solution, as a signal handler would raise it.
  stop = false;
  BoardSolveHooks hooks;
  int reported = 0;
  // Raises the flag from inside the first report.
  hooks.onSolution = [&](const std::vector<std::string>&) {
    ++reported;
    stop = true;
  };
  hooks.stop = &stop;
  const BoardSolveCount count = SolveBoard(Rectangle(6, 10), hooks);
  EXPECT_TRUE(count.stopped);
  EXPECT_GE(count.distinct, 1u);
  EXPECT_LT(count.distinct, 2339u);
  // The search may find a few more solutions before it sees the flag, but it must stop well short
  // of the full 2339, and each distinct solution it counts is reported.
  EXPECT_EQ(static_cast<std::uint64_t>(reported), count.distinct);
}

}  // namespace
}  // namespace lumora
