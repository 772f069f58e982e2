// The real program in a pseudo-terminal: it takes the screen over, draws,
// treats Ctrl+C, Ctrl+Z and Ctrl+\ as keys, copes with a small window, and
// leaves the terminal exactly as it found it however it ends.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/pty_terminal.h"
#include "support/scratch_folder.h"
#include "support/test_paths.h"

namespace lumora::testing {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

class TerminalE2eTest : public ::testing::Test {
 protected:
  void Start(PtyTerminal& term, const std::vector<std::string>& env = {}) {
    term.Start(LumoraBinary, dir.string(), env);
  }

  // The program has taken the screen over and painted all 80x25 cells in
  // colours of its own.
  static bool ScreenTakenOver(PtyTerminal& term) {
    if (!term.AltScreen()) return false;
    for (int row = 1; row <= 25; ++row) {
      for (int col = 1; col <= 80; ++col) {
        const PtyTerminal::Cell cell = term.CellAt(row, col);
        if (cell.fore < 0 || cell.back < 0) return false;
      }
    }
    return true;
  }

  // Ends the program the way a player does: Esc (which closes the help that
  // start-up may show, and means nothing on the board), Ctrl+C, and "y" if
  // the exit question is asked. The keys are sent once each, so that none
  // can reach the terminal after the program has given it back.
  static void EndLikeAPlayer(PtyTerminal& term) {
    term.Send("\x1b\x03");
    ASSERT_TRUE(term.WaitFor([&] { return term.Exited() || term.ScreenContains("Exit?"); }))
        << term.ScreenText();
    if (!term.Exited()) term.Send("y");
    ASSERT_TRUE(term.WaitExit());
  }

  static void ExpectTerminalAsFound(PtyTerminal& term, const termios& before) {
    EXPECT_TRUE(SameModes(term.Modes(), before)) << "terminal modes changed";
    EXPECT_FALSE(term.AltScreen()) << "still in the alternate screen";
    EXPECT_TRUE(term.CursorVisible()) << "cursor left hidden";
  }

