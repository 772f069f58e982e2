// Start-up turns the letters view on where the terminal cannot tell the
// pieces apart by colour.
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
  for (const ColoursCase c : {ColoursCase{0, true}, ColoursCase{8, false}, ColoursCase{16, false}}) {
    SCOPED_TRACE(c.colours);
    TestProgram t;
    t.con.SetColourCount(c.colours);
    t.con.Script("Esc");  // closes the help of start-up
    StartUp(*t.g);
    EXPECT_EQ(t.g->board.LettersView, c.lettersView);
  }
}

}  // namespace
}  // namespace lumora
