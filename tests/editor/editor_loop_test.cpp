// The board editor's loop: the menu and what it answers, solving, Delete,
// redrawing, Ctrl+C, paging through solutions, solving the vartel board by
// hand, the Expert game's clock and returns, and the key wait.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "editor/editor_fixture.h"
#include "search/solution_store.h"

namespace lumora {
namespace {

using testing::EditorRun;
using testing::PutAllBut;
using testing::Solved6x10;
using testing::SolvedVartel;

using Rows = std::vector<std::string>;

const Rows Empty6x10 = {
    "############", "#..........#", "#..........#", "#..........#",
    "#..........#", "#..........#", "#..........#", "############",
};

const Rows EmptyBoardColours = {
    "666666666666666666666666", "660000000000000000000066", "660000000000000000000066",
    "660000000000000000000066", "660000000000000000000066", "660000000000000000000066",
    "660000000000000000000066", "666666666666666666666666",
};

void NotCalled(Program&) { ADD_FAILURE() << "a hook was called that must not be"; }
MenuChoice MenuNotOpened(Program&) {
  ADD_FAILURE() << "the main menu was opened where it must not be";
  return MenuChoice::KeepEditing;
}
bool NotAsked(Program&) {
  ADD_FAILURE() << "the Expert game's end was asked where it must not be";
  return true;
}

TEST(EditorLoop, NewGameFromTheMenuReturns) {
  EditorRun run(2);
  EXPECT_EQ(run.Edit("Down Right X Enter n"), EditorOutcome::NewGame);
  EXPECT_EQ(run.PiecesOnBoard(), "X");
  EXPECT_EQ(run.t.con.PendingKeys(), 0u);
}

struct MenuCase {
  const char* keys;
  const char* onBoard;
  int nextLevel;
  int cursor;
};

TEST(EditorLoop, OtherMenuAnswersGoOnEditing) {
  const std::vector<MenuCase> cases = {
      {"Enter p Down", "", 1, 25},             // put pieces
      {"Enter c Down", "", 1, 25},             // nothing chosen
      {"Down Right X Enter p I", "I", 2, 26},  // the X made way for the I
      // Remove pieces: the board is empty and the count starts over.
      {"Down Right X Enter r Down Right X", "X", 2, 39},
  };
  for (const MenuCase& c : cases) {
    SCOPED_TRACE(c.keys);
    EditorRun run(2);
    run.Edit(std::string(c.keys) + " Enter n");
    EXPECT_EQ(run.PiecesOnBoard(), c.onBoard);
    EXPECT_EQ(run.g().board.NextLevel, c.nextLevel);
    EXPECT_EQ(run.g().cursor.CursorCell, c.cursor);
  }
}

TEST(EditorLoop, SolveFilesTheStartPositionAndReturns) {
  EditorRun run(2);
  Program& g = run.g();
  g.search.SolutionCount = 5;
  g.search.PlacementsAtLevel.fill(7);
  g.board.LevelCell.fill(99);
  EXPECT_EQ(run.Edit("Down Right X Enter s"), EditorOutcome::Solve);

  EXPECT_EQ(g.search.SolutionCount, 5);
  EXPECT_EQ(g.board.NextLevel, 2);
  EXPECT_EQ(g.board.LevelCell[0], 13);
  EXPECT_EQ(g.board.LevelCell[1], 13);
  EXPECT_EQ(g.board.LevelCell[2], 13);
  EXPECT_EQ(g.board.LevelCell[3], 99) << "slots above NextLevel untouched";
  for (int i = 0; i <= 12; ++i) EXPECT_EQ(g.search.PlacementsAtLevel[i], 0) << i;
  EXPECT_EQ(g.search.PlacementsAtLevel[13], 7);

  const Rows position = run.Board();
  ResetBoard(g.board);
  LoadSolution(g.board, g.store, 0);
  EXPECT_EQ(run.Board(), position) << "record 0 is the position solved";
  EXPECT_EQ(g.board.NextLevel, 2);
}

TEST(EditorLoop, SolveOnAFullVartelBoardResetsEverySlot) {
  EditorRun run(11);
  Program& g = run.g();
  g.search.PlacementsAtLevel.fill(7);
  PutAllBut(run, SolvedVartel, "");
  EXPECT_EQ(run.Edit("Enter s"), EditorOutcome::Solve);
  for (int i = 1; i < LevelCapacity; ++i) EXPECT_EQ(g.board.LevelCell[i], 12) << i;
  for (int i = 0; i <= 14; ++i) EXPECT_EQ(g.search.PlacementsAtLevel[i], 0) << i;
}

TEST(EditorLoop, DeleteTakesThePieceUnderTheCursorOff) {
  EditorRun run(2);
  run.Edit("Down Right Right Right Right X Del Enter n");
  EXPECT_EQ(run.Board(), Empty6x10);
  EXPECT_EQ(run.g().board.NextLevel, 1);
  EXPECT_EQ(run.BoardColours(), EmptyBoardColours);
  EXPECT_EQ(run.t.screen.At(20, 11).fore, 12) << "the X is back in the tray";
}

TEST(EditorLoop, DeleteOnAnEmptyCellChangesNothing) {
  EditorRun without(2);
  without.Edit("Down Right Right Right Right X Up Enter n");
  EditorRun with(2);
  with.Edit("Down Right Right Right Right X Up Del Enter n");
  EXPECT_EQ(with.t.con.Dump(), without.t.con.Dump());
  EXPECT_EQ(with.t.con.ForeMap(), without.t.con.ForeMap());
  EXPECT_EQ(with.Board(), without.Board());

  // Afterwards a letter that names no piece acts on nothing but the piece
  // under the cursor: "S" takes the X off and puts nothing.
  EditorRun then(2);
  then.Edit("Down Right Right Right Right X Up Del Down S Enter n");
  EXPECT_EQ(then.Board(), Empty6x10);
  EXPECT_EQ(then.g().board.NextLevel, 1);
}

TEST(EditorLoop, ZeroRedrawsTheBoard) {
  // The stand-in menu's "c" clears the screen.
  EditorRun redrawn(2);
  redrawn.Edit("Down Right Right Right Right X Enter c 0 Enter n");
  EXPECT_EQ(redrawn.BoardColours()[3], "66000000cccccc0000000066");

  EditorRun cleared(2);
  cleared.Edit("Down Right Right Right Right X Enter c Enter n");
  EXPECT_NE(cleared.BoardColours()[3], "66000000cccccc0000000066");
}

TEST(EditorLoop, CtrlCAsksAndCarriesOn) {
  EditorRun run(2);
  run.Edit("CtrlC n Down Right X Enter n");
  EXPECT_EQ(run.PiecesOnBoard(), "X");
  EXPECT_EQ(run.BoardColours()[0], EmptyBoardColours[0]) << "the question's box is gone";

  EditorRun leave(2);
  try {
    leave.Edit("CtrlC y");
    ADD_FAILURE() << "the program did not end";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.code, 0);
  }
}

TEST(EditorLoop, LettersAndKeysOutsideTheKeyMapAreIgnored) {
  EditorRun run(2);
  run.t.con.Script("Down Right Q 7 Ins Esc Alt+x Tab");
  // Code page 437 letters beyond ASCII stay as they are and name nothing:
  // a circumflex, e acute, i circumflex, sharp s.
  for (const char* key : {"\x83", "\x82", "\x8c", "\xe1"}) run.t.con.AddKey(key);
  EXPECT_EQ(run.Edit("Enter n"), EditorOutcome::NewGame);
  EXPECT_EQ(run.Board(), Empty6x10);
  EXPECT_EQ(run.g().cursor.CursorCell, 26);
}

TEST(EditorLoop, KeysAreAnsweredAsSoonAsTheyArrive) {
  // On the scripted console's virtual clock: keys 30 ms apart are read
  // 30 ms apart, not at the next 100 ms poll.
  EditorRun run(2);
  const double start = run.t.con.Clock();
  run.Edit("Wait:0.03 Right Wait:0.03 Right Wait:0.03 Enter n");
  EXPECT_LT(run.t.con.Clock() - start, 0.1);
  EXPECT_EQ(run.g().cursor.CursorCell, 15);
}

TEST(EditorLoop, ClockIsLeftAloneOutsideTheExpertGame) {
  EditorRun run(2);
  run.hooks.showClock = NotCalled;
  run.hooks.leaveExpert = NotAsked;
  run.Edit("Wait:1 Right Enter n");
  EXPECT_EQ(run.g().cursor.CursorCell, 14);
}

// Paging through solutions.

std::string Label(EditorRun& run) {
  const Program& g = run.g();
  return run.t.con.RowUtf8(g.places.PlayRow - g.places.LabelGap).substr(g.places.PlayCol - 1, 21);
}

struct PageCase {
  int solutions;
  const char* keys;
  const char* label;
  int index;
};

TEST(EditorLoop, PagingShowsTheSolutionsAndTheirLabel) {
  const std::vector<PageCase> cases = {
      {0, "PgUp", "Solution 1 / 1       ", 0},
      {0, "PgDn", "Solution 1 / 1       ", 0},
      {0, "PgDn PgDn", "Solution 0 / 1       ", -1},
      {3, "PgUp", "Solution 1 / 3       ", 0},
      {3, "PgUp PgUp PgUp PgUp", "Solution 1 / 3       ", 0},
      {3, "PgDn", "Solution 3 / 3       ", 2},
      {3, "PgDn PgDn PgDn", "Solution 1 / 3       ", 0},
      {3, "PgDn PgDn PgDn PgDn", "Solution 0 / 3       ", -1},
      {3, "PgDn PgDn PgDn PgDn PgDn", "Solution 3 / 3       ", 2},
      {3, "PgDn PgDn PgUp", "Solution 3 / 3       ", 2},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.keys);
    EditorRun run(2);
    run.g().search.SolutionCount = c.solutions;
    run.Edit(std::string(c.keys) + " Enter n");
    EXPECT_EQ(Label(run), c.label);
    EXPECT_EQ(
        run.t.screen.At(run.g().places.PlayRow - run.g().places.LabelGap, run.g().places.PlayCol)
            .fore,
        6);
    EXPECT_EQ(run.g().search.SolutionIndex, c.index);
  }
}

