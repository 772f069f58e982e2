// The letters view from the player's side: F2 in the editor turns it on
// and off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/editor_fixture.h"

namespace lumora {
namespace {

using testing::EditorRun;
using testing::TestProgram;

const std::string B = "\u2588\u2588";

// Rows 6..8 of the play board with the X whose top square is on board row
// 2, column 2, without the walls.
std::vector<std::string> XRows(EditorRun& run) { return run.t.Area(7, 46, 9, 65); }

std::vector<std::string> XRowsAs(const std::string& x) {
  return {B + x + B + B + B + B + B + B + B + B, x + x + x + B + B + B + B + B + B + B,
          B + x + B + B + B + B + B + B + B + B};
}

struct F2Case {
  const char* keys;
  bool lettersView;
};

TEST(LettersViewKey, F2TurnsTheLettersOnAndOff) {
  const std::vector<F2Case> cases = {
      {"Down Right X Right", false},
      {"Down Right X F2", true},        // the board redrawn with letters
      {"F2 Down Right X Right", true},  // the X put in the letters view
      {"Down Right X F2 F2", false},
  };
  for (const F2Case& c : cases) {
    SCOPED_TRACE(c.keys);
    EditorRun run(2);
    run.Edit(std::string(c.keys) + " Enter n");
    EXPECT_EQ(run.g().board.LettersView, c.lettersView);
    EXPECT_EQ(XRows(run), XRowsAs(c.lettersView ? "XX" : B));
    // In either view the X keeps its colour, light red.
    EXPECT_EQ(run.t.screen.At(8, 46).fore, 12);
    EXPECT_EQ(run.PiecesOnBoard(), "X");
  }
}

}  // namespace
}  // namespace lumora
