// The real program's board commands: --boards lists the library, --solve
// counts a library board or a board file, a broken board file gets one
// message and exit status 2, and Ctrl+C stops a count with the counts so far.
// None of them touches the terminal.
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "e2e/command_run.h"
#include "e2e/pty_terminal.h"
#include "support/scratch_folder.h"
#include "support/test_paths.h"

namespace lumora::testing {
namespace {

namespace fs = std::filesystem;

// Everything before the line of the time, which differs from run to run.
std::string BeforeTheTime(const std::string& text) { return text.substr(0, text.find("Time: ")); }

TEST(BoardCommandsE2eTest, BoardsListsTheLibrary) {
  BoardCommand run({"--boards"});
  run.Finish();
  EXPECT_EQ(run.ExitCode(), 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out.rfind("Board                Size   Pieces  Distinct       All  Name\n", 0), 0u)
      << run.out;
  for (const char* line :
       {"\n6x10                 6x10       12      2339      9356  Rectangle 6x10\n",
        "\n8x8-centre           8x8        12        65       520  8x8, a 2x2 hole in the centre\n",
        "\nPuzzle               Size   Pieces  Distinct       All  Name\n"}) {
    EXPECT_NE(run.out.find(line), std::string::npos) << line;
  }
}

TEST(BoardCommandsE2eTest, SolveCountsALibraryBoardAndPrintsItsSolutions) {
  BoardCommand run({"--solve", "3x5", "--print"});
  run.Finish();
  EXPECT_EQ(run.ExitCode(), 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(BeforeTheTime(run.out),
            "3x5 (Rectangle 3x5, three pieces): 3 rows by 5 columns, 3 pieces to lay\n"
            "\n"
            "Solution 1\n"
            "NNNUU\n"
            "PPNNU\n"
            "PPPUU\n"
            "\n"
            "Solutions: 1 distinct, 4 in all\n"
            "Symmetries: 4\n"
            "Placements: 26\n");
}

class BoardFileE2eTest : public ::testing::Test {
 protected:
  fs::path Write(const std::string& name, const std::string& text) {
    const fs::path file = scratch.path() / name;
    std::ofstream(file) << text;
    return file;
  }
  ScratchFolder scratch{"lumora-boards"};
};

TEST_F(BoardFileE2eTest, SolveCountsABoardFileBeforeALibraryBoardOfTheSameName) {
  Write("6x10", "name: a cross\npieces: X\n#.#\n...\n#.#\n");
  BoardCommand run({"--solve", "6x10"}, scratch.path());
  run.Finish();
  EXPECT_EQ(run.ExitCode(), 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(BeforeTheTime(run.out),
            "6x10 (a cross): 3 rows by 3 columns, 1 piece to lay\n"
            "Solutions: 1 distinct, 1 in all\nSymmetries: 8\nPlacements: 1\n");
}

TEST_F(BoardFileE2eTest, ABrokenFileOrAnUnknownNameGetsOneMessageAndStatusTwo) {
  const fs::path broken = Write("broken.txt", "pieces: LPV\n.....\n..*..\n.....\n");
  const struct {
    std::string board;
    std::string message;
  } cases[] = {
      {broken.string(), broken.string() + ":3:3: '*' is not a board cell ('.' to cover, '#' or a "
                                          "blank outside, or a piece's letter)\n"},
      {"no-such-board",
       "lumora: no board file or library board named 'no-such-board' (lumora --boards lists the "
       "library)\n"},
      {"../boards/6x10",
       "lumora: no board file or library board named '../boards/6x10' (lumora --boards lists the "
       "library)\n"},
      {scratch.path().string(),
       "lumora: " + scratch.path().string() + ": is a folder, not a board file\n"},
  };
  // --board reads the board before the game starts, as --solve does.
  for (const char* option : {"--solve", "--board"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(option) + " " + c.board);
      BoardCommand run({option, c.board});
      run.Finish();
      EXPECT_EQ(run.ExitCode(), 2);
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err, c.message);
    }
  }
}

TEST_F(BoardFileE2eTest, ABrokenFileLeavesTheTerminalAlone) {
  Write("broken.txt", "pieces: LPV\n.....\n");
  for (const char* option : {"--solve", "--board"}) {
    SCOPED_TRACE(option);
    PtyTerminal term(25, 80);
    const termios before = term.Modes();
    term.Start(LumoraBinary, scratch.path().string(), {}, {option, "broken.txt"});
    ASSERT_TRUE(term.WaitExit());
    ASSERT_TRUE(WIFEXITED(term.ExitStatus()));
    EXPECT_EQ(WEXITSTATUS(term.ExitStatus()), 2);
    EXPECT_TRUE(
        term.ScreenContains("broken.txt: 5 cells to cover, but the 3 pieces to lay cover 15"))
        << term.ScreenText();
    EXPECT_TRUE(SameModes(term.Modes(), before)) << "terminal modes changed";
    EXPECT_FALSE(term.AltScreen());
    EXPECT_TRUE(term.CursorVisible());
  }
}

// The solutions fill the pipe, which the test does not read until the
// signal has been sent, so the count is still running when it comes. Ctrl+C,
// SIGTERM and SIGHUP each end it with the counts so far, the output that
// waited in the buffer included.
TEST(BoardCommandsE2eTest, CtrlCStopsACountWithTheCountsSoFar) {
  const struct {
    int signal;
    int status;
    const char* name;
  } cases[] = {{SIGINT, 130, "Ctrl+C"}, {SIGTERM, 143, "SIGTERM"}, {SIGHUP, 129, "SIGHUP"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BoardCommand run({"--solve", "8x8-hole-corner", "--print"});
    ASSERT_TRUE(run.WaitForOutput());
    run.Signal(c.signal);
    run.Finish();
    EXPECT_EQ(run.ExitCode(), c.status);
    EXPECT_EQ(run.err, "lumora: stopped by " + std::string(c.name) +
                           "; the counts are those found so far\n");
    EXPECT_EQ(run.out.rfind("8x8-hole-corner (", 0), 0u) << run.out.substr(0, 200);
    const size_t counts = run.out.find("\nSolutions: ");
    ASSERT_NE(counts, std::string::npos) << run.out.substr(run.out.size() - 200);
    EXPECT_EQ(run.out.find("Solutions: 5027 distinct"), std::string::npos);
    EXPECT_NE(run.out.find("\nTime: ", counts), std::string::npos);
  }
}

// On a terminal a count shows a line of progress on standard error; a
// count that SIGTERM stops takes the line off before it says so.
TEST_F(BoardFileE2eTest, AStoppedCountTakesItsProgressLineOff) {
  PtyTerminal term(25, 80);
  // The counts go to a file, so that the terminal shows standard error alone.
  term.Start("/bin/sh", scratch.path().string(), {},
             {"-c", "exec \"$0\" --solve 8x8-hole-corner >counts.txt", LumoraBinary});
  ASSERT_TRUE(term.WaitForText(" placements, ")) << term.ScreenText();
  term.Signal(SIGTERM);
  ASSERT_TRUE(term.WaitExit());
  ASSERT_TRUE(WIFEXITED(term.ExitStatus())) << "ended by signal " << WTERMSIG(term.ExitStatus());
  std::string counts;
  std::getline(std::ifstream(scratch.path() / "counts.txt"), counts, '\0');
  if (WEXITSTATUS(term.ExitStatus()) == 0) GTEST_SKIP() << "the count ended before the signal";
  EXPECT_EQ(WEXITSTATUS(term.ExitStatus()), 143);
  EXPECT_FALSE(term.ScreenContains(" placements, ")) << term.ScreenText();
  EXPECT_TRUE(term.ScreenContains("lumora: stopped by SIGTERM; the counts are those found so far"))
      << term.ScreenText();
  EXPECT_EQ(term.CursorCol(), 1);
  EXPECT_NE(counts.find("\nSolutions: "), std::string::npos) << counts;
}

// A board file may come through a pipe ("cat b | lumora --solve
// /dev/stdin"), read to its end like a file.
TEST_F(BoardFileE2eTest, SolveReadsABoardThroughAPipe) {
  BoardCommand run({"--solve", "/dev/stdin"}, scratch.path(), "# one row\npieces: I\n.....\n");
  run.Finish();
  EXPECT_EQ(run.ExitCode(), 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(BeforeTheTime(run.out).substr(0, run.out.find("Placements")),
            "/dev/stdin: 1 row by 5 columns, 1 piece to lay\n"
            "Solutions: 1 distinct, 1 in all\nSymmetries: 4\n");
}

}  // namespace
}  // namespace lumora::testing