  ScratchFolder scratch{"lumora-e2e"};
  const fs::path dir = scratch.path();
};

TEST_F(TerminalE2eTest, TakesTheScreenOverAndLeavesItAsFound) {
  PtyTerminal term;
  const termios before = term.Modes();
  Start(term);
  ASSERT_TRUE(term.WaitFor([&] { return ScreenTakenOver(term); })) << term.ScreenText();
  // Raw keys: echo, line editing and signal keys are off while it runs.
  const termios running = term.Modes();
  EXPECT_EQ(running.c_lflag & (ECHO | ICANON | ISIG), 0u);

  EndLikeAPlayer(term);
  ASSERT_TRUE(WIFEXITED(term.ExitStatus()))
      << "ended by signal " << WTERMSIG(term.ExitStatus()) << "\n"
      << term.ScreenText();
  EXPECT_EQ(WEXITSTATUS(term.ExitStatus()), 0);
  ExpectTerminalAsFound(term, before);
}

TEST_F(TerminalE2eTest, ShowsTheCreditLineUnderTheFirstBoard) {
  PtyTerminal term;
  Start(term);
  ASSERT_TRUE(term.WaitFor([&] { return ScreenTakenOver(term); }));
  // Esc closes the help that start-up may show first.
  term.Send("\x1b");
  const std::string credit = "Lumora pentomino puzzles";
  ASSERT_TRUE(term.WaitFor([&] { return term.RowText(25).substr(54, credit.size()) == credit; }))
      << term.ScreenText();
  const PtyTerminal::Cell first = term.CellAt(25, 55);
  EXPECT_EQ(first.fore, 14);  // light cyan
  EXPECT_EQ(first.back, 0);
  EndLikeAPlayer(term);
}

TEST_F(TerminalE2eTest, CtrlZAndCtrlBackslashAreKeysNotSignals) {
  PtyTerminal term;
  Start(term);
  ASSERT_TRUE(term.WaitFor([&] { return ScreenTakenOver(term); }));
  // With the terminal's signal keys on, these would stop or kill the
  // program before the Ctrl+C that follows them is read.
  term.Send("\x1a\x1c");
  EndLikeAPlayer(term);
  ASSERT_TRUE(WIFEXITED(term.ExitStatus())) << "ended by signal " << WTERMSIG(term.ExitStatus());
  EXPECT_EQ(WEXITSTATUS(term.ExitStatus()), 0);
}

struct EndingCase {
  const char* name;
  int signal;    // sent from outside, or 0
  bool crash;    // the console probe crashes by itself after taking the terminal over
  int expected;  // the signal its exit status shows
};

TEST_F(TerminalE2eTest, EverySignalOrCrashLeavesTheTerminalAsFound) {
  const EndingCase cases[] = {
      {"SIGTERM", SIGTERM, false, SIGTERM},
      {"SIGHUP", SIGHUP, false, SIGHUP},
      {"SIGINT", SIGINT, false, SIGINT},
      {"SIGQUIT", SIGQUIT, false, SIGQUIT},
      {"SIGSEGV", SIGSEGV, false, SIGSEGV},
      {"SIGABRT", SIGABRT, false, SIGABRT},
      {"a crash after taking the terminal over", 0, true, SIGSEGV},
  };
  for (const EndingCase& c : cases) {
    SCOPED_TRACE(c.name);
    PtyTerminal term;
    const termios before = term.Modes();
    if (c.crash) {
      term.Start(ProbeBinary, dir.string(), {}, {"crash"});
      ASSERT_TRUE(term.WaitExit());
    } else {
      Start(term);
      ASSERT_TRUE(term.WaitFor([&] { return ScreenTakenOver(term); }));
      term.Signal(c.signal);
      ASSERT_TRUE(term.WaitExit());
    }
    ASSERT_TRUE(WIFSIGNALED(term.ExitStatus())) << "exit status " << term.ExitStatus();
    EXPECT_EQ(WTERMSIG(term.ExitStatus()), c.expected);
    ExpectTerminalAsFound(term, before);
  }
}

TEST_F(TerminalE2eTest, ASmallWindowAsksForMoreRoomAndThenDrawsEverything) {
  PtyTerminal term(20, 60);
  Start(term);
  ASSERT_TRUE(term.WaitForText("at least 80 x 25")) << term.ScreenText();
  term.Resize(25, 80);
  ASSERT_TRUE(term.WaitFor([&] {
    return ScreenTakenOver(term) && !term.ScreenContains("80 x 25");
  })) << term.ScreenText();
  // Shrinking again while it runs brings the message back; a larger window
  // than needed is fine.
  term.Resize(24, 80);
  ASSERT_TRUE(term.WaitForText("at least 80 x 25"));
  term.Resize(30, 100);
  ASSERT_TRUE(
      term.WaitFor([&] { return ScreenTakenOver(term) && !term.ScreenContains("80 x 25"); }));
  EndLikeAPlayer(term);
  EXPECT_TRUE(WIFEXITED(term.ExitStatus()));
}

TEST_F(TerminalE2eTest, SaysWhatIsMissingAndStops) {
  struct RefusalCase {
    std::vector<std::string> env;
    const char* message;
  };
  const RefusalCase cases[] = {
      {{"LANG=C", "LC_ALL=C"}, "UTF-8 locale"},
      {{"TERM=no-such-terminal"}, "terminal type"},
      // The value is repeated with its control characters escaped: no bell,
      // no colour change reaches the terminal.
      {{"TERM=no-such\x07\x1b[31m"}, "\"no-such\\x07\\x1b[31m\" (TERM)"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.message);
    PtyTerminal term;
    const termios before = term.Modes();
    Start(term, c.env);
    ASSERT_TRUE(term.WaitExit());
    ASSERT_TRUE(WIFEXITED(term.ExitStatus()));
    EXPECT_EQ(WEXITSTATUS(term.ExitStatus()), 1);
    EXPECT_TRUE(term.ScreenContains(c.message)) << term.ScreenText();
    EXPECT_EQ(term.Bells(), 0);
    EXPECT_TRUE(SameModes(term.Modes(), before));
  }
}

TEST_F(TerminalE2eTest, RefusesToRunWithoutATerminal) {
  int err[2];
  ASSERT_EQ(pipe(err), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    dup2(err[1], 1);
    dup2(err[1], 2);
    close(err[0]);
    if (chdir(dir.c_str()) != 0) _exit(126);
    setenv("LC_ALL", "C.UTF-8", 1);
    execl(LumoraBinary, LumoraBinary, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(err[1]);
  std::string output;
  char buffer[256];
  ssize_t n;
  while ((n = read(err[0], buffer, sizeof buffer)) > 0) output.append(buffer, n);
  close(err[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(output.find("must be a terminal"), std::string::npos) << output;
}

}  // namespace
}  // namespace lumora::testing
