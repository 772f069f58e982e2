// The real program's puzzle commands: --generate prints a puzzle's code and
// picture, --daily --print the puzzle of a day, --solve counts a code's one
// solution, --puzzle and --daily play in the terminal, and a bad code, date,
// seed or level gets one line and exit status 2 with the terminal untouched.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "e2e/command_run.h"
#include "e2e/game_session.h"
#include "e2e/play_helpers.h"
#include "e2e/pty_terminal.h"
#include "support/scratch_folder.h"
#include "support/test_paths.h"

namespace lumora::testing {
namespace {

// Used both as the code to play and as the text StartOnPuzzle looks for in row 1.
constexpr const char* EasyCode = "1:6x10:N714P212T020W334Z1060";

TEST(PuzzleCommandsE2eTest, GeneratePrintsTheCodeAndThePictureTheSameEachTime) {
  const std::string expected =
      "1:6x10:F716T0218\n"
      "name: 1:6x10:F716T0218\n"
      "..........\n"
      ".......F..\n"
      "..T...FFF.\n"
      "..T...F...\n"
      ".TTT......\n"
      "..........\n";
  // Two runs with the same size, level and seed must each match the one fixed text, so any
  // difference from run to run fails.
  for (int run = 0; run < 2; ++run) {
    BoardCommand generate({"--generate", "6x10", "--level", "hard", "--seed", "3"});
    generate.Finish();
    EXPECT_EQ(generate.ExitCode(), 0);
    EXPECT_EQ(generate.err, "");
    EXPECT_EQ(generate.out, expected);
  }
}

TEST(PuzzleCommandsE2eTest, DailyPrintGivesTheDaysPuzzleAndSolveCountsItsOneSolution) {
  BoardCommand daily({"--daily", "--print", "--date", "2026-12-17"});
  daily.Finish();
  EXPECT_EQ(daily.ExitCode(), 0);
  EXPECT_EQ(daily.err, "");
  // Everything before the first newline; with no newline, npos makes substr take all of out.
  const std::string code = daily.out.substr(0, daily.out.find('\n'));
  EXPECT_EQ(code, "1:6x10:L210W202Z127r");

  // The code printed by --daily is fed to --solve, so the two commands are checked against each
  // other.
  BoardCommand solve({"--solve", code});
  solve.Finish();
  EXPECT_EQ(solve.ExitCode(), 0);
  EXPECT_EQ(solve.err, "");
  EXPECT_NE(solve.out.find(code + ": 6 rows by 10 columns, 9 pieces to lay\n"), std::string::npos)
      << solve.out;
  EXPECT_NE(solve.out.find("Solutions: 1 distinct, 1 in all\n"), std::string::npos) << solve.out;
}

TEST(PuzzleCommandsE2eTest, BadInputGetsOneLineAndStatusTwo) {
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"--generate", "6x10", "--level", "tricky"},
       "lumora: unknown level 'tricky' (easy, medium, hard or expert)\n"},
      {{"--generate", "6x10", "--level", "easy", "--seed", "x1"},
       "lumora: the seed must be a whole number from 0 to 18446744073709551615, not 'x1'\n"},
      {{"--generate", "no-such", "--level", "easy"},
       "lumora: no library board named 'no-such' (lumora --boards lists the library)\n"},
      {{"--daily", "--date", "2026-02-29"},
       "lumora: '2026-02-29' is not a date: give YYYY-MM-DD, such as 2026-12-17\n"},
      {{"--puzzle", "1:6x10:N714P212T020W334Z1061"},
       "lumora: '1:6x10:N714P212T020W334Z1061' is not a puzzle code: its check character does not "
       "match (a "
       "character mistyped?)\n"},
      {{"--puzzle", "7:6x10:k"},
       "lumora: '7:6x10:k' is not a puzzle code: it is of version 7, newer than this program reads "
       "(up to 1)\n"},
      {{"--solve", "1:6x10"},
       "lumora: '1:6x10' is not a puzzle code: a puzzle code reads VERSION:BOARD:PIECES, such as "
       "1:6x10:N121P647s\n"},
  };
  // Each case needs at least two arguments for the trace, which names the case in a failure; each
  // must give status 2, nothing on stdout and exactly its message on stderr.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    BoardCommand run(c.args);
    run.Finish();
    EXPECT_EQ(run.ExitCode(), 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.message);
  }
}

