// A puzzle's pieces in place are part of its board: Delete, a piece letter
// (typed or clicked in the tray), undo and redo never take them off or move
// them, and the bell says that the key was refused.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "editor/editor_fixture.h"
#include "model/board_file.h"
#include "model/render.h"

namespace lumora {
namespace {

using testing::EditorRun;

// The X, N, W, P, V and L in place; the cursor starts on the first free
// cell, two cells left of the X.
constexpr const char* Puzzle =
    "name: Puzzle\n"
    " ..X..N\n"
    "..XXX.NN\n"
    "W..X...N\n"
    "WW...PPN\n"
    "VWW.PPPL\n"
    "V...LLLL\n"
    "VVV.....\n"
    " ......\n";

void SetUpPuzzle(EditorRun& run) {
  Program& g = run.g();
  const auto parsed = ParseBoardFile(Puzzle);
  ASSERT_TRUE(std::holds_alternative<BoardPicture>(parsed));
  ASSERT_EQ(SetupGame(g, std::get<BoardPicture>(parsed)), std::nullopt);
  ResetBoard(g.board);
  DrawPieceTray(g.scr, g.board);
  g.board.NextLevel = FirstFreeLevel(g.board);
}

struct LockCase {
  const char* keys;
  const char* why;
};

TEST(PuzzlePieces, StayInPlaceWhateverThePlayerDoes) {
  const std::vector<LockCase> cases = {
      {"Right Right Del", "Delete on the X"},
      {"Right Right I", "a letter over the X"},
      {"X", "the X's own letter elsewhere"},
      {"Right Right Del Bksp CtrlY", "undo and redo after Delete"},
      {"Right Right I Bksp CtrlY", "undo and redo after a letter"},
  };
  for (const LockCase& c : cases) {
    SCOPED_TRACE(c.why);
    EditorRun run(2);
    SetUpPuzzle(run);
    if (HasFatalFailure()) return;
    const std::vector<std::string> start = run.Board();
    run.Edit(std::string(c.keys) + " Enter n");
    EXPECT_EQ(run.Board(), start);
    EXPECT_EQ(run.g().board.NextLevel, 7);
    EXPECT_FALSE(run.t.con.Beeps().empty()) << "refused keys sound the bell";
  }
}

TEST(PuzzlePieces, ThePlayersOwnPiecesComeAndGoAsEver) {
  EditorRun run(2);
  SetUpPuzzle(run);
  if (HasFatalFailure()) return;
  // The I put in the free cells of row 7, taken off and put back by undo.
  run.Edit("Down Down Down Down Down Down Right Right I Del Bksp Enter n");
  EXPECT_TRUE(run.OnBoard('I'));
  EXPECT_EQ(run.g().board.NextLevel, 8);
  EXPECT_TRUE(run.t.con.Beeps().empty());
}

}  // namespace
}  // namespace lumora
