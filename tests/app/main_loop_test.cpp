// The main loop goes on after a fault in a pass, and shows the player what
// went wrong instead of starting over in silence.
#include "app/main_loop.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/test_program.h"

namespace lumora {
namespace {

using testing::TestProgram;

const std::string Top = "  ┌" + [] {
  std::string line;
  for (int i = 0; i < 74; ++i) line += "─";
  return line;
}() + "┐  ";

std::string Bottom() {
  std::string line = "  └";
  for (int i = 0; i < 74; ++i) line += "─";
  return line + "┘  ";
}

// A text row of the box: the text cut to 72 columns and padded to 74.
std::string Middle(const std::string& text) {
  const std::string shown = text.substr(0, 72);
  return "  │  " + shown + std::string(72 - shown.size(), ' ') + "│  ";
}

// A program whose main menu (Enter on the board) fails every time.
struct FailingPass : ::testing::Test {
  TestProgram t;
  Program& g = *t.g;
  EditorHooks hooks = GameHooks();
  FailingPass() {
    hooks.mainMenu = [](Program&) -> MenuChoice {
      throw std::runtime_error("no room for the menu");
    };
    t.StartAs(2);
  }
  // Runs the main loop on the keys until the script runs out.
  void Run(const std::string& keys) {
    t.con.Script(keys);
    EXPECT_THROW(MainLoop(g, hooks), ScriptEnded);
    EXPECT_EQ(t.con.PendingKeys(), 0u);
  }
};

TEST_F(FailingPass, TheFaultIsShownInABox) {
  Run("Enter");
  EXPECT_EQ(t.Rows(14, 16),
            (std::vector<std::string>{Top, Middle("Error: no room for the menu"), Bottom()}));
  EXPECT_EQ(t.screen.At(14, 3).fore, 13);
  EXPECT_EQ(t.screen.At(15, 6).fore, 7);
}

TEST_F(FailingPass, AKeyClosesTheBoxAndTheNextPassRuns) {
  // The screen of a pass waiting on the board.
  TestProgram board;
  board.StartAs(2);
  EXPECT_THROW(MainLoop(*board.g, {}), ScriptEnded);

  // The box closes on "x"; the next pass's Enter fails again.
  Run("Enter x Enter");
  EXPECT_EQ(t.Rows(15, 15)[0], Middle("Error: no room for the menu"));
  EXPECT_EQ(t.Rows(1, 13), board.Rows(1, 13));
  EXPECT_EQ(t.Rows(17, 25), board.Rows(17, 25));
}

TEST(ShowFault, ALongMessageIsCutToTheBox) {
  TestProgram t;
  t.StartAs(2);
  const std::string what(100, 'x');
  EXPECT_THROW(ShowFault(t.con, what), ScriptEnded);
  EXPECT_EQ(t.Rows(15, 15)[0], Middle("Error: " + what));
}

}  // namespace
}  // namespace lumora
