// Start-up turns the letters view on where the terminal cannot tell the
// pieces apart by colour, or where the player's settings ask for it.
#include <gtest/gtest.h>

#include "app/main_loop.h"
#include "support/test_program.h"

namespace lumora {
namespace {

using testing::TestProgram;

struct ColoursCase {
  int colours;
  bool lettersView;
};

TEST(LettersViewAtStart, OnWithFewerThanEightColours) {
  for (const ColoursCase c :
       {ColoursCase{0, true}, ColoursCase{8, false}, ColoursCase{16, false}}) {
    SCOPED_TRACE(c.colours);
    TestProgram t;
    t.con.SetColourCount(c.colours);
    t.con.Script("Esc");  // closes the help of start-up
    StartUp(*t.g);
    EXPECT_EQ(t.g->board.LettersView, c.lettersView);
  }
}

TEST(LettersViewAtStart, OnWhenAskedForWhateverTheColours) {
  for (const int colours : {0, 8, 16, 256}) {
    SCOPED_TRACE(colours);
    TestProgram t;
    t.con.SetColourCount(colours);
    t.con.Script("Esc");
    StartUp(*t.g, true);
    EXPECT_TRUE(t.g->board.LettersView);
  }
}

}  // namespace
}  // namespace lumora
