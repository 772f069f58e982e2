// Saving solutions and writing the help file where files cannot be written
// (a read-only working folder, a full file system): a clear message where the
// player asked for a file, none for the help, the old file intact and no
// stray file.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "menu/menu.h"
#include "menu/solutions_file.h"
#include "model/games.h"
#include "search/solution_store.h"
#include "search/solver_fixture.h"
#include "support/file_fault_places.h"
#include "support/test_program.h"
#include "ui/help_viewer.h"

namespace lumora {
namespace {

using testing::InReadOnlyWorkingFolder;
using testing::OnATinyFileSystem;
using testing::ReadBytes;
using testing::TestProgram;

size_t FilesHere() {
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    (void)entry;
    ++files;
  }
  return files;
}

// "Error, 30. could not open x" and the like: the number of a failed write
// to a read-only place (a read-only file system, or no permission).
bool SaysCouldNotOpen(const ScriptedConsole& con, const std::string& name) {
  return con.Showed("Error,  30. could not open " + name) ||
         con.Showed("Error,  13. could not open " + name);
}

bool SaysFailedToSave(const ScriptedConsole& con) {
  return con.Showed("Error  30. Failed to save.") || con.Showed("Error  13. Failed to save.");
}

struct UnwritablePlace : ::testing::Test {
  TestProgram t;
  UnwritablePlace() {
    t.StartAs(2);
    testing::PutPosition(*t.g, testing::kSixByTen);
    t.g->search.SolutionCount = 1;
    StoreSolution(t.g->store, t.g->board, t.g->search.SolutionCount);
    ResetBoard(t.g->board);
  }
  // Saves as the keys say; false when the dialog asked for no file to be
  // written.
  bool Save(const std::string& keys) {
    t.con.ForgetRowsSeen();
    t.con.Script(keys);
    const std::optional<SaveRequest> request = SaveSolutionsDialog(t.con);
    if (request) WriteSolutionsFile(*t.g, *request);
    return request.has_value();
  }
};

TEST_F(UnwritablePlace, ANewSolutionsFileIsRefusedWithItsErrorNumber) {
  const auto outcome = InReadOnlyWorkingFolder([&]() -> std::string {
    const bool written = Save("new.txt Enter x");
    if (!SaysCouldNotOpen(t.con, "new.txt")) return "no message that new.txt could not open";
    if (written) return "a file name was left for writing";
    if (t.con.PendingKeys() != 0) return "the message did not wait for its key";
    return "";
  });
  if (!outcome.ran) GTEST_SKIP() << outcome.result;
  EXPECT_EQ(outcome.result, "");
  EXPECT_EQ(FilesHere(), 0u);
}

TEST_F(UnwritablePlace, AnOldSolutionsFileStaysAsItWas) {
  { std::ofstream("old.txt") << "keep me"; }
  const auto outcome = InReadOnlyWorkingFolder([&]() -> std::string {
    Save("old.txt Enter y x");
    if (!SaysFailedToSave(t.con)) return "no message that the save failed";
    if (t.con.PendingKeys() != 0) return "the message did not wait for its key";
    return "";
  });
  if (!outcome.ran) GTEST_SKIP() << outcome.result;
  EXPECT_EQ(outcome.result, "");
  EXPECT_EQ(ReadBytes("old.txt"), "keep me");
  EXPECT_EQ(FilesHere(), 1u);
}

TEST_F(UnwritablePlace, TheHelpShowsWithoutAMessageAndWithoutAFile) {
  const auto outcome = InReadOnlyWorkingFolder([&]() -> std::string {
    // No key: the help stops while it waits, to be looked at.
    try {
      HelpViewer(t.con);
      return "the help did not wait for a key";
    } catch (const ScriptEnded&) {
    }
    const std::string shown = t.screen.RowText(6);
    if (shown.find("Exit help: Esc,     Scroll help: PgUP, PgDn") == std::string::npos) {
      return "the help heading is missing: " + shown;
    }
    for (int row = 1; row <= 25; ++row) {
      const std::string text = t.screen.RowText(row);
      if (text.find("Error") != std::string::npos) return "a message: " + text;
    }
    return "";
  });
  if (!outcome.ran) GTEST_SKIP() << outcome.result;
  EXPECT_EQ(outcome.result, "");
  EXPECT_FALSE(std::filesystem::exists("lumhelp.txt"));
  EXPECT_EQ(FilesHere(), 0u);
}

// A full file system: the file does not fit, whether new or replacing an
// old one.
TEST_F(UnwritablePlace, AFullFileSystemKeepsTheOldFileAndLeavesNoStrayFile) {
  // A hundred solutions make a file of some 16 KB; the file system holds
  // one page, taken by the old file.
  for (int s = 1; s <= 100; ++s) {
    testing::PutPosition(*t.g, testing::kSixByTen);
    t.g->search.SolutionCount = s;
    StoreSolution(t.g->store, t.g->board, t.g->search.SolutionCount);
    ResetBoard(t.g->board);
  }
  const auto outcome = OnATinyFileSystem({{"old.txt", "keep me"}}, [&]() -> std::string {
    for (const char* keys : {"old.txt Enter y 1 Enter x", "new.txt Enter 1 Enter x"}) {
      Save(keys);
      if (!t.con.Showed("Error  28. Failed to save.")) {
        return std::string(keys) + ": no message that the save failed";
      }
      if (t.con.PendingKeys() != 0) return std::string(keys) + ": the message did not wait";
    }
    if (ReadBytes("old.txt") != "keep me") return "the old file changed";
    if (FilesHere() != 1) return "files left: " + std::to_string(FilesHere());
    return "";
  });
  if (!outcome.ran) GTEST_SKIP() << outcome.result;
  EXPECT_EQ(outcome.result, "");
}

}  // namespace
}  // namespace lumora
