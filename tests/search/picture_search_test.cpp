// A board of the library or of a board file played in the game: the game's
// own search lists each solution once up to the symmetries that keep its
// start, the store keeps them all, and the screen has room for the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "menu/solve.h"
#include "model/board_library.h"
#include "model/games.h"
#include "model/picture_board.h"
#include "model/render.h"
#include "search/search.h"
#include "search/search_constants.h"
#include "search/solution_store.h"
#include "search/solver_fixture.h"
#include "support/checkout_library.h"
#include "support/exact_cover.h"
#include "support/test_program.h"

namespace lumora::testing {
namespace {

// The game set up on the picture, as start-up leaves it for the editor.
void StartOn(TestProgram& t, const BoardPicture& picture) {
  t.StartAs(static_cast<int>(Game::SixByTen));
  ASSERT_EQ(SetupGame(*t.g, picture), std::nullopt);
  t.g->board.NextLevel = FirstFreeLevel(t.g->board);
}

// "Solve" from the position on the board, at full speed: the position is
// filed as record 0 and the scan starts at the first cell.
void SolveAsPlayed(Program& g) {
  g.search.Interrupted = false;
  g.search.PlacementsAtLevel.fill(0);
  g.search.SolutionCount = 0;
  StoreSolution(g.store, g.board, g.search.SolutionCount);
  for (int level = 0; level <= g.board.NextLevel; ++level) {
    g.board.LevelCell[level] = static_cast<int16_t>(g.board.BoardWidth + 1);
  }
  g.search.ShowLevel = ShowFast;
  Solve(g);
}

constexpr std::string_view ThreeByFive =
    "pieces: NPU\n"
    ".....\n"
    ".....\n"
    ".....\n";

TEST(PictureSearch, ListsEachSolutionOnceUpToTheBoardsSymmetries) {
  TestProgram t;
  StartOn(t, PictureOf(ThreeByFive));
  SolveAsPlayed(*t.g);
  EXPECT_FALSE(t.g->search.Interrupted);
  // One solution, and its three images under the rectangle's symmetries.
  EXPECT_EQ(t.g->search.SolutionCount, 1);
  LoadSolution(t.g->board, t.g->store, 1);
  for (const std::string& row : BoardRows(*t.g))
    EXPECT_EQ(row.substr(0, 5).find('.'), std::string::npos) << row;
}

TEST(PictureSearch, APositionWithoutTheBoardsSymmetriesKeepsEveryCompletion) {
  constexpr std::string_view board =
      "pieces: ILNP\n"
      "..........\n"
      "..........\n";
  constexpr std::string_view withI =
      "pieces: ILNP\n"
      ".IIIII....\n"
      "..........\n";
  const CoverCounts completions = CountBoardCovers(PictureOf(withI));
  ASSERT_GT(completions.all, 0u);

  TestProgram t;
  StartOn(t, PictureOf(board));
  PutPosition(*t.g, {".IIIII....", ".........."});
  SolveAsPlayed(*t.g);
  EXPECT_EQ(t.g->search.SolutionCount, static_cast<int32_t>(completions.all));
}

TEST(PictureSearch, APuzzleSearchesFromItsPiecesInPlace) {
  // The I and the X in place keep the board's mirror image top to bottom
  // only.
  constexpr std::string_view puzzle =
      "pieces: FILNPTUVWXYZ\n"
      "IIIII.......\n"
      ".....X......\n"
      "....XXX.....\n"
      ".....X......\n"
      "............\n";
  const BoardPicture picture = PictureOf(puzzle);
  const CoverCounts counts = CountBoardCovers(picture);
  ASSERT_GT(counts.all, 0u);

  TestProgram t;
  StartOn(t, picture);
  EXPECT_EQ(t.g->board.NextLevel, 3);
  SolveAsPlayed(*t.g);
  EXPECT_EQ(static_cast<uint64_t>(t.g->search.SolutionCount), counts.distinct);
}

// A board wider than the search's row words is played, not searched: the
// search says so and leaves the board as it was.
TEST(PictureSearch, ABoardWiderThanTheSearchsRowsIsRefusedWithAReason) {
  TestProgram t;
  const std::string row(25, '.');
  StartOn(t, PictureOf("pieces: FILNPTUVWY\n" + row + "\n" + row + "\n"));
  const Rows before = BoardRows(*t.g);
  try {
    SolveAsPlayed(*t.g);
    ADD_FAILURE() << "searched";
  } catch (const std::runtime_error& refused) {
    EXPECT_STREQ(refused.what(), "The search cannot run on boards wider than 22 columns");
  }
  EXPECT_EQ(BoardRows(*t.g), before);
}

// Where the texts and boards of a search go on the screen, as rectangles.
struct Area {
  const char* what;
  int top, left, bottom, right;
};

bool Overlap(const Area& a, const Area& b) {
  return a.top <= b.bottom && b.top <= a.bottom && a.left <= b.right && b.left <= a.right;
}

std::vector<Area> ScreenAreas(const Program& g) {
  const BoardPlaces& p = g.places;
  const int rows = g.board.BoardHeight + 2;
  const int cols = 2 * g.board.BoardWidth;
  // The elapsed time: a sign, up to seven digits, three blanks.
  constexpr int ElapsedWidth = 11;
  // "Searching ..." with the pace marker after it.
  constexpr int SearchingWidth = 26;
  constexpr int FirstTrayRow = 18;
  return {
      {"title", 1, 1, 1, Screen::Cols},
      {"play board", p.PlayRow, p.PlayCol, p.PlayRow + rows - 1, p.PlayCol + cols - 1},
      {"search board", p.SearchRow, p.SearchCol, p.SearchRow + rows - 1, p.SearchCol + cols - 1},
      {"solution label", p.PlayRow - p.LabelGap, p.PlayCol, p.PlayRow - p.LabelGap,
       std::min(p.PlayCol + SolutionLabelWidth - 1, Screen::Cols)},
      {"elapsed time", p.SearchRow - p.LabelGap, p.SearchCol - 1, p.SearchRow - p.LabelGap,
       p.SearchCol - 2 + ElapsedWidth},
      {"searching line", SearchingLineRow(g.board, p), p.SearchCol, SearchingLineRow(g.board, p),
       p.SearchCol + SearchingWidth - 1},
      {"tray", FirstTrayRow, 1, Screen::Rows, Screen::Cols},
  };
}

void ExpectRoomFor(const BoardPicture& picture, const std::string& name) {
  TestProgram t;
  StartOn(t, picture);
  const std::vector<Area> areas = ScreenAreas(*t.g);
  for (size_t i = 0; i < areas.size(); ++i) {
    const Area& a = areas[i];
    EXPECT_TRUE(a.top >= 1 && a.left >= 1 && a.bottom <= Screen::Rows && a.right <= Screen::Cols)
        << name << ": the " << a.what << " leaves the screen";
    for (size_t j = i + 1; j < areas.size(); ++j) {
      EXPECT_FALSE(Overlap(a, areas[j]))
          << name << ": the " << a.what << " overlaps the " << areas[j].what;
    }
  }
  // Both boards drawn where the places say, each cell on the screen.
  DrawBoard(t.g->scr, t.g->board, t.g->drawn, t.g->places.PlayRow, t.g->places.PlayCol);
  DrawBoard(t.g->scr, t.g->board, t.g->drawn, t.g->places.SearchRow, t.g->places.SearchCol);
  const std::string title = t.Rows(1, 1)[0];
  EXPECT_NE(title.find(picture.name.substr(0, 20)), std::string::npos) << name << ": " << title;
}

TEST(PictureLayout, EveryLibraryBoardHasRoomBesideTheTextsAndTheTray) {
  const BoardLibrary library = CheckoutLibrary();
  ASSERT_TRUE(library.faults.empty()) << library.faults.front();
  ASSERT_FALSE(library.boards.empty());
  for (const LibraryBoard& entry : library.boards) ExpectRoomFor(entry.board, entry.name);
}

TEST(PictureLayout, TheLargestBoardsOfEachLayoutHaveRoom) {
  // Five cells in the top left corner, the rest of the rectangle outside;
  // the grid's BoardGridCapacity cells bound the sizes beside the screen's room.
  const struct {
    int rows, columns;
  } sizes[] = {{1, 5},  {5, 1},  {12, 11}, {10, 14}, {8, 17},
               {12, 5}, {4, 30}, {1, 30},  {4, 18},  {11, 3}};
  for (const auto& size : sizes) {
    BoardPicture picture{
        .name = "largest", .width = size.columns, .height = size.rows, .pieces = "I"};
    for (int r = 0; r < size.rows; ++r) {
      std::string row(static_cast<size_t>(size.columns), CellOutside);
      if (size.columns == 1 || r == 0)
        row.replace(0, std::min(5, size.columns), std::min(5, size.columns), CellToCover);
      picture.rows.push_back(row);
    }
    ExpectRoomFor(picture, std::to_string(size.rows) + "x" + std::to_string(size.columns));
  }
}

// The game's own search on every board of the library finds as many
// solutions as its file's DISTINCT count: each once up to the board's
// symmetries. A few seconds for the library, so the plain build alone runs
// it.
class LibrarySearchPlainSlow : public ::testing::TestWithParam<std::string> {};

TEST_P(LibrarySearchPlainSlow, FindsTheFilesDistinctCount) {
  const BoardLibrary library = CheckoutLibrary();
  const auto entry = std::find_if(library.boards.begin(), library.boards.end(),
                                  [&](const LibraryBoard& b) { return b.name == GetParam(); });
  ASSERT_NE(entry, library.boards.end());
  ASSERT_TRUE(entry->board.solutions.has_value());
  TestProgram t;
  StartOn(t, entry->board);
  SolveAsPlayed(*t.g);
  EXPECT_FALSE(t.g->search.Interrupted);
  EXPECT_EQ(static_cast<uint64_t>(t.g->search.SolutionCount), entry->board.solutions->distinct);
  // The last one is kept as a whole board.
  LoadSolution(t.g->board, t.g->store, t.g->search.SolutionCount);
  EXPECT_EQ(t.g->board.NextLevel, t.g->board.PieceCount + 1);
}

INSTANTIATE_TEST_SUITE_P(Library, LibrarySearchPlainSlow, ::testing::ValuesIn(LibraryNames()),
                         LibraryTestName);

}  // namespace
}  // namespace lumora::testing
