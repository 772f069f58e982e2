// The real game when the terminal misbehaves: signals while a search runs
// or a dialog is open, the window shrunk and grown again at those moments,
// and terminals with fewer colours or none.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "e2e/game_session.h"
#include "e2e/play_helpers.h"
#include "support/test_paths.h"

namespace lumora::testing {
namespace {

using namespace keys;

// A moment of the game at which something goes wrong, and how to get there
// from start-up.
struct Moment {
  const char* name;
  std::function<::testing::AssertionResult(GameSession&)> reach;
};

::testing::AssertionResult OnTheBoard(GameSession& game) {
  auto started = StartOnTheFirstBoard(game);
  if (!started) return started;
  return game.WaitForScreen("board_6x10");
}

::testing::AssertionResult InTheHelp(GameSession& game) {
  auto board = OnTheBoard(game);
  if (!board) return board;
  auto chosen = game.ChooseFromMenu("Help");
  if (!chosen) return chosen;
  return game.WaitFor("Exit help: Esc,");
}

::testing::AssertionResult InTheExitQuestion(GameSession& game) {
  auto board = OnTheBoard(game);
  if (!board) return board;
  return game.TypeUntil(CtrlC, " Exit?  <Yes/No> ?");
}

// A 6x10 search in the slow mode, which runs for a long while.
::testing::AssertionResult DuringASearch(GameSession& game) {
  auto board = OnTheBoard(game);
  if (!board) return board;
  auto chosen = game.ChooseFromMenu("Solve");
  if (!chosen) return chosen;
  auto searching = game.WaitFor("Searching ...");
  if (!searching) return searching;
  game.Type("-");
  return ::testing::AssertionSuccess();
}

// An Expert game: its clock runs on a thread of its own.
::testing::AssertionResult InAnExpertGame(GameSession& game) {
  auto board = OnTheBoard(game);
  if (!board) return board;
  return StartAnExpertGame(game);
}

const Moment Moments[] = {
    {"during a search", DuringASearch},
    {"in the help", InTheHelp},
    {"in the exit question", InTheExitQuestion},
    {"in an Expert game", InAnExpertGame},
};

TEST(TerminalFaultsE2e, ASignalDuringASearchOrADialogLeavesTheTerminalAsFound) {
  const int signals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV};
  for (const Moment& moment : Moments) {
    for (int sig : signals) {
      SCOPED_TRACE(std::string(moment.name) + ", signal " + std::to_string(sig));
      GameSession game;
      ASSERT_TRUE(moment.reach(game));
      game.Term().Signal(sig);
      ASSERT_TRUE(game.Term().WaitExit());
      ASSERT_TRUE(WIFSIGNALED(game.Term().ExitStatus())) << "status " << game.Term().ExitStatus();
      EXPECT_EQ(WTERMSIG(game.Term().ExitStatus()), sig);
      EXPECT_TRUE(SameModes(game.Term().Modes(), game.ModesBefore()));
      EXPECT_FALSE(game.Term().AltScreen());
      EXPECT_TRUE(game.Term().CursorVisible());
    }
  }
}

// Shrinks the window to 60x20: the game asks for more room; grows it back:
// the game shows everything again.
::testing::AssertionResult ShrinkAndGrow(GameSession& game) {
  game.Term().Resize(20, 60);
  auto asked = game.WaitFor("at least 80 x 25");
  if (!asked) return asked;
  game.Term().Resize(25, 80);
  return game.WaitGone("at least 80 x 25");
}

TEST(TerminalFaultsE2e, AResizeOnTheBoardRedrawsItWhole) {
  GameSession game;
  ASSERT_TRUE(OnTheBoard(game));
  ASSERT_TRUE(ShrinkAndGrow(game));
  EXPECT_TRUE(game.WaitForScreen("board_6x10"));
  // The game goes on: the X goes on the board.
  ASSERT_TRUE(game.TypeUntil(
      Down + Right + "x", [&] { return CellShows(game, BoardCell(5, 44, 2, 2), 12); }, "the X"));
  game.Type(CtrlC);
  EXPECT_TRUE(game.ExitWithYes());
}

TEST(TerminalFaultsE2e, AResizeInADialogRedrawsTheDialogOverTheBoard) {
  GameSession game;
  ASSERT_TRUE(InTheHelp(game));
  EXPECT_TRUE(game.WaitForScreen("help_over_the_board"));
  ASSERT_TRUE(ShrinkAndGrow(game));
  EXPECT_TRUE(game.WaitForScreen("help_over_the_board"));
  // The help still answers its keys, and closes onto the board.
  ASSERT_TRUE(game.TypeUntil(PageDown, "To exit the search press ESC."));
  ASSERT_TRUE(game.TypeUntil(
      Esc, [&] { return !game.Term().ScreenContains("Exit help"); }, "the help to close"));
  EXPECT_TRUE(game.WaitForScreen("board_6x10"));
  game.Type(CtrlC);
  EXPECT_TRUE(game.ExitWithYes());
}

TEST(TerminalFaultsE2e, AResizeDuringASearchLetsItGoOn) {
  GameSession game;
  ASSERT_TRUE(DuringASearch(game));
  ASSERT_TRUE(ShrinkAndGrow(game));
  // Both boards and the search line are back, and the search still runs
  // until Esc.
  ASSERT_TRUE(game.WaitFor(
      [&] {
        return game.Term().ScreenContains("Searching ...") && game.Glyph(5, 14) == "\u2588" &&
               game.Fore(5, 14) == 6 && game.Glyph(5, 44) == "\u2588" && game.Fore(5, 44) == 6 &&
               game.Term().ScreenContains("Lumora pentomino puzzles");
      },
      "the search screen"));
  EXPECT_TRUE(StopTheSearchAndQuit(game));
}

// Terminals with 8 colours, the Linux console and a terminal without
// colours: the same glyphs, colours as far as the terminal has them, and the
// terminal as found at the end.
TEST(TerminalFaultsE2e, FewerColoursOrNoneStillShowTheWholeGame) {
  struct TermCase {
    const char* term;
    const char* board;  // expected glyphs of the first board
    bool colours;
  };
  const TermCase cases[] = {
      {"xterm", "board_6x10", true},
      {"linux", "board_6x10", true},
      {"vt100", "board_6x10_no_colours", false},
  };
  for (const TermCase& c : cases) {
    SCOPED_TRACE(c.term);
    GameSession game({std::string("TERM=") + c.term});
    ASSERT_TRUE(game.StartAndWaitForHelp());
    EXPECT_TRUE(game.WaitForScreenText("startup_help"));
    ASSERT_TRUE(game.TypeUntil(Esc, "Lumora pentomino puzzles"));
    EXPECT_TRUE(game.WaitForScreenText(c.board));
    const PtyTerminal::Cell wall = game.Term().CellAt(5, 44);
    const PtyTerminal::Cell xLetter = game.Term().CellAt(18, 11);
    if (c.colours) {
      // Brown walls; the X's light red is red in bold.
      EXPECT_EQ(game.Fore(5, 44), 6);
      EXPECT_FALSE(wall.bold);
      EXPECT_EQ(game.Fore(18, 11), 4);
      EXPECT_TRUE(xLetter.bold);
    } else {
      EXPECT_EQ(wall.fore, -1);
      EXPECT_TRUE(xLetter.bold);
    }
    game.Type(CtrlC);
    EXPECT_TRUE(game.ExitWithYes());
  }
}

TEST(TerminalFaultsE2e, LeavingTheProgramInsideAnExpertGameEndsItCleanly) {
  GameSession game;
  ASSERT_TRUE(InAnExpertGame(game));
  // Ctrl+C is the exit question here too, with the clock still running.
  game.Type(CtrlC);
  EXPECT_TRUE(game.ExitWithYes());
}

// Random bytes typed at the real game: keys, pieces of escape sequences,
// UTF-8, control characters. The game takes them all and goes on (or ends
// through its own exit question, with status 0), never by a signal. File
// names typed by chance stay in the scratch folder ("/" is never typed), and
// the command shell is /bin/true, so that nothing typed runs anywhere.
TEST(TerminalFaultsE2e, RandomBytesAtTheKeyboard) {
  for (unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    GameSession game({"SHELL=/bin/true"});
    ASSERT_TRUE(OnTheBoard(game));
    std::mt19937 random(seed);
    static const std::vector<std::string> Pieces = {"\x1b",    "\x1b[",  "\x1bO",   "\x1b[1;5",
                                                    "\r",      "\n",     "\x7f",    "\t",
                                                    "\x03n",   "\xc3",   "\xa4",    "\xe2\x96\x88",
                                                    "\x1b[A",  "\x1b[B", "\x1b[5~", "\x1b[6~",
                                                    "\x1b[3~", "\x1bx",  "+",       "-"};
    std::string bytes;
    for (int i = 0; i < 3000; ++i) {
      const int roll = static_cast<int>(random() % 100);
      if (roll < 30) {
        bytes += Pieces[random() % Pieces.size()];
      } else {
        char c = static_cast<char>(random() % 256);
        if (c == '/' || c == '\x03') c = 'x';
        bytes += c;
      }
    }
    for (size_t at = 0; at < bytes.size() && !game.Term().Exited(); at += 64) {
      game.Type(std::string_view(bytes).substr(at, 64));
      game.Term().Pump(std::chrono::milliseconds(5));
    }
    // Whatever it was doing, Esc (which closes every box) and Ctrl+C lead
    // to the exit question, and "y" ends it.
    for (int i = 0; i < 20 && !game.Term().Exited(); ++i) {
      game.Type(Esc);
      game.Term().Pump(std::chrono::milliseconds(50));
      game.Type(CtrlC);
      if (game.Term().WaitFor(
              [&] { return game.Term().Exited() || game.Term().ScreenContains("Exit?  <Yes/No>"); },
              std::chrono::milliseconds(500))) {
        if (!game.Term().Exited()) game.Type("y");
      }
      game.Term().WaitExit(std::chrono::milliseconds(500));
    }
    ASSERT_TRUE(game.Term().WaitExit()) << game.Term().ScreenText();
    EXPECT_TRUE(game.EndedCleanly());
  }
}

// A game started with hangups ignored (as under nohup) whose terminal goes
// away ends all the same, even while it waits for a larger window, instead
// of waiting on for ever without a terminal.
TEST(TerminalFaultsE2e, ALostTerminalEndsTheGameEvenWhileTheWindowIsTooSmall) {
  struct LossCase {
    const char* name;
    int rows;
    int cols;
    const char* shown;
  };
  const LossCase cases[] = {
      {"on the help", 25, 80, "Exit help: Esc,"},
      {"with the window too small", 20, 60, "at least 80 x 25"},
  };
  for (const LossCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameSession game({}, c.rows, c.cols);
    const std::filesystem::path wrapper = game.Dir() / "nohup-lumora";
    {
      std::ofstream out(wrapper);
      out << "#!/bin/sh\ntrap '' HUP\nexec '" << LumoraBinary << "'\n";
    }
    std::filesystem::permissions(wrapper, std::filesystem::perms::owner_all);
    game.Term().Start(wrapper.string(), game.Dir().string());
    ASSERT_TRUE(game.WaitFor(c.shown));
    game.Term().Hangup();
    ASSERT_TRUE(game.Term().WaitExit()) << "still running without its terminal";
    ASSERT_TRUE(WIFEXITED(game.Term().ExitStatus())) << "status " << game.Term().ExitStatus();
    EXPECT_EQ(WEXITSTATUS(game.Term().ExitStatus()), 1);
  }
}

// A terminal that cannot place the cursor (TERM=dumb) would show the game as
// a stream of characters: the game says why it cannot run instead.
TEST(TerminalFaultsE2e, ATerminalThatCannotPlaceTheCursorIsRefusedClearly) {
  GameSession game({"TERM=dumb"});
  game.Start();
  ASSERT_TRUE(game.Term().WaitExit());
  ASSERT_TRUE(WIFEXITED(game.Term().ExitStatus()));
  EXPECT_EQ(WEXITSTATUS(game.Term().ExitStatus()), 1);
  EXPECT_TRUE(game.Term().ScreenContains("cannot place the cursor")) << game.Term().ScreenText();
  EXPECT_FALSE(game.Term().ScreenContains("Exit help")) << game.Term().ScreenText();
  EXPECT_TRUE(SameModes(game.Term().Modes(), game.ModesBefore()));
}

}  // namespace
}  // namespace lumora::testing
