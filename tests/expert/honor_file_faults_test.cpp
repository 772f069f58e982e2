// Storing the Table of Honor where it cannot be stored: a full disk, a
// working folder that has gone, a read-only folder. Each time the player is
// told, the game goes on, the old table is left as it was and no stray file
// is left behind.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "expert/honor.h"
#include "support/read_only_place.h"
#include "support/test_program.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using testing::InReadOnlyWorkingFolder;
using testing::ReadBytes;
using testing::TestProgram;

constexpr const char* SaveFailed = "Error in saving points, exciting! ";

size_t FilesIn(const fs::path& dir) {
  size_t files = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    (void)entry;
    ++files;
  }
  return files;
}

// An Expert game's end: a score of 1000, the name "Ann", Enter, Enter, and
// a key for the message should one come.
void EnterAScore(TestProgram& t) {
  t.g->Points = 1000;
  t.con.Script("Enter Ann Enter Enter x");
  TableOfHonor(*t.g);
}

// A table stored by an earlier game.
std::string StoreATable(TestProgram& t) {
  t.g->Points = 500;
  t.con.Script("Enter Bo Enter Enter");
  TableOfHonor(*t.g);
  return ReadBytes("thonor");
}

TEST(HonorFileFaults, AFullDiskIsReportedAndTheLinkStays) {
  TestProgram t;
  t.StartAs(2);
  fs::create_symlink("/dev/full", "thonor");
  EnterAScore(t);
  EXPECT_EQ(t.g->TextLines[0], SaveFailed);
  EXPECT_EQ(t.con.PendingKeys(), 0u);
  EXPECT_TRUE(fs::is_symlink("thonor"));
  EXPECT_EQ(fs::read_symlink("thonor"), "/dev/full");
  EXPECT_EQ(FilesIn("."), 1u);
}

TEST(HonorFileFaults, AWorkingFolderThatHasGoneIsReported) {
  TestProgram t;
  t.StartAs(2);
  const fs::path gone = t.dir / "gone";
  fs::create_directory(gone);
  fs::current_path(gone);
  fs::remove(gone);
  EnterAScore(t);
  EXPECT_EQ(t.g->TextLines[0], SaveFailed);
  EXPECT_EQ(t.con.PendingKeys(), 0u);
  fs::current_path(t.dir);
  EXPECT_FALSE(fs::exists(gone));
  EXPECT_EQ(FilesIn(t.dir), 0u);
}

TEST(HonorFileFaults, AReadOnlyFolderKeepsTheOldTable) {
  TestProgram t;
  t.StartAs(2);
  const std::string old = StoreATable(t);
  ASSERT_EQ(old.size(), 235u);
  const auto outcome = InReadOnlyWorkingFolder([&]() -> std::string {
    EnterAScore(t);
    if (t.g->TextLines[0] != SaveFailed) return "message: " + t.g->TextLines[0];
    if (t.con.PendingKeys() != 0) return "the message did not wait for its key";
    // The table in the same run still reads the old file.
    t.g->Points = -2;
    t.con.Script("Enter");
    TableOfHonor(*t.g);
    bool bo = false;
    for (int line = 1; line <= 9; ++line) {
      if (t.g->HonorLines[line].starts_with("Ann")) return "the unsaved name is in the table";
      bo = bo || t.g->HonorLines[line].starts_with("Bo");
    }
    return bo ? "" : "the old table is not shown";
  });
  if (!outcome.ran) GTEST_SKIP() << outcome.result;
  EXPECT_EQ(outcome.result, "");
  EXPECT_EQ(ReadBytes("thonor"), old);
  EXPECT_EQ(FilesIn("."), 1u);
}

}  // namespace
}  // namespace lumora
