// Starting the shell: the first program that runs, the reason when none
// does, and a wait that survives a shell stopping itself.
#include "console/shell_process.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/file_fault_places.h"
#include "support/scratch_folder.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using testing::ScratchFolder;

struct ShellProcess : ::testing::Test {
  // A script that runs the given shell commands.
  std::string Script(const std::string& name, const std::string& commands) {
    // The script goes in the scratch folder. The temporary ofstream is closed at the end of its
    // statement, before the permissions change.
    const fs::path path = dir / name;
    std::ofstream(path) << "#!/bin/sh\n" << commands << "\n";
    // owner_all gives the owner the execute bit, which running the script needs.
    fs::permissions(path, fs::perms::owner_all);
    return path.string();
  }
  ScratchFolder scratch{"lumora-shell"};
  const fs::path dir = scratch.path();
};

TEST_F(ShellProcess, NoneOfTheProgramsRunsAndTheFirstOnesReasonIsGiven) {
  std::string reason;
  // When no program starts, the reason belongs to the first one tried. A folder alone fails with
  // permission denied.
  EXPECT_EQ(StartFirstProgram({"/nonexistent/shell", dir.string()}, reason), -1);
  EXPECT_EQ(reason, "/nonexistent/shell: No such file or directory");
  EXPECT_EQ(StartFirstProgram({dir.string()}, reason), -1);
  EXPECT_EQ(reason, dir.string() + ": Permission denied");
}

TEST_F(ShellProcess, TheFirstProgramThatRunsIsStarted) {
  const std::string marker = (dir / "ran").string();
  const std::string shell = Script("shell", "touch '" + marker + "'");
  // The reason starts non-empty to show that a start clears it.
  std::string reason = "left over";
  const pid_t child = StartFirstProgram({"/nonexistent/shell", dir.string(), shell}, reason);
  ASSERT_GT(child, 0);
  EXPECT_EQ(reason, "");
  WaitForChildEnd(child);
  EXPECT_TRUE(fs::exists(marker));
}

// A shell that stops itself is continued, and the wait ends when it ends.
TEST_F(ShellProcess, AShellThatStopsItselfIsContinuedUntilItEnds) {
  const std::string marker = (dir / "continued").string();
  // The script stops itself twice, with SIGSTOP and then SIGTSTP, so the marker exists only if the
  // wait continued it both times.
  const std::string shell =
      Script("stopper", "kill -STOP $$\nkill -TSTP $$\ntouch '" + marker + "'");
  // AnswerWithin bounds the wait, so a wait that never ends fails the test instead of hanging it.
  const std::string answer = testing::AnswerWithin(10000, [&]() -> std::string {
    std::string reason;
    const pid_t child = StartFirstProgram({shell}, reason);
    if (child < 0) return reason;
    WaitForChildEnd(child);
    return "ended";
  });
  EXPECT_EQ(answer, "ended");
  EXPECT_TRUE(fs::exists(marker));
}

TEST(ShellCandidates, ShellThenThePasswordEntrysShellThenBinSh) {
  const char* old = std::getenv("SHELL");
  // SHELL is copied before it is changed, so it can be restored at the end.
  const std::string kept = old != nullptr ? old : "";
  setenv("SHELL", "/nonexistent/shell", 1);
  const auto shells = ShellCandidates();
  ASSERT_GE(shells.size(), 2u);
  EXPECT_EQ(shells.front(), "/nonexistent/shell");
  EXPECT_EQ(shells.back(), "/bin/sh");
  unsetenv("SHELL");
  // With SHELL unset, the first candidate comes from elsewhere and not from the value set above.
  EXPECT_NE(ShellCandidates().front(), "/nonexistent/shell");
  if (old != nullptr) setenv("SHELL", kept.c_str(), 1);
}

}  // namespace
}  // namespace lumora
