// The command shell in the real game: a shell that stops itself, a shell
// that cannot start, and the screen the shell starts on.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <regex>
#include <string>

#include "e2e/game_session.h"
#include "e2e/play_helpers.h"
#include "support/test_paths.h"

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

// The game as a player starts it from a shell with job control: in a
// process group of its own, which the command shell then puts in the
// background. A shell with job control plays that part and prints the
// game's exit status when the game ends.
void StartFromAJobControlShell(GameSession& game) {
  game.Term().Start("/bin/bash", game.Dir().string(), {"SHELL=/bin/sh"},
                    {"-c", "set -m; \"$0\"; echo game-status-$?", LumoraBinary});
}

// SIGTERM or SIGHUP while the player is in the command shell ends the game
// as at any other moment: by that signal, nothing stopped, the terminal as
// found, and the shell hung up and gone.
TEST(ShellE2e, AnEndingSignalDuringTheShellEndsTheGameAndTheShell) {
  if (access("/bin/bash", X_OK) != 0) GTEST_SKIP() << "no /bin/bash";
  for (const int sig : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE("signal " + std::to_string(sig));
    GameSession game;
    StartFromAJobControlShell(game);
    ASSERT_TRUE(game.WaitFor("Exit help: Esc,"));
    ASSERT_TRUE(game.TypeUntil(Esc, "Lumora pentomino puzzles"));
    ASSERT_TRUE(game.ChooseFromMenu("DOS  cmd.exe"));
    ASSERT_TRUE(InTheShell(game));
    ASSERT_TRUE(game.TypeUntil("echo ids-$((6*7))-$$-$PPID\r", "ids-42-"));
    std::smatch ids;
    const std::string screen = game.Term().ScreenText();
    ASSERT_TRUE(std::regex_search(screen, ids, std::regex("ids-42-([0-9]+)-([0-9]+)"))) << screen;
    const pid_t shell = std::stoi(ids[1]);
    const pid_t lumora = std::stoi(ids[2]);
    ASSERT_EQ(kill(lumora, sig), 0);
    const std::string status = "game-status-" + std::to_string(128 + sig);
    EXPECT_TRUE(game.Term().WaitForText("game-status-")) << game.Term().ScreenText();
    EXPECT_TRUE(game.Term().ScreenContains(status)) << game.Term().ScreenText();
    EXPECT_TRUE(game.Term().WaitExit());
    EXPECT_TRUE(SameModes(game.Term().Modes(), game.ModesBefore()));
    EXPECT_FALSE(game.Term().AltScreen());
    EXPECT_TRUE(game.Term().CursorVisible());
    // The game waited for its shell: no shell, running or a zombie, is left.
    const bool shellGone = kill(shell, 0) == -1 && errno == ESRCH;
    EXPECT_TRUE(shellGone);
    // What a failure leaves behind goes.
    for (const pid_t left : {shell, lumora}) {
      if (kill(left, 0) == 0) kill(left, SIGKILL);
    }
  }
}

}  // namespace
}  // namespace lumora::testing
