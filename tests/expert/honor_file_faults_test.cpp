// Storing the Table of Honor where it cannot be stored: a full device, a
// full file system, a working folder that has gone, a read-only folder. Each time the player is
// told, the game goes on, the old table is left as it was and no stray file
// is left behind.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "expert/honor.h"
#include "support/file_fault_places.h"
#include "support/test_program.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using testing::AnswerWithin;
using testing::AsAnOrdinaryUser;
using testing::InReadOnlyWorkingFolder;
using testing::OnATinyFileSystem;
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
  t.g->progress.Points = 1000;
  t.con.ForgetRowsSeen();
  t.con.Script("Enter Ann Enter Enter x");
  TableOfHonor(*t.g, HonorMode::AfterGame);
}

// A table stored by an earlier game.
std::string StoreATable(TestProgram& t) {
  t.g->progress.Points = 500;
  t.con.Script("Enter Bo Enter Enter");
  TableOfHonor(*t.g, HonorMode::AfterGame);
  return ReadBytes("thonor");
}

TEST(HonorFileFaults, AFullDiskIsReportedAndTheLinkStays) {
  TestProgram t;
  t.StartAs(2);
  fs::create_symlink("/dev/full", "thonor");
  EnterAScore(t);
  EXPECT_TRUE(t.con.Showed(SaveFailed));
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
  EXPECT_TRUE(t.con.Showed(SaveFailed));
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
    if (!t.con.Showed(SaveFailed)) return "no message that the save failed";
    if (t.con.PendingKeys() != 0) return "the message did not wait for its key";
    // The table in the same run still reads the old file.
    t.con.Script("Enter");
    TableOfHonor(*t.g, HonorMode::ViewOnly);
    bool bo = false;
    for (int line = 1; line <= 9; ++line) {
      if (t.g->expert.HonorLines[line].starts_with("Ann"))
        return "the unsaved name is in the table";
      bo = bo || t.g->expert.HonorLines[line].starts_with("Bo");
    }
    return bo ? "" : "the old table is not shown";
  });
  if (!outcome.ran) GTEST_SKIP() << outcome.result;
  EXPECT_EQ(outcome.result, "");
  EXPECT_EQ(ReadBytes("thonor"), old);
  EXPECT_EQ(FilesIn("."), 1u);
}

TEST(HonorFileFaults, AFullFileSystemKeepsTheOldTable) {
  TestProgram t;
  t.StartAs(2);
  const std::string old = StoreATable(t);
  fs::remove("thonor");
  const auto outcome = OnATinyFileSystem({{"thonor", old}}, [&]() -> std::string {
    EnterAScore(t);
    if (!t.con.Showed(SaveFailed)) return "no message that the save failed";
    if (t.con.PendingKeys() != 0) return "the message did not wait for its key";
    if (ReadBytes("thonor") != old) return "the old table changed";
    if (FilesIn(".") != 1) return "files left: " + std::to_string(FilesIn("."));
    return "";
  });
  if (!outcome.ran) GTEST_SKIP() << outcome.result;
  EXPECT_EQ(outcome.result, "");
}

// A damaged table whose score field holds a number far beyond any score
// (exponent notation reads as a number) counts it as no score: 0, like a
// field without a number, never a garbled line.
TEST(HonorFileFaults, AScoreBeyondAnyRealOneCountsAsNone) {
  TestProgram t;
  t.StartAs(2);
  for (const char* score : {"     9e99", "    1e300", "   3.4e38", "  9.99e18", "  -1.5e19"}) {
    SCOPED_TRACE(score);
    std::string text = std::string("Huge.............") + score;
    for (int i = 0; i < 8; ++i) text += "Nobody...........      100";
    { std::ofstream("thonor", std::ios::binary) << ScrambleHonor(t.con, text); }
    t.con.Script("Enter");
    TableOfHonor(*t.g, HonorMode::ViewOnly);
    // Sorted below the eight others, as a score of 0.
    EXPECT_EQ(t.g->expert.HonorLines[9], "Huge.............        0");
  }
}

// The best line of the view-only table.
std::string TopLineOfTheView(TestProgram& t) {
  t.con.Script("Enter");
  TableOfHonor(*t.g, HonorMode::ViewOnly);
  return t.g->expert.HonorLines[1];
}