TEST(EditorLoop, PagingPutsTheRecordOnTheBoard) {
  EditorRun run(2);
  Program& g = run.g();
  const Rows solved = testing::FileSolvedSixByTen(run);

  run.Edit("PgUp Enter n");
  EXPECT_EQ(run.Board(), solved);
  EXPECT_EQ(g.board.NextLevel, 13);
  EXPECT_EQ(run.BoardColours()[1].substr(2, 4), "9999") << "the U in colour 9";
}

// Solving the vartel board by hand. Twelve pieces of a complete board are
// on it; the cursor starts in the Y's hole and End finds the I's.

struct HandCase {
  const char* keys;
  int handSolved;
  size_t cheers;
};

TEST(EditorLoop, HandSolvingTheVartelBoard) {
  const std::vector<HandCase> cases = {
      {"Enter n", 0, 0},
      {"Y End Enter n", 1, 0},      // 13 pieces when End is handled
      {"Y Del Enter n", 0, 0},      // back to 12
      {"Y End I 0 Enter n", 2, 1},  // 14 pieces when "0" is handled
      // 2 stays when the I comes off and goes back: one cheer only.
      {"Y End I 0 0 Del 0 End I 0 0 Enter n", 2, 1},
  };
  for (const HandCase& c : cases) {
    SCOPED_TRACE(c.keys);
    EditorRun run(11);
    PutAllBut(run, SolvedVartel, "YI");
    ASSERT_EQ(run.g().board.NextLevel, 13);
    run.Edit(c.keys);
    EXPECT_EQ(run.g().progress.HandSolved, c.handSolved);
    EXPECT_EQ(run.t.con.Beeps().size(), c.cheers);
  }
}

