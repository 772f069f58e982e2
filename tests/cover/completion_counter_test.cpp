/*
 * Tests CompletionCounter, which is built once from a board and then counts the completions of
 * positions on that board up to a limit; a limit of 0 counts them all. Positions are made by
 * taking pieces off one completion found with SolveBoard. The answers are checked against the
 * library's stored counts and against CountBoardCovers with symmetry ignored. Other tests check
 * the limit, that the pieces in place on the board it is built from do not restrict later
 * positions, and that positions which do not fit the board count 0.
 */
#include "cover/completion_counter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "cover/board_solver.h"
#include "model/board_file.h"
#include "model/board_library.h"
#include "support/checkout_library.h"
#include "support/exact_cover.h"

namespace lumora {
namespace {

using testing::CheckoutLibrary;
using testing::CountBoardCovers;
using testing::CoverSymmetry;
using testing::LibraryNames;
using testing::LibraryTestName;

// Questions with a limit stop at it; on every board it is below the count.
constexpr std::uint64_t SmallLimit = 2;

BoardPicture LibraryEntry(const std::string& name) {
  // Reads the whole library on every call.
  const BoardLibrary library = CheckoutLibrary();
  const auto entry = std::find_if(library.boards.begin(), library.boards.end(),
                                  [&](const LibraryBoard& b) { return b.name == name; });
  if (entry == library.boards.end()) {
    // Records the failure and returns an empty board, so the calling test fails instead of
    // crashing.
    ADD_FAILURE() << "no board " << name;
    return {};
  }
  return entry->board;
}

// One completion of the board, as rows of letters.
std::vector<std::string> OneCompletion(const BoardPicture& board) {
  std::vector<std::string> first;
  std::atomic<bool> stop{false};
  BoardSolveHooks hooks;
  hooks.onSolution = [&](const std::vector<std::string>& rows) {
    // Keeps only the first picture in case more are reported before the search sees the flag.
    if (first.empty()) first = rows;
    stop = true;
  };
  hooks.stop = &stop;
  SolveBoard(board, hooks);
  return first;
}

// The completion with the pieces of `takenOff` (letters) taken off.
BoardPicture Without(const BoardPicture& board, const std::vector<std::string>& completion,
                     std::string_view takenOff) {
  BoardPicture position = board;
  // The board's stored solution counts are cleared, so the position carries none of them.
  position.solutions.reset();
  position.rows = completion;
  for (std::string& row : position.rows) {
    for (char& cell : row) {
      if (takenOff.find(cell) != std::string_view::npos) cell = CellToCover;
    }
  }
  return position;
}

// Every other piece of the set, starting at the first or at the second.
std::string EveryOther(const std::string& pieces, size_t from) {
  std::string letters;
  // For the pieces 'FILNP', starting at 0 gives 'FLP' and starting at 1 gives 'IN'.
  for (size_t i = from; i < pieces.size(); i += 2) letters += pieces[i];
  return letters;
}

class CompletionCounterLibrary : public ::testing::TestWithParam<std::string> {};

// The library's counts are the exact-cover counter's (checked where the
// library is read); a puzzle is counted here by it again.
TEST_P(CompletionCounterLibrary, CountsTheBoardAsItsFileAndTheExactCoverCounterDo) {
  const BoardPicture board = LibraryEntry(GetParam());
  ASSERT_TRUE(board.solutions.has_value());
  CompletionCounter counter(board);
  // A puzzle is counted in full against both references. For other boards the count is capped at
  // SmallLimit, so the expected value is the smaller of the limit and the stored count.
  if (IsPuzzle(board)) {
    EXPECT_EQ(counter.Count(board, 0), CountBoardCovers(board).all);
    EXPECT_EQ(counter.Count(board, 0), board.solutions->all);
  } else {
    EXPECT_EQ(counter.Count(board, SmallLimit), std::min(SmallLimit, board.solutions->all));
  }
}

// Positions made from a completion of the board with half its pieces
// taken off: the counter, built once, answers them all as the exact-cover
// counter does.
TEST_P(CompletionCounterLibrary, CountsPositionsOnTheBoardAsTheExactCoverCounterDoes) {
  const BoardPicture board = LibraryEntry(GetParam());
  const std::vector<std::string> completion = OneCompletion(board);
  ASSERT_FALSE(completion.empty());
  CompletionCounter counter(board);
  const std::string toLay = board.pieces;
  for (const std::string& takenOff : {EveryOther(toLay, 0), EveryOther(toLay, 1),
                                      toLay.substr(0, toLay.size() / 2), std::string()}) {
    SCOPED_TRACE(takenOff);
    const BoardPicture position = Without(board, completion, takenOff);
    const std::uint64_t reference = CountBoardCovers(position, {}, CoverSymmetry::Ignore).all;
    EXPECT_GE(reference, 1u);
    EXPECT_EQ(counter.Count(position, 0), reference);
    // Every position comes from a real completion, so with a limit of 1 the count is always 1.
    EXPECT_EQ(counter.Count(position, 1), 1u);
  }
}

// One test per library board, named by LibraryTestName.
INSTANTIATE_TEST_SUITE_P(Library, CompletionCounterLibrary, ::testing::ValuesIn(LibraryNames()),
                         LibraryTestName);

BoardPicture Rect(int height, int width, std::string_view pieces) {
  BoardPicture board;
  board.height = height;
  board.width = width;
  // Every cell starts as a cell to cover; no holes and no pieces in place.
  board.rows.assign(static_cast<size_t>(height),
                    std::string(static_cast<size_t>(width), CellToCover));
  board.pieces = pieces;
  return board;
}

TEST(CompletionCounter, CountsEveryCompletionUpToTheLimit) {
  CompletionCounter counter(Rect(6, 10, PentominoLetters));
  // A limit below the full count stops at the limit exactly.
  EXPECT_EQ(counter.Count(Rect(6, 10, PentominoLetters), 100), 100u);
  CompletionCounter small(Rect(5, 6, "FLNPTU"));
  const std::uint64_t all = CountBoardCovers(Rect(5, 6, "FLNPTU"), {}, CoverSymmetry::Ignore).all;
  ASSERT_GT(all, 2u);
  EXPECT_EQ(small.Count(Rect(5, 6, "FLNPTU"), 0), all);
  // A limit above the full count gives the full count, as a limit of 0 does.
  EXPECT_EQ(small.Count(Rect(5, 6, "FLNPTU"), all + 1), all);
  EXPECT_EQ(small.Count(Rect(5, 6, "FLNPTU"), 2), 2u);
}

TEST(CompletionCounter, IgnoresThePiecesInPlaceOfTheBoardItIsBuiltFrom) {
  const BoardPicture board = Rect(3, 5, "NPU");
  // A 3x5 completion with N and P taken off leaves only U in place.
  const BoardPicture puzzle = Without(board, OneCompletion(board), "NP");
  CompletionCounter counter(puzzle);
  // Counted from a counter built on the puzzle, the empty board still gets all its completions, so
  // U's place in the puzzle does not restrict it.
  EXPECT_EQ(counter.Count(puzzle, 0), CountBoardCovers(puzzle, {}, CoverSymmetry::Ignore).all);
  EXPECT_EQ(counter.Count(board, 0), CountBoardCovers(board, {}, CoverSymmetry::Ignore).all);
}

TEST(CompletionCounter, APositionOfAnotherBoardHasNoCompletion) {
  const BoardPicture board = Rect(3, 5, "NPU");
  const std::vector<std::string> completion = OneCompletion(board);
  ASSERT_EQ(completion.size(), 3u);
  CompletionCounter counter(board);
  // The unaltered position has exactly one completion, so each altered case below is refused
  // because of its change alone.
  ASSERT_EQ(counter.Count(Without(board, completion, "NU"), 0), 1u);
  struct Case {
    const char* what;
    BoardPicture position;
  };
  std::vector<Case> cases = {
      {"another width", Rect(3, 6, "NPU")},
      {"another height", Rect(2, 5, "NPU")},
      {"a cell outside", Rect(3, 5, "NPU")},
      {"a piece on four cells", Without(board, completion, "NU")},
      {"a piece not of the set", Without(board, completion, "NU")},
  };
  // The case 'a cell outside' turns the corner cell outside the board.
  cases[2].position.rows[0][0] = CellOutside;
  for (std::string& row : cases[3].position.rows) {
    const size_t p = row.find('P');
    if (p != std::string::npos) {
      // Only the first P cell found is freed, which leaves a P on four cells.
      row[p] = CellToCover;
      break;
    }
  }
  // X is not among N, P and U, so the pieces in place no longer belong to the set.
  for (std::string& row : cases[4].position.rows) std::replace(row.begin(), row.end(), 'P', 'X');
  for (const Case& c : cases) EXPECT_EQ(counter.Count(c.position, 0), 0u) << c.what;
}

}  // namespace
}  // namespace lumora