// A pty shows whether the failing program touched the terminal: modes before Start are compared
// with those after exit, and the alternate screen must be off at the end.
TEST(PuzzleCommandsE2eTest, ABrokenCodeLeavesTheTerminalAlone) {
  ScratchFolder scratch{"lumora-puzzles"};
  PtyTerminal term(25, 80);
  // Read through the slave before the program starts, so these are the pty's first modes.
  const termios before = term.Modes();
  term.Start(LumoraBinary, scratch.path().string(), {}, {"--puzzle", "1:6x10:X013k"});
  ASSERT_TRUE(term.WaitExit());
  // WEXITSTATUS means something only after a normal exit, not after death by a signal.
  ASSERT_TRUE(WIFEXITED(term.ExitStatus()));
  EXPECT_EQ(WEXITSTATUS(term.ExitStatus()), 2);
  // The message goes to the pty, so it shows on the parsed screen.
  EXPECT_TRUE(term.ScreenContains("is not a puzzle code")) << term.ScreenText();
  EXPECT_TRUE(SameModes(term.Modes(), before)) << "terminal modes changed";
  EXPECT_FALSE(term.AltScreen());
}

// Starts the game with args and leaves the help for the puzzle named `name`.
::testing::AssertionResult StartOnPuzzle(GameSession& game, const std::vector<std::string>& args,
                                         const std::string& name) {
  game.Start(args);
  // The returned result already carries the failure, so it is passed up as it is.
  auto help = game.WaitFor("Exit help: Esc,");
  if (!help) return help;
  // Both conditions must hold: the name in row 1 and the title anywhere on the screen.
  return game.TypeUntil(
      keys::Esc,
      [&] {
        return game.Term().RowText(1).find(name) != std::string::npos &&
               game.Term().ScreenContains("Lumora pentomino puzzles");
      },
      "the puzzle named " + name);
}

// The game's search completes the puzzle on the screen exactly once; then
// the game ends.
void SolveOnceAndQuit(GameSession& game) {
  ASSERT_TRUE(game.ChooseFromMenu("Solve"));
  ASSERT_TRUE(game.WaitFor("No more solutions"));
  EXPECT_TRUE(game.Term().ScreenContains("Solution 1 ")) << game.Term().ScreenText();
  // The first x is typed until the outcome is gone from the screen; only then do the second x and
  // Ctrl-C go, before the exit is confirmed.
  ASSERT_TRUE(game.TypeUntil(
      "x", [&] { return !game.Term().ScreenContains("No more solutions"); },
      "the outcome to close"));
  game.Type("x");
  game.Type(keys::CtrlC);
  EXPECT_TRUE(game.ExitWithYes());
}

TEST(PuzzleCommandsE2eTest, APuzzleOfACodeIsPlayedAndHasOneSolution) {
  GameSession game;
  ASSERT_TRUE(StartOnPuzzle(game, {"--puzzle", EasyCode}, EasyCode));
  SolveOnceAndQuit(game);
}

TEST(PuzzleCommandsE2eTest, ThePuzzleOfTheDayIsPlayed) {
  GameSession game;
  // The day's puzzle is found by its title with the date, not by its code.
  ASSERT_TRUE(
      StartOnPuzzle(game, {"--daily", "--date", "2026-12-14"}, "Puzzle of the day 2026-12-14"));
  SolveOnceAndQuit(game);
}

}  // namespace
}  // namespace lumora::testing