// The Expert game.

void StartExpert(EditorRun& run, int seconds) {
  run.g().expert.ExpertState = Expert::Running;
  run.g().expert.TimeLeft = static_cast<int16_t>(seconds);
  run.hooks.mainMenu = MenuNotOpened;
}

TEST(ExpertEditing, TimeUpEndsTheWait) {
  EditorRun run(2);
  StartExpert(run, 3);
  run.Edit("");
  EXPECT_EQ(run.g().expert.ExpertState, Expert::TimeUp);
  EXPECT_EQ(run.g().expert.TimeLeft.load(), 0) << "the clock was shown three times";
}

TEST(ExpertEditing, TimeUpWhileAPieceWaitsForConfirmation) {
  EditorRun run(2);
  // The clock is shown before each of the three keys and then twice while
  // the X waits.
  StartExpert(run, 5);
  run.Edit("Down Right X");
  EXPECT_EQ(run.g().expert.ExpertState, Expert::TimeUp);
  EXPECT_EQ(run.PiecesOnBoard(), "X");
  EXPECT_EQ(run.g().board.NextLevel, 2);
}

TEST(ExpertEditing, LastPieceEndsTheBoardWithoutAKey) {
  EditorRun run(2);
  StartExpert(run, 1000);
  PutAllBut(run, Solved6x10, "Z");
  run.Edit("End Z");
  EXPECT_EQ(run.g().board.NextLevel, 13);
  EXPECT_EQ(run.g().expert.ExpertState, Expert::Running);
  EXPECT_EQ(run.t.con.PendingKeys(), 0u);
}

TEST(ExpertEditing, FullBoardOnEntryReturnsAtOnce) {
  EditorRun run(2);
  StartExpert(run, 1000);
  PutAllBut(run, Solved6x10, "");
  run.Edit("");
  EXPECT_EQ(run.g().expert.TimeLeft.load(), 1000) << "no clock shown";
}

TEST(ExpertEditing, EnterAsksWhetherToLeave) {
  EditorRun run(2);
  StartExpert(run, 1000);
  // The stand-in question: "y" leaves, anything else carries on.
  run.Edit("Enter n Down Right X Enter y");
  EXPECT_EQ(run.g().expert.ExpertState, Expert::NoGame);
  EXPECT_EQ(run.PiecesOnBoard(), "X");
  EXPECT_EQ(run.t.con.PendingKeys(), 0u);
}

TEST(ExpertEditing, PagingToACompleteRecordEndsTheBoard) {
  EditorRun run(2);
  Program& g = run.g();
  PutAllBut(run, Solved6x10, "");
  g.search.SolutionCount = 1;
  StoreSolution(g.store, g.board, g.search.SolutionCount);
  ResetBoard(g.board);
  g.board.NextLevel = 1;
  StartExpert(run, 1000);
  run.Edit("PgUp");
  EXPECT_EQ(g.board.NextLevel, 13);
  EXPECT_EQ(g.expert.ExpertState, Expert::Running);
}

}  // namespace
}  // namespace lumora
