// The real program's command line: --help and --version answer on standard
// output and exit 0, anything else is refused on standard error with exit
// status 2, and none of them needs or touches the terminal.
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/pty_terminal.h"
#include "support/scratch_folder.h"
#include "support/test_paths.h"

namespace lumora::testing {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status = -1;  // as from waitpid
  std::string out;
  std::string err;
};

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) != 0;) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    text.append(buffer, static_cast<size_t>(n));
  }
  return text;
}

// Where standard output goes: a pipe that is read, a pipe whose reader
// has gone before the program writes, or a file.
struct Output {
  bool readerGone = false;
  const char* path = nullptr;
};

// Runs the game with args, standard input from /dev/null, no terminal, no
// TERM and a locale without UTF-8: none of that may matter to the options.
// moreEnv adds to its few environment variables.
Outcome RunLumora(const std::vector<std::string>& args, Output output = {},
                  const std::vector<std::string>& moreEnv = {}) {
  const char* stdoutPath = output.path;
  std::vector<std::string> env = {"LANG=C", "LC_ALL=C"};
  env.insert(env.end(), moreEnv.begin(), moreEnv.end());
  for (const char* name : {"PATH", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
    if (const char* value = getenv(name)) env.push_back(std::string(name) + "=" + value);
  }
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<std::string> words = {LumoraBinary};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  int outPipe[2];
  int errPipe[2];
  if (pipe(outPipe) != 0 || pipe(errPipe) != 0) return {};
  if (output.readerGone) close(outPipe[0]);
  const pid_t pid = fork();
  if (pid == 0) {
    const int in = open("/dev/null", O_RDONLY);
    const int out = stdoutPath != nullptr ? open(stdoutPath, O_WRONLY) : outPipe[1];
    if (in < 0 || out < 0) _exit(126);
    dup2(in, 0);
    dup2(out, 1);
    dup2(errPipe[1], 2);
    // As a shell starts it, whatever the test runner does with SIGPIPE.
    signal(SIGPIPE, SIG_DFL);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  close(outPipe[1]);
  close(errPipe[1]);
  // The texts are far smaller than a pipe's buffer, so reading one pipe to
  // its end before the other cannot block the program.
  Outcome run;
  if (!output.readerGone) {
    run.out = ReadAll(outPipe[0]);
    close(outPipe[0]);
  }
  run.err = ReadAll(errPipe[0]);
  close(errPipe[0]);
  waitpid(pid, &run.status, 0);
  return run;
}

int ExitCode(const Outcome& run) { return WIFEXITED(run.status) ? WEXITSTATUS(run.status) : -1; }

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

TEST(CommandLineE2eTest, VersionAndHelpAnswerOnStandardOutput) {
  const Outcome version = RunLumora({"--version"});
  EXPECT_EQ(ExitCode(version), 0);
  EXPECT_EQ(version.out, "lumora " LUMORA_VERSION "\n");
  EXPECT_EQ(version.err, "");

  const Outcome help = RunLumora({"--help"});
  EXPECT_EQ(ExitCode(help), 0);
  EXPECT_EQ(FirstLine(help.out), "Usage: lumora [--help | --version]");
  EXPECT_NE(help.out.find("thonor"), std::string::npos) << help.out;
  EXPECT_EQ(help.err, "");
}

TEST(CommandLineE2eTest, OtherArgumentsAreRefusedWithTheUsageOnStandardError) {
  const Outcome help = RunLumora({"--help"});
  const struct {
    std::vector<std::string> args;
    std::string complaint;
  } cases[] = {
      {{"--bogus"}, "lumora: unknown option '--bogus'"},
      {{"board"}, "lumora: unexpected argument 'board' (the game takes no settings)"},
      {{"--version", "--help"}, "lumora: give only one of --help and --version"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.complaint);
    const Outcome run = RunLumora(c.args);
    EXPECT_EQ(ExitCode(run), 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.complaint + "\n" + help.out);
  }
}

TEST(CommandLineE2eTest, ProgressSumsUpTheFileInTheDataHome) {
  ScratchFolder data("lumora-e2e-progress");
  const fs::path folder = data.path() / "lumora";
  fs::create_directories(folder);
  std::ofstream(folder / "progress") << "lumora progress 1\npuzzle puzzle-12 41 2\nbroken\n";
  const Outcome run = RunLumora({"--progress"}, {}, {"XDG_DATA_HOME=" + data.path().string()});
  EXPECT_EQ(ExitCode(run), 0);
  EXPECT_EQ(FirstLine(run.out), "Progress kept in " + (folder / "progress").string());
  EXPECT_NE(run.out.find("  puzzle-12     best 0:41, 2 hints\n"), std::string::npos) << run.out;
  EXPECT_EQ(run.err,
            "lumora: " + (folder / "progress").string() + ": line 3 damaged and skipped\n");
  // Reading it writes nothing.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

  // A data home that is not an absolute path is ignored for the home's.
  const Outcome home =
      RunLumora({"--progress"}, {}, {"HOME=" + data.path().string(), "XDG_DATA_HOME=lumora-data"});
  EXPECT_EQ(ExitCode(home), 0);
  EXPECT_EQ(FirstLine(home.out),
            "Progress kept in " + data.path().string() + "/.local/share/lumora/progress");
  EXPECT_EQ(home.err, "");
}

TEST(CommandLineE2eTest, AFailedWriteIsReportedAndFails) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const Outcome run = RunLumora({"--version"}, {.path = "/dev/full"});
  EXPECT_EQ(ExitCode(run), 1);
  EXPECT_EQ(FirstLine(run.err).rfind("lumora: cannot write to standard output", 0), 0u) << run.err;
}

// A pipe whose reader has gone ("lumora --help | true") is a failed write
// too: reported, and status 1, not the end by SIGPIPE.
TEST(CommandLineE2eTest, AClosedPipeIsAFailedWrite) {
  for (const char* option : {"--help", "--version"}) {
    SCOPED_TRACE(option);
    const Outcome run = RunLumora({option}, {.readerGone = true});
    ASSERT_TRUE(WIFEXITED(run.status)) << "ended by signal " << WTERMSIG(run.status);
    EXPECT_EQ(ExitCode(run), 1);
    EXPECT_EQ(FirstLine(run.err), "lumora: cannot write to standard output: Broken pipe");
  }
}

// So do the board commands: the list, and a count whose pictures nobody
// reads any more ("lumora --solve 8x8-corners --print | head -3"), which
// ends there.
TEST(CommandLineE2eTest, ABoardCommandsClosedPipeIsAFailedWrite) {
  const std::vector<std::string> commands[] = {
      {"--boards"}, {"--solve", "3x5"}, {"--solve", "8x8-corners", "--print"}};
  for (const std::vector<std::string>& args : commands) {
    SCOPED_TRACE(args.back());
    const Outcome run = RunLumora(args, {.readerGone = true});
    ASSERT_TRUE(WIFEXITED(run.status)) << "ended by signal " << WTERMSIG(run.status);
    EXPECT_EQ(ExitCode(run), 1);
    EXPECT_EQ(run.err, "lumora: cannot write to standard output: Broken pipe\n");
  }
}

class CommandLineOnATerminalTest : public ::testing::Test {
 protected:
  ScratchFolder scratch{"lumora-e2e"};
  const fs::path dir = scratch.path();
};

// On a terminal the options print plain lines where the shell's output
// goes: no full-screen mode, the modes and the cursor as they were, and no
// file written in the working folder.
TEST_F(CommandLineOnATerminalTest, OptionsLeaveTheTerminalAlone) {
  const struct {
    std::vector<std::string> args;
    std::string shown;
    int status;
  } cases[] = {
      {{"--help"}, "Usage: lumora [--help | --version]", 0},
      {{"--version"}, "lumora " LUMORA_VERSION, 0},
      {{"-x"}, "lumora: unknown option '-x'", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    // Tall enough for the whole usage text, whose first line is looked for.
    PtyTerminal term(100, 80);
    const termios before = term.Modes();
    term.Start(LumoraBinary, dir.string(), {}, c.args);
    ASSERT_TRUE(term.WaitExit());
    ASSERT_TRUE(WIFEXITED(term.ExitStatus()));
    EXPECT_EQ(WEXITSTATUS(term.ExitStatus()), c.status);
    EXPECT_TRUE(term.ScreenContains(c.shown)) << term.ScreenText();
    EXPECT_TRUE(SameModes(term.Modes(), before)) << "terminal modes changed";
    EXPECT_FALSE(term.AltScreen());
    EXPECT_TRUE(term.CursorVisible());
    EXPECT_TRUE(fs::is_empty(dir)) << "a file was written";
  }
}

}  // namespace
}  // namespace lumora::testing
