// The command shell in the real game: a shell that stops itself, a shell
// that cannot start, and the screen the shell starts on.
#include <gtest/gtest.h>

#include <string>

#include "e2e/game_session.h"
#include "e2e/play_helpers.h"

namespace lumora::testing {
namespace {

using namespace keys;

// The shell has the terminal: the normal screen and a prompt (whose line
// modes are the shell's own: a line-editing shell turns echo off).
::testing::AssertionResult InTheShell(GameSession& game) {
  return game.WaitFor([&] { return !game.Term().AltScreen() && game.Term().CursorCol() > 1; },
                      "the shell's prompt");
}

// Leaves the shell and waits for the game's board.
::testing::AssertionResult BackInTheGame(GameSession& game) {
  game.Type("exit\r");
  auto back = game.WaitFor([&] { return game.Term().AltScreen(); }, "the game's screen");
  if (!back) return back;
  return game.WaitForScreen("board_6x10");
}

TEST(ShellE2e, AShellThatStopsItselfIsContinued) {
  GameSession game;
  ASSERT_TRUE(StartOnTheFirstBoard(game));
  ASSERT_TRUE(game.ChooseFromMenu("DOS  cmd.exe"));
  ASSERT_TRUE(InTheShell(game));
  game.Type("kill -STOP $$\r");
  ASSERT_TRUE(game.TypeUntil("echo back-$((6*7))\r", "back-42"));
  ASSERT_TRUE(BackInTheGame(game));
  game.Type(CtrlC);
  EXPECT_TRUE(game.ExitWithYes());
}

// A SHELL that names nothing runnable falls back to the user's own shell
// or /bin/sh.
TEST(ShellE2e, AShellThatCannotStartFallsBack) {
  for (const char* shell : {"SHELL=/nonexistent/shell", "SHELL=/tmp"}) {
    SCOPED_TRACE(shell);
    GameSession game({shell});
    ASSERT_TRUE(StartOnTheFirstBoard(game));
    ASSERT_TRUE(game.ChooseFromMenu("DOS  cmd.exe"));
    ASSERT_TRUE(InTheShell(game));
    ASSERT_TRUE(game.TypeUntil("echo shell-$((6*7))\r", "shell-42"));
    ASSERT_TRUE(BackInTheGame(game));
    game.Type(CtrlC);
    EXPECT_TRUE(game.ExitWithYes());
  }
}

// The shell starts on a cleared terminal: nothing of an earlier visit (or
// of what the terminal showed before the game) is left around its prompt.
TEST(ShellE2e, TheShellStartsOnAClearedScreen) {
  GameSession game;
  ASSERT_TRUE(StartOnTheFirstBoard(game));
  ASSERT_TRUE(game.ChooseFromMenu("DOS  cmd.exe"));
  ASSERT_TRUE(InTheShell(game));
  ASSERT_TRUE(game.TypeUntil("echo first-$((6*7))\r", "first-42"));
  ASSERT_TRUE(BackInTheGame(game));
  ASSERT_TRUE(game.ChooseFromMenu("DOS  cmd.exe"));
  ASSERT_TRUE(InTheShell(game));
  EXPECT_FALSE(game.Term().ScreenContains("first-42")) << game.Term().ScreenText();
  EXPECT_EQ(game.Term().CursorRow(), 1) << game.Term().ScreenText();
  ASSERT_TRUE(BackInTheGame(game));
  game.Type(CtrlC);
  EXPECT_TRUE(game.ExitWithYes());
}

}  // namespace
}  // namespace lumora::testing
