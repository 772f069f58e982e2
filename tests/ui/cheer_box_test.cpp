/*
 * Checks that CheerBox draws its message in a coloured box, waits for a key, then puts the screen
 * back and beeps once.
 */
#include "ui/cheer_box.h"

#include <gtest/gtest.h>

#include "support/test_program.h"

namespace lumora {
namespace {

using testing::TestProgram;

TEST(CheerBox, ShowsTheCheerThenTheScreenAsItWas) {
  TestProgram t;
  t.StartAs(11);
  const auto before = t.con.Dump();
  // No key is scripted, so the wait throws and leaves the box on screen to inspect.
  EXPECT_THROW(CheerBox(t.con), ScriptEnded);
  EXPECT_EQ(t.screen.RowText(11).substr(33, 23), " Yippee!!! You did it. ");
  EXPECT_EQ(t.screen.At(11, 34).fore, 14);
  EXPECT_EQ(t.screen.At(10, 30).back, 3);

  // A second program is needed because the first was left mid-dialog; before came from the same
  // start state.
  TestProgram u;
  u.StartAs(11);
  u.con.Script("Space");
  CheerBox(u.con);
  EXPECT_EQ(u.con.Dump(), before);
  EXPECT_EQ(u.con.Beeps().size(), 1u);
}

}  // namespace
}  // namespace lumora
