#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "menu/menu.h"
#include "menu/menu_flow.h"
#include "model/games.h"
#include "search/solver_fixture.h"

namespace lumora {
namespace {

TEST_F(MenuFlow, SolveOnTheThreeByTwentyBoardFindsTwoSolutions) {
  Start(5);
  EXPECT_FALSE(Pass("Enter Down Enter"));
  EXPECT_EQ(g.search.SolutionCount, 2);
  // The outcome over the search board, the count over the play board.
  EXPECT_TRUE(t.con.Showed("No more solutions"));
  EXPECT_EQ(Row(3, 20, 20), "Solution 2          ");
  const int dialogRow = g.board.BoardHeight + g.places.SearchRow + 3;
  EXPECT_EQ(Row(dialogRow, 20, 17), "No more solutions");
}

TEST_F(MenuFlow, TheSolutionsStayForPagingAfterTheOutcome) {
  Start(5);
  ASSERT_TRUE(Pass("Enter Down Enter Wait:100 x x"));
  // The next pass: an empty board; Page Up shows solution 1 of 2.
  EXPECT_FALSE(Pass("PgUp"));
  EXPECT_EQ(Row(3, 20, 21), "Solution 1 / 2       ");
  EXPECT_EQ(g.board.NextLevel, 13);
}

TEST_F(MenuFlow, ShowSolutionsRunsThroughEveryOneAfterTheLastShown) {
  Start(5);
  ASSERT_TRUE(Pass("Enter Down Enter Wait:100 x x"));
  // Page Up twice shows 1, then 2; the slide show then shows 1, 2 and
  // stays on 2.
  EXPECT_FALSE(Pass("PgUp PgUp Enter Down Down Down Down Enter"));
  EXPECT_EQ(g.search.SolutionIndex, 1);
  EXPECT_EQ(Row(3, 20, 20), "Solution 2 / 2      ");
}

TEST_F(MenuFlow, EnterOnChooseDoesNothing) {
  Start(2);
  t.con.Script("Enter");
  EXPECT_EQ(MainMenu(g, menu), MenuChoice::KeepEditing);
  EXPECT_EQ(t.con.PendingKeys(), 0u);
}

TEST_F(MenuFlow, EscOnHelpOpensTheHelp) {
  Start(2);
  t.con.Script("h Esc Esc");  // quick search to "Help", Esc on it, Esc in the help
  MainMenu(g, menu);
  EXPECT_TRUE(t.con.Showed("Exit help: Esc,     Scroll help: PgUP, PgDn"));
}

TEST_F(MenuFlow, TheLineCommandsNeverRunAnotherCommandThanTheOneShown) {
  Start(2);
  // Alt+D takes "Solve" out; the entry now second is "Put pieces".
  t.con.Script("Down Alt+D Enter");
  EXPECT_EQ(MainMenu(g, menu), MenuChoice::KeepEditing);
  // "Solve" as the entry shown.
  t.con.Script("Down Alt+C Down Enter");
  EXPECT_EQ(MainMenu(g, menu), MenuChoice::Solve);
}

TEST_F(MenuFlow, RemovePiecesEmptiesTheBoard) {
  Start(2);
  EXPECT_FALSE(Pass("X Enter Down Down Down Enter"));
  EXPECT_EQ(g.board.NextLevel, 1);
  for (int cell = 0; cell <= g.board.LastCell; ++cell) {
    EXPECT_TRUE(g.board.BoardGrid[cell] == 0 || g.board.BoardGrid[cell] == WallCell) << cell;
  }
}

TEST_F(MenuFlow, VartelSetsUpTheFourteenPieceBoard) {
  Start(2);
  EXPECT_TRUE(Pass("Enter V Enter"));
  EXPECT_EQ(g.board.GameId, Game::Vartel);
  EXPECT_EQ(g.board.PieceCount, 14);
}

struct GameListCase {
  float points;
  const char* last;  // the last game on the list
};

class GameListCount : public MenuFlow, public ::testing::WithParamInterface<GameListCase> {};

TEST_P(GameListCount, CrossBoardsAppearAsThePointsGrow) {
  Start(2);
  g.progress.Points = GetParam().points;
  // Open the game list and go to its last entry, the board library: the
  // highlighted row; the last game stands in the row above it.
  EXPECT_FALSE(Pass("Enter G Enter End"));
  int highlighted = 0;
  for (int row = 6; row <= 11; ++row) {
    if (t.screen.At(row, 14).back == 9) highlighted = row;
  }
  ASSERT_GT(highlighted, 6);
  const auto entry = [&](int row) {
    std::string text = Row(row, 14, 13);
    return text.erase(text.find_last_not_of(' ') + 1);
  };
  EXPECT_EQ(entry(highlighted), "Board library");
  EXPECT_EQ(entry(highlighted - 1), GetParam().last) << GetParam().points;
}

INSTANTIATE_TEST_SUITE_P(Points, GameListCount,
                         ::testing::Values(GameListCase{0, "Expert game"},
                                           GameListCase{1000, "Expert game"},
                                           GameListCase{1000.5f, "Cross4x"},
                                           GameListCase{5000.5f, "Cross3x"},
                                           GameListCase{20001, "Cross5x"}));

TEST_F(MenuFlow, ADigitChoosesARectangleAtOnce) {
  Start(2);
  EXPECT_TRUE(Pass("Enter G Enter 4"));
  EXPECT_EQ(g.board.GameId, Game::FourByFifteen);
}

TEST_F(MenuFlow, EscInTheGameListChoosesTheHighlightedGame) {
  Start(2);
  EXPECT_TRUE(Pass("Enter G Enter Down Down Down Down Esc"));
  EXPECT_EQ(g.board.GameId, Game::CentreHole);
}

TEST_F(MenuFlow, StatisticsOfAKnownSearch) {
  Start(5);
  ASSERT_TRUE(Pass("Enter Down Enter Wait:100 x x"));
  const int32_t attempts = g.search.AttemptCount;
  const long long pieces = testing::PiecesPut(g);
  EXPECT_EQ(g.search.PlacementsAtLevel[12], 2);
  t.con.Script("Enter Down Down Down Down Down Down Down Down Down Down Enter");
  EXPECT_THROW(MainLoopPass(g, hooks), ScriptEnded);
  EXPECT_TRUE(t.con.Showed("  Number of solutions             2"));
  EXPECT_TRUE(t.con.Showed("  Attempts to solve     " + FormatMask(attempts, "###########")));
  EXPECT_TRUE(t.con.Showed("  Pieces put            " +
                           FormatMask(static_cast<double>(pieces), "###########")));
}

TEST_F(MenuFlow, ExitAsksAndEndsTheProgramOnYes) {
  Start(2);
  t.con.Script("End Enter n");
  MainMenu(g, menu);
  t.con.Script("End Enter y");
  try {
    MainMenu(g, menu);
    FAIL() << "the program did not end";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.code, 0);
  }
}

TEST_F(MenuFlow, TheShellEntryRunsTheShell) {
  Start(2);
  t.con.Script("D Enter");
  MainMenu(g, menu);
  EXPECT_EQ(t.con.ShellRuns(), 1);
}

// A "Solution" label clears what a longer one left on its row: the row is
// scribbled over first, as a label with longer numbers would leave it.
TEST_F(MenuFlow, ASolutionLabelClearsWhatALongerOneLeft) {
  Start(5);
  const int row = g.places.PlayRow - g.places.LabelGap;
  const auto scribble = [&] {
    g.scr.Locate(row, g.places.PlayCol);
    g.scr.Print(std::string(30, '9'));
  };
  const auto label = [](const std::string& text) {
    return text + std::string(30 - text.size(), ' ');
  };
  scribble();
  ASSERT_TRUE(Pass("Enter Down Enter Wait:100 x x"));
  EXPECT_EQ(Row(row, g.places.PlayCol, 30), label("Solution 2"));
  scribble();
  EXPECT_FALSE(Pass("PgUp"));
  EXPECT_EQ(Row(row, g.places.PlayCol, 30), label("Solution 1 / 2"));
  scribble();
  EXPECT_FALSE(Pass("Enter Down Down Down Down Enter"));
  EXPECT_EQ(Row(row, g.places.PlayCol, 30), label("Solution 2 / 2"));
}

// After a search that found nothing, paging and the slide show find the
// start position of that search, never a solution of an earlier one.
TEST_F(MenuFlow, ASearchThatFindsNothingLeavesNothingOfAnEarlierOne) {
  Start(5);
  ASSERT_TRUE(Pass("Enter Down Enter Wait:100 x x"));
  ASSERT_EQ(g.search.SolutionCount, 2);
  // The X one cell from the left edge cuts off two cells: no solution.
  t.con.ForgetRowsSeen();
  ASSERT_TRUE(Pass("Down X Enter Down Enter Wait:100 x x"));
  ASSERT_TRUE(t.con.Showed("No solution "));
  EXPECT_FALSE(Pass("PgUp"));
  EXPECT_EQ(g.board.NextLevel, 2) << "the board holds the start position";
  EXPECT_EQ(Row(g.places.PlayRow - g.places.LabelGap, g.places.PlayCol, 14), "Solution 1 / 1");
  EXPECT_FALSE(Pass("Enter Down Down Down Down Enter"));
  EXPECT_EQ(g.board.NextLevel, 2) << "the slide show shows the start position";
}

// The search board as cells: its glyphs and colours, row by row.
std::vector<std::vector<Screen::Cell>> SearchBoardCells(const Program& g, const Screen& screen) {
  std::vector<std::vector<Screen::Cell>> rows;
  for (int r = 0; r < g.board.BoardHeight + 2; ++r) {
    std::vector<Screen::Cell> row;
    for (int c = 0; c < 2 * g.board.BoardWidth; ++c)
      row.push_back(screen.At(g.places.SearchRow + r, g.places.SearchCol + c));
    rows.push_back(row);
  }
  return rows;
}

// F2 after a search turns the letters view of the search board too: each
// piece's cells show its letter, in its colour, the rest stays; a second F2
// gives the blocks back.
TEST_F(MenuFlow, F2RedrawsTheSearchBoardStillOnTheScreen) {
  Start(5);
  ASSERT_TRUE(Pass("Enter Down Enter Wait:100 x x"));
  const auto blocks = SearchBoardCells(g, t.screen);
  EXPECT_FALSE(Pass("F2"));
  const auto letters = SearchBoardCells(g, t.screen);
  int pieceCells = 0;
  for (size_t r = 0; r < blocks.size(); ++r) {
    for (size_t c = 0; c < blocks[r].size(); ++c) {
      const Screen::Cell& before = blocks[r][c];
      ASSERT_EQ(before.ch, 219) << r << " " << c;
      int piece = 0;
      for (int p = 1; p <= g.board.PieceCount; ++p) {
        if (g.board.Palette[p] == before.fore) piece = p;
      }
      const uint8_t glyph = piece != 0 ? static_cast<uint8_t>(g.board.PieceLetter[piece][0]) : 219;
      EXPECT_EQ(letters[r][c], (Screen::Cell{glyph, before.fore, before.back})) << r << " " << c;
      if (piece != 0) ++pieceCells;
    }
  }
  EXPECT_GT(pieceCells, 0);
  EXPECT_FALSE(Pass("F2"));
  EXPECT_EQ(SearchBoardCells(g, t.screen), blocks);
}

// After a change of board, paging, the slide show and the solutions file
// find only the new board's start position, never the last board's
// solutions.
struct ChangeCase {
  const char* name;
  const char* keys;  // the menu keys that change the board
  Game game;
};

class BoardChange : public MenuFlow, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(BoardChange, StartsWithoutTheLastBoardsSolutions) {
  const ChangeCase& c = GetParam();
  Start(5);
  ASSERT_TRUE(Pass("Enter Down Enter Wait:100 x x"));
  ASSERT_EQ(g.search.SolutionCount, 2);
  ASSERT_TRUE(Pass(c.keys));
  ASSERT_EQ(g.board.GameId, c.game);
  EXPECT_EQ(g.search.SolutionCount, 0);
  EXPECT_FALSE(Pass("PgUp"));
  EXPECT_EQ(Row(g.places.PlayRow - g.places.LabelGap, g.places.PlayCol, 14), "Solution 1 / 1");
  EXPECT_EQ(g.board.NextLevel, 1) << "the empty board";
  EXPECT_FALSE(Pass("Enter Down Down Down Down Enter"));
  EXPECT_EQ(g.board.NextLevel, 1) << "the slide show shows the empty board";
}

TEST_F(MenuFlow, TheSameBoardSetUpAgainKeepsItsSolutions) {
  Start(5);
  ASSERT_TRUE(Pass("Enter Down Enter Wait:100 x x"));
  ASSERT_TRUE(Pass("Enter G Enter 3"));
  EXPECT_FALSE(Pass("PgUp"));
  EXPECT_EQ(Row(g.places.PlayRow - g.places.LabelGap, g.places.PlayCol, 14), "Solution 1 / 2");
  EXPECT_EQ(g.board.NextLevel, 13);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, BoardChange,
    ::testing::Values(ChangeCase{"SixByTen", "Enter G Enter 6", Game::SixByTen},
                      ChangeCase{"HoleInEightByEight", "Enter G Enter Down Down Down Down Enter",
                                 Game::CentreHole},
                      ChangeCase{"Vartel", "Enter V Enter", Game::Vartel}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace lumora

namespace lumora {
namespace {

// "New puzzles": the menu's entry opens the list of puzzles beside it, a
// digit chooses, and the choice goes to the hook that makes the puzzle.
struct NewPuzzlesMenu : MenuFlow {
  std::vector<std::optional<PuzzleLevel>> asked;
  bool made = true;
  NewPuzzlesMenu() {
    menu.puzzleBoard = [](const Program&) { return std::string("5x12"); };
    menu.playPuzzle = [this](Program&, const PuzzleChoice& choice) {
      asked.push_back(choice.level);
      return made;
    };
    Start(2);
  }
};

TEST_F(NewPuzzlesMenu, ADigitChoosesThePuzzleOfTheDayOrANewPuzzleOfItsLevel) {
  const struct {
    const char* keys;
    std::optional<PuzzleLevel> level;
  } cases[] = {{"N Enter Wait:1 0", std::nullopt},
               {"N Enter Wait:1 3", PuzzleLevel::Hard},
               {"N Enter Wait:1 Down Enter", PuzzleLevel::Easy}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    asked.clear();
    t.con.Script(c.keys);
    EXPECT_EQ(MainMenu(g, menu), MenuChoice::NewGame);
    EXPECT_EQ(asked, (std::vector<std::optional<PuzzleLevel>>{c.level}));
  }
  EXPECT_TRUE(t.con.Showed(" Puzzles on 5x12 "));
  EXPECT_TRUE(t.con.Showed("0 Puzzle of the day"));
  EXPECT_TRUE(t.con.Showed("4 New expert puzzle"));
}

TEST_F(NewPuzzlesMenu, EscOrAPuzzleNotMadeLeavesTheGameAsItWas) {
  const Screen::Page before = t.screen.Visible();
  t.con.Script("N Enter Esc");
  EXPECT_EQ(MainMenu(g, menu), MenuChoice::KeepEditing);
  EXPECT_TRUE(asked.empty());
  EXPECT_TRUE(t.screen.Visible() == before);
  made = false;
  t.con.Script("N Enter 1");
  EXPECT_EQ(MainMenu(g, menu), MenuChoice::KeepEditing);
  EXPECT_TRUE(t.screen.Visible() == before);
}

}  // namespace
}  // namespace lumora
