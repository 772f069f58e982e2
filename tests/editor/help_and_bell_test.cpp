// F1 does nothing without a help viewer wired, and the bell sounds when a
// letter leaves its piece off the board because it fits nowhere under the
// cursor, and for every other key refused: undo and redo with nothing to
// go back or forward to, and undo, redo and the hint in the Expert game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/editor_fixture.h"

namespace lumora {
namespace {

using testing::EditorRun;

TEST(EditorHelpKey, F1WithoutAHelpViewerChangesNothing) {
  EditorRun run(2);
  run.Edit("Down Right X Right F1 Enter n");
  EXPECT_EQ(run.PiecesOnBoard(), "X");
  EXPECT_EQ(run.g().cursor.CursorCell, 27);
}

struct BellCase {
  const char* keys;
  const char* onBoard;
  size_t bells;
};

TEST(EditorBell, SoundsWhenALetterCannotPutItsPiece) {
  const std::vector<BellCase> cases = {
      {"X", "", 1},                // the top-left corner: the X fits nowhere
      {"Down Right X", "X", 0},    // put
      {"Down Right L L", "L", 0},  // put and turned
      // Each X moves it one anchor back, until none is left.
      {"Down Right X X X", "X", 0},
      {"Down Right X X X X", "", 1},
      // The I in the corner comes off for the X, which fits nowhere there.
      {"I X", "", 1},
      // Delete on an empty cell, then a letter that names no piece: nothing
      // is put, as meant, and nothing sounds.
      {"Del S", "", 0},
  };
  for (const BellCase& c : cases) {
    SCOPED_TRACE(c.keys);
    EditorRun run(2);
    run.Edit(std::string(c.keys) + " Enter n");
    EXPECT_EQ(run.PiecesOnBoard(), c.onBoard);
    EXPECT_EQ(run.t.con.Beeps().size(), c.bells);
  }
}

struct RefusedCase {
  const char* keys;
  bool expert;
  size_t bells;
};

TEST(EditorBell, SoundsForEveryKeyRefused) {
  const std::vector<RefusedCase> cases = {
      {"Bksp", false, 1},   // nothing to undo
      {"CtrlY", false, 1},  // nothing to redo
      {"Down Right X Bksp", false, 0},
      {"Down Right X Bksp Bksp", false, 1},
      {"Down Right X Bksp CtrlY", false, 0},
      {"Down Right X Bksp CtrlY CtrlY", false, 1},
      {"Down Right X Bksp", true, 1},
      {"Down Right X Del CtrlY", true, 1},
      {"Down Right X ?", true, 1},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(std::string(c.keys) + (c.expert ? " in the Expert game" : ""));
    EditorRun run(2);
    if (c.expert) {
      testing::EditInAnExpertGame(run, c.keys);
    } else {
      run.Edit(std::string(c.keys) + " Enter n");
    }
    EXPECT_EQ(run.t.con.Beeps().size(), c.bells);
  }
}

}  // namespace
}  // namespace lumora
