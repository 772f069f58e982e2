// F1 opens the help viewer from the board editor.
#include <gtest/gtest.h>

#include "editor/editor_fixture.h"
#include "ui/help_viewer.h"

namespace lumora {
namespace {

using testing::EditorRun;

TEST(EditorHelpKey, F1ShowsTheHelpAndBringsTheBoardBack) {
  EditorRun with(2);
  with.hooks.help = HelpViewer;
  with.Edit("Down Right X Right F1 Down Esc Enter n");
  EditorRun without(2);
  without.Edit("Down Right X Right Enter n");

  EXPECT_TRUE(with.t.con.Showed("Exit help: Esc,     Scroll help: PgUP, PgDn"));
  EXPECT_FALSE(without.t.con.Showed("Exit help: Esc,     Scroll help: PgUP, PgDn"));
  // The help's keys stayed in the help: the X is confirmed, nothing else
  // moved, and the screen is the one without the help.
  EXPECT_EQ(with.PiecesOnBoard(), "X");
  EXPECT_EQ(with.g().cursor.CursorCell, without.g().cursor.CursorCell);
  EXPECT_EQ(with.t.con.Dump(), without.t.con.Dump());
  EXPECT_EQ(with.t.con.ForeMap(), without.t.con.ForeMap());
}

}  // namespace
}  // namespace lumora
