// "?" in the board editor: the hint shown above the board and on it until
// the next key, which then acts as usual; nothing is left behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/editor_fixture.h"
#include "search/solution_store.h"
#include "support/scripted_console.h"

namespace lumora {
namespace {

using testing::EditorRun;

// The editor left waiting for the key after the hint (the script has run
// out).
void EditUntilTheScriptEnds(EditorRun& run, const std::string& keys) {
  EXPECT_THROW(run.Edit(keys), ScriptEnded);
}

TEST(HintKey, OnTheEmptyBoardMarksTheCellsOfThePieceForTheFirstCell) {
  EditorRun run(2);
  EditUntilTheScriptEnds(run, "?");
  // The label line above the board names the piece, in yellow.
  EXPECT_EQ(run.t.Area(3, 44, 3, 64), std::vector<std::string>{"Hint: the U goes here"});
  EXPECT_EQ(run.t.screen.At(3, 44).fore, 14);
  // Its cells are shaded in its colour on the play board; nothing is put.
  const std::string shade = "\u2592\u2592";
  const std::string block = "\u2588\u2588";
  EXPECT_EQ(run.t.Area(6, 46, 7, 51),
            (std::vector<std::string>{shade + shade + shade, shade + block + shade}));
  EXPECT_EQ(run.t.screen.At(6, 46).fore, run.g().board.Palette[1]);
  EXPECT_EQ(run.PiecesOnBoard(), "");
  EXPECT_EQ(run.g().board.NextLevel, 1);
}

TEST(HintKey, APositionThatCannotBeCompletedSaysSo) {
  EditorRun run(2);
  // The X put with its top square on row 1, column 2 shuts the corner in.
  EditUntilTheScriptEnds(run, "Right X ?");
  EXPECT_EQ(run.t.Area(3, 44, 3, 64), std::vector<std::string>{"No solution from here"});
  EXPECT_EQ(run.PiecesOnBoard(), "X");
}

// A board with every cell covered, by hand or paged in after a search, is
// complete, not a dead end; it stays as it is.
TEST(HintKey, AFullBoardIsComplete) {
  const std::vector<std::string> solved = {"############", "#UUUFIIIIIL#", "#UNUFFXLLLL#",
                                           "#NNFFXXXWZZ#", "#NTPPPXWWZV#", "#NTPPYWWZZV#",
                                           "#TTTYYYYVVV#", "############"};
  EditorRun byHand(2);
  testing::PutAllBut(byHand, testing::Solved6x10, "");
  EditorRun pagedIn(2);
  testing::PutAllBut(pagedIn, testing::Solved6x10, "");
  StoreSolution(pagedIn.g().store, pagedIn.g().board, 1);
  ResetBoard(pagedIn.g().board);
  pagedIn.g().board.NextLevel = 1;
  struct FullCase {
    const char* name;
    EditorRun& run;
    const char* keys;
  };
  for (const FullCase& c :
       {FullCase{"by hand", byHand, "?"}, FullCase{"paged in", pagedIn, "PgUp ?"}}) {
    SCOPED_TRACE(c.name);
    EditUntilTheScriptEnds(c.run, c.keys);
    EXPECT_EQ(c.run.t.Area(3, 44, 3, 64), std::vector<std::string>{"The board is complete"});
    EXPECT_EQ(c.run.Board(), solved);
    EXPECT_EQ(c.run.g().board.NextLevel, 13);
  }
}

struct GoneCase {
  const char* before;  // keys before the hint
  const char* after;   // the key that ends it, and what follows
};

// After the next key the screen and the board are as if "?" had never been
// pressed, and that key did its work: a key that comes once the hint shows,
// or one that comes while the hint is being looked for (and stops it).
TEST(HintKey, TheNextKeyTakesTheHintAwayAndActs) {
  const std::vector<GoneCase> cases = {
      {"", "Right"},
      {"", "Esc"},
      {"", "U"},                  // the U goes where the cursor is, as always
      {"Right X", "Down"},        // after "No solution from here"
      {"PgUp", "Right"},          // the label line held "Solution 1 / 1"
      {"F2 Down Right X", "Up"},  // the letters view
  };
  for (const GoneCase& c : cases) {
    for (const char* wait : {"Wait:1 ", ""}) {
      SCOPED_TRACE(std::string(c.before) + " ? " + wait + c.after);
      EditorRun with(2);
      with.Edit(std::string(c.before) + " ? " + wait + c.after + " Enter n");
      EditorRun without(2);
      without.Edit(std::string(c.before) + " " + c.after + " Enter n");
      EXPECT_EQ(with.t.con.Dump(), without.t.con.Dump());
      EXPECT_EQ(with.t.con.ForeMap(), without.t.con.ForeMap());
      EXPECT_EQ(with.Board(), without.Board());
      EXPECT_EQ(with.g().cursor.CursorCell, without.g().cursor.CursorCell);
      EXPECT_EQ(with.g().board.NextLevel, without.g().board.NextLevel);
      EXPECT_EQ(with.g().board.LevelCell, without.g().board.LevelCell);
    }
  }
}

TEST(HintKey, NoHintsInTheExpertGame) {
  EditorRun run(2);
  run.g().expert.ExpertState = Expert::Running;
  run.g().expert.TimeLeft = 1000;
  run.hooks.showClock = nullptr;
  run.hooks.leaveExpert = testing::ScriptedExpertEnd;
  run.Edit("? Enter y");
  EXPECT_EQ(run.t.Area(3, 44, 3, 64), std::vector<std::string>{std::string(21, ' ')});
}

}  // namespace
}  // namespace lumora
