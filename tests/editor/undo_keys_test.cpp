// Undo (Backspace) and redo (Ctrl+Y) in the board editor: each piece put,
// turned or taken off is one change; the board, the tray, the cursor and
// the points come back exactly; what the menu does to the board, a
// solution paged in and the board a search leaves emptied are changes too;
// the Expert game has none.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "editor/editor_fixture.h"

namespace lumora {
namespace {

using testing::EditorRun;
using testing::PutAllBut;
using testing::Solved6x10;

using Rows = std::vector<std::string>;

// Four changes: the X put, the L put, the L turned, the X taken off.
const std::vector<std::string> Changes = {"Down Right X", "Right Right Right Right L", "L",
                                          "Left Left Left Left Del"};

std::string Joined(const std::vector<std::string>& parts, size_t count) {
  std::string keys;
  for (size_t i = 0; i < count; ++i) keys += parts[i] + " ";
  return keys;
}

std::string Repeated(const std::string& key, size_t times) {
  std::string keys;
  for (size_t i = 0; i < times; ++i) keys += key + " ";
  return keys;
}

// What a player sees and what the search would start from.
struct Seen {
  Rows board;
  std::vector<std::string> screen;
  std::vector<std::string> colours;
  int nextLevel;
  std::array<int16_t, LevelCapacity> levelCells;
};

Seen SeenAfter(const std::string& keys) {
  EditorRun run(2);
  run.Edit(keys + "Enter n");
  return {run.Board(), run.t.con.Dump(), run.t.con.ForeMap(), run.g().board.NextLevel,
          run.g().board.LevelCell};
}

void ExpectSame(const Seen& got, const Seen& want) {
  EXPECT_EQ(got.board, want.board);
  EXPECT_EQ(got.screen, want.screen);
  EXPECT_EQ(got.colours, want.colours);
  EXPECT_EQ(got.nextLevel, want.nextLevel);
  EXPECT_EQ(got.levelCells, want.levelCells);
}

TEST(UndoKeys, BackspaceUndoesEachChangeBackToTheEmptyBoard) {
  const std::string all = Joined(Changes, Changes.size());
  for (size_t undone = 1; undone <= Changes.size() + 1; ++undone) {
    SCOPED_TRACE(undone);
    const size_t left = undone > Changes.size() ? 0 : Changes.size() - undone;
    ExpectSame(SeenAfter(all + Repeated("Bksp", undone)), SeenAfter(Joined(Changes, left)));
  }
}

TEST(UndoKeys, CtrlYRedoesWhatWasUndone) {
  const std::string undoneAll = Joined(Changes, Changes.size()) + Repeated("Bksp", Changes.size());
  for (size_t redone = 1; redone <= Changes.size() + 1; ++redone) {
    SCOPED_TRACE(redone);
    const size_t done = std::min(redone, Changes.size());
    ExpectSame(SeenAfter(undoneAll + Repeated("CtrlY", redone)), SeenAfter(Joined(Changes, done)));
  }
}

TEST(UndoKeys, TheCursorGoesBackToWhereTheChangeWasMade) {
  EditorRun run(2);
  const int width = 12;
  run.Edit("Down Right X Right Right Right Bksp Enter n");
  EXPECT_EQ(run.g().cursor.CursorCell, 2 * width + 2);
  EXPECT_EQ(run.PiecesOnBoard(), "");
  EditorRun again(2);
  again.Edit("Down Right X Right Right Right Bksp CtrlY Enter n");
  EXPECT_EQ(again.g().cursor.CursorCell, 2 * width + 5) << "where the X was left";
  EXPECT_EQ(again.PiecesOnBoard(), "X");
}

TEST(UndoKeys, ANewChangeEndsTheRedo) {
  EditorRun run(2);
  run.Edit("Down Right X Bksp Right Right Right Right L CtrlY Enter n");
  EXPECT_EQ(run.PiecesOnBoard(), "L");
}

struct UndoPointsCase {
  const char* keys;
  float points;
  int nextLevel;
};

TEST(UndoKeys, PlacementPointsComeBackExactly) {
  // Seven pieces of a complete board; End finds each hole left.
  const std::vector<UndoPointsCase> cases = {
      {"End U Bksp", 0, 8},
      {"End U Bksp CtrlY", 3, 9},
      {"End U End I End L Bksp Bksp", 3, 9},
      {"End U End I End L Bksp Bksp CtrlY CtrlY", 9, 11},
      // The bonus stage came back with the points: the X pays its 9.
      {"End U End I End L Bksp Bksp CtrlY CtrlY End X", 18, 12},
      {"End U End I End L Bksp End L", 9, 11},
  };
  for (const UndoPointsCase& c : cases) {
    SCOPED_TRACE(c.keys);
    EditorRun run(2);
    PutAllBut(run, Solved6x10, "UILXZ");
    run.Edit(std::string(c.keys) + " Enter n");
    EXPECT_EQ(run.g().progress.Points, c.points);
    EXPECT_EQ(run.g().board.NextLevel, c.nextLevel);
  }
}

TEST(UndoKeys, TheMenusClearingIsOneChange) {
  EditorRun run(2);
  run.Edit("Down Right X Right Right Right Right L Enter r Bksp Enter n");
  EXPECT_EQ(run.PiecesOnBoard(), "XL");
  EXPECT_EQ(run.g().cursor.CursorCell, 2 * 12 + 6) << "where the L was put";
  EditorRun further(2);
  further.Edit("Down Right X Right Right Right Right L Enter r Bksp Bksp Enter n");
  EXPECT_EQ(further.PiecesOnBoard(), "X");
  EditorRun redone(2);
  redone.Edit("Down Right X Right Right Right Right L Enter r Bksp CtrlY Enter n");
  EXPECT_EQ(redone.PiecesOnBoard(), "");
}

TEST(UndoKeys, EachSolutionPagedInIsOneChange) {
  // Before any search, by key or by a brushed wheel: the board paged in
  // is the empty start position.
  for (const char* page : {"PgDn", "PgUp", "WheelDown", "WheelUp"}) {
    SCOPED_TRACE(page);
    EditorRun early(2);
    early.Edit(std::string("Down Right X ") + page + " Bksp Enter n");
    EXPECT_EQ(early.PiecesOnBoard(), "X");
  }
  EditorRun run(2);
  const Rows solved = testing::FileSolvedSixByTen(run);
  run.Edit("Down Right X PgUp Del Bksp Enter n");
  EXPECT_EQ(run.Board(), solved);
  EXPECT_EQ(run.g().board.NextLevel, 13);
  EditorRun back(2);
  testing::FileSolvedSixByTen(back);
  back.Edit("Down Right X PgUp Del Bksp Bksp Enter n");
  EXPECT_EQ(back.PiecesOnBoard(), "X");
  EXPECT_EQ(back.g().board.NextLevel, 2);
}

TEST(UndoKeys, TheBoardASearchStartedFromComesBackAfterIt) {
  EditorRun run(2);
  run.Edit("Down Right X Enter s");
  // The main loop empties the board for the editor's next run.
  ResetBoard(run.g().board);
  run.g().board.NextLevel = 1;
  run.Edit("Bksp Enter n");
  EXPECT_EQ(run.PiecesOnBoard(), "X");
  EXPECT_EQ(run.g().board.NextLevel, 2);
  // A search from the empty board clears nothing: there is nothing to undo.
  EditorRun empty(2);
  empty.Edit("Enter s");
  EXPECT_FALSE(empty.g().history.CanUndo());
}

TEST(UndoKeys, NoneInTheExpertGame) {
  EditorRun put(2);
  testing::EditInAnExpertGame(put, "Down Right X Bksp");
  EXPECT_EQ(put.PiecesOnBoard(), "X");
  EditorRun taken(2);
  testing::EditInAnExpertGame(taken, "Down Right X Del Bksp CtrlY");
  EXPECT_EQ(taken.PiecesOnBoard(), "");
}

}  // namespace
}  // namespace lumora
