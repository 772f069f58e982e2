// lumora --progress: the summary of the kept progress on standard output,
// what went wrong with the file on standard error.
#include "app/progress_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/scratch_folder.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

// The four count lines shown when no progress is known. Both the missing-file case and the
// unreadable-file case print them after the heading.
constexpr std::string_view NothingSolved =
    "Boards solved: 0\nPuzzles solved: 0\nPuzzle codes solved: 0\n"
    "Puzzles of the day solved: 0\n";

// Each test gets its own scratch folder. The progress file inside it does not exist until a test
// writes it.
class ProgressCommandTest : public ::testing::Test {
 protected:
  testing::ScratchFolder scratch{"lumora-progress-command"};
  fs::path file = scratch.path() / "lumora" / "progress";
  // Every summary that names a file starts with its path and a blank line.
  std::string Heading() const { return "Progress kept in " + file.string() + "\n\n"; }
};

TEST_F(ProgressCommandTest, NoFileYetIsNothingSolved) {
  // A missing file is not a fault: status 0, all counts zero, nothing on standard error.
  const CommandLineAnswer answer = ProgressCommandAnswer(file, "2026-12-17");
  EXPECT_EQ(answer.exitStatus, 0);
  EXPECT_EQ(answer.out, Heading() + std::string(NothingSolved));
  EXPECT_EQ(answer.err, "");
}

TEST_F(ProgressCommandTest, ADamagedFileShowsWhatCouldBeReadAndSaysWhatWasSkipped) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << "lumora progress 1\nboard 6x10 95 0\nboard 6x10\nday 2026-12-16\n";
  const CommandLineAnswer answer = ProgressCommandAnswer(file, "2026-12-17");
  EXPECT_EQ(answer.exitStatus, 0);
  EXPECT_EQ(answer.out, Heading() +
                            "Boards solved: 1\n"
                            "  6x10          best 1:35, no hints\n"
                            "Puzzles solved: 0\nPuzzle codes solved: 0\n"
                            "Puzzles of the day solved: 1 (the last on 2026-12-16)\n"
                            "  current run 1 day, longest run 1 day\n");
  // A skipped line is reported by its number, yet the status stays 0.
  EXPECT_EQ(answer.err, "lumora: " + file.string() + ": line 3 damaged and skipped\n");
}

TEST_F(ProgressCommandTest, AFileThatCannotBeReadIsReportedAndFails) {
  // A folder at the file's place cannot be read. The heading and zero counts are still printed,
  // but the status becomes 1.
  fs::create_directories(file);
  const CommandLineAnswer answer = ProgressCommandAnswer(file, "2026-12-17");
  EXPECT_EQ(answer.exitStatus, 1);
  EXPECT_EQ(answer.out, Heading() + std::string(NothingSolved));
  EXPECT_EQ(answer.err, "lumora: " + file.string() +
                            " is not a plain file (Is a directory): progress is neither read "
                            "from it nor written to it\n");
}

TEST_F(ProgressCommandTest, NoPlaceForTheFileIsReportedAndFails) {
  // With no path at all there is no heading, only the reason on standard error and status 1.
  const CommandLineAnswer answer = ProgressCommandAnswer(std::nullopt, "2026-12-17");
  EXPECT_EQ(answer.exitStatus, 1);
  EXPECT_EQ(answer.out, "");
  EXPECT_EQ(answer.err,
            "lumora: progress is not kept: neither XDG_DATA_HOME nor HOME names a folder\n");
}

}  // namespace
}  // namespace lumora