constexpr const char* BuiltInTop = "Tuva.............     2196";

// "thonor" as a link to a table elsewhere (another user's file, say): the
// game reads the built-in table instead, and a save touches neither the
// file elsewhere nor the link.
TEST(HonorFileFaults, ALinkNamedThonorIsNeitherReadNorWrittenThrough) {
  TestProgram t;
  t.StartAs(2);
  const std::string old = StoreATable(t);
  fs::create_directory("elsewhere");
  fs::rename("thonor", "elsewhere/table");
  fs::create_symlink(t.dir / "elsewhere/table", "thonor");

  EXPECT_EQ(TopLineOfTheView(t), BuiltInTop);
  EnterAScore(t);
  EXPECT_TRUE(t.con.Showed(SaveFailed));
  EXPECT_EQ(t.con.PendingKeys(), 0u);
  EXPECT_TRUE(fs::is_symlink("thonor"));
  EXPECT_EQ(ReadBytes("elsewhere/table"), old);
  EXPECT_EQ(FilesIn("."), 2u);
}

// A FIFO named "thonor" never holds the game up: the view shows the
// built-in table and a save says it failed, leaving the FIFO alone.
TEST(HonorFileFaults, AFifoNamedThonorIsAFileThatCannotBeOpened) {
  TestProgram t;
  t.StartAs(2);
  ASSERT_EQ(mkfifo("thonor", 0644), 0);
  const std::string answer = AnswerWithin(10000, [&] {
    const std::string top = TopLineOfTheView(t);
    EnterAScore(t);
    return top + "|" + (t.con.Showed(SaveFailed) ? SaveFailed : "no message");
  });
  EXPECT_EQ(answer, std::string(BuiltInTop) + "|" + SaveFailed);
  struct stat info {};
  ASSERT_EQ(lstat("thonor", &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// An ordinary user's table of mode 0444 stays as it is: the save is
// refused as its open for writing would be.
TEST(HonorFileFaults, AWriteProtectedTableIsNotReplaced) {
  TestProgram t;
  t.StartAs(2);
  const std::string old = StoreATable(t);
  ASSERT_EQ(chmod("thonor", 0444), 0);
  const auto outcome = AsAnOrdinaryUser([&]() -> std::string {
    EnterAScore(t);
    if (!t.con.Showed(SaveFailed)) return "no message that the save failed";
    if (t.con.PendingKeys() != 0) return "the message did not wait for its key";
    return "";
  });
  if (!outcome.ran) GTEST_SKIP() << outcome.result;
  EXPECT_EQ(outcome.result, "");
  EXPECT_EQ(ReadBytes("thonor"), old);
  struct stat info {};
  ASSERT_EQ(stat("thonor", &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0444u);
  EXPECT_EQ(FilesIn("."), 1u);
}

// A score field that reads as more than nine characters can show (a
// damaged file; single precision turns 99999999 into 100000000) counts as
// no score: every line stays 26 characters and the stored table 235 bytes,
// so the names of the later records stay in place.
TEST(HonorFileFaults, AScoreTooLongForItsFieldCountsAsNone) {
  for (const char* score : {"999999999", "100000000", " 99999999", "-99999999"}) {
    SCOPED_TRACE(score);
    TestProgram t;
    t.StartAs(2);
    std::string text = std::string("Big..............") + score;
    for (int i = 0; i < 8; ++i) text += "Nobody...........      100";
    { std::ofstream("thonor", std::ios::binary) << ScrambleHonor(t.con, text); }
    TopLineOfTheView(t);
    for (int line = 1; line <= 9; ++line)
      EXPECT_EQ(t.g->expert.HonorLines[line].size(), 26u) << line;
    t.g->progress.Points = 50;
    t.con.Script("Enter Ann Enter Enter");
    TableOfHonor(*t.g, HonorMode::AfterGame);
    const std::string stored = ReadBytes("thonor");
    EXPECT_EQ(stored.size(), 235u);
    const std::string plain = UnscrambleHonor(stored);
    for (size_t at = 0; at + 26 <= plain.size(); at += 26) {
      const std::string name = plain.substr(at, 6);
      EXPECT_TRUE(name == "Nobody" || name == "Ann..." || name == "Big...") << plain.substr(at, 26);
    }
  }
}

}  // namespace
}  // namespace lumora
