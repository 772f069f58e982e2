/*
 * Tests ExitQuestion's frame, colours and hidden cursor while it waits. Any key but y or Y answers
 * no and gives back the screen and cursor. y or Y followed by EndGame ends the program with status
 * 0. Each case reads its answer from a scripted key and checks that exactly one key is taken.
 */
#include "ui/exit_question.h"

#include <gtest/gtest.h>

#include "ui/ui_screens.h"

namespace lumora {
namespace {

using testing::ExpectedScreen;
using testing::PaintBackdrop;
using testing::Shot;
using testing::TestProgram;
using testing::TrimmedDump;

TEST(ExitQuestion, AsksInACyanFrameWithTheQuestionInBrown) {
  TestProgram t;
  EXPECT_THROW(ExitQuestion(t.con), ScriptEnded);  // still waiting for the answer
  EXPECT_EQ(TrimmedDump(t.con), ExpectedScreen("exit_question.txt"));
  const auto fore = t.con.ForeMap();
  const auto back = t.con.BackMap();
  for (int r = 14; r <= 16; ++r) {
    EXPECT_EQ(fore[r - 1][31], '3') << r;  // left frame line, column 32
    EXPECT_EQ(fore[r - 1][68], '3') << r;  // right frame line, column 69
    EXPECT_EQ(back[r - 1].substr(31, 38), std::string(38, '0')) << r;
  }
  // Rows 14 and 16 (indexes 13 and 15) hold the frame's top and bottom lines.
  EXPECT_EQ(fore[13].substr(31, 38), std::string(38, '3'));
  EXPECT_EQ(fore[15].substr(31, 38), std::string(38, '3'));
  EXPECT_EQ(fore[14].substr(34, 34), std::string(34, '6'));  // the question's row
  EXPECT_FALSE(t.screen.CursorVisible());
}

class ExitAnswerNo : public ::testing::TestWithParam<const char*> {};

TEST_P(ExitAnswerNo, AnyOtherKeyGivesTheScreenAndTheCursorBack) {
  TestProgram t;
  PaintBackdrop(t.screen);
  t.screen.Locate(5, 40);
  const auto before = Shot(t.con);
  t.con.Script(GetParam());
  // Alt+y is a single key of NUL plus a scan code, not 'y', so it also answers no.
  EXPECT_FALSE(ExitQuestion(t.con));
  EXPECT_EQ(Shot(t.con), before);
  EXPECT_EQ(t.screen.CursorRow(), 5);
  EXPECT_EQ(t.screen.CursorCol(), 40);
  EXPECT_TRUE(t.screen.CursorVisible());
  // The queue is empty, so one key was read even for multi-character names.
  EXPECT_EQ(t.con.PendingKeys(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Keys, ExitAnswerNo,
                         ::testing::Values("n", "N", "Enter", "Esc", "Up", "Down", "Alt+y", "j",
                                           "Space", "CtrlC", "CtrlEnter"));

TEST(ExitQuestion, TheCursorKeepsItsSizeWhenShownAgain) {
  TestProgram t;
  t.screen.SetCursor(20);
  // Size 0 hides the cursor after it was set to 20, and the answer must bring back 20, not a
  // default.
  t.screen.SetCursor(0);
  t.con.Script("n");
  EXPECT_FALSE(ExitQuestion(t.con));
  EXPECT_TRUE(t.screen.CursorVisible());
  EXPECT_EQ(t.screen.CursorSize(), 20);
}

class ExitAnswerYes : public ::testing::TestWithParam<const char*> {};

TEST_P(ExitAnswerYes, EndsTheProgramWithStatus0) {
  TestProgram t;
  // The extra " n" shows that only the answer key is read: one key must remain.
  t.con.Script(std::string(GetParam()) + " n");
  try {
    if (ExitQuestion(t.con)) EndGame(t.con, t.g->expert);
    // Reached only if EndGame returned instead of throwing ProgramExit.
    ADD_FAILURE() << "the program did not end";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.code, 0);
  }
  EXPECT_EQ(t.con.PendingKeys(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Keys, ExitAnswerYes, ::testing::Values("y", "Y"));

}  // namespace
}  // namespace lumora
