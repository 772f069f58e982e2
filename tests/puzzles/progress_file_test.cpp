// The progress file on disk: where it is, written and read back, two games
// writing at once, and every file that must be neither read through nor
// written over (a link, a FIFO, a device, a folder, an unreadable file, a
// newer version's file), and writes that fail.
#include "puzzles/progress_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "support/file_fault_places.h"
#include "support/scratch_folder.h"
#include "support/test_program.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using testing::AnswerWithin;
using testing::AsAnOrdinaryUser;
using testing::InReadOnlyWorkingFolder;
using testing::OnATinyFileSystem;
using testing::ReadBytes;
using testing::ScratchFolder;

// A board key and a puzzle key used throughout.
const ProgressKey Board6x10{ProgressKind::Board, "6x10"};
const ProgressKey Puzzle12{ProgressKind::Puzzle, "puzzle-12"};

// Builds progress holding one solve, expecting RecordSolved to call it the first solve of that key
// in the fresh KeptProgress.
KeptProgress Solved(const ProgressKey& key, int64_t seconds, int hints) {
  KeptProgress progress;
  EXPECT_EQ(RecordSolved(progress, key, seconds, hints), SolveRecorded::First);
  return progress;
}

class ProgressFileTest : public ::testing::Test {
 protected:
  // oldDir_ is taken before the body moves into the scratch folder.
  ProgressFileTest() : oldDir_(fs::current_path()) { fs::current_path(scratch_.path()); }
  // The destructor body runs before the members are destroyed, so the working folder leaves the
  // scratch folder before ScratchFolder removes it.
  ~ProgressFileTest() override { fs::current_path(oldDir_); }

  fs::path Dir() const { return scratch_.path(); }
  fs::path File() const { return Dir() / "progress"; }

  // Writes the bytes unchanged; the temporary stream closes at the end of the statement, so the
  // file is complete before the next line runs.
  void Put(const fs::path& path, const std::string& bytes) const {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // The names in the folder, sorted.
  std::vector<std::string> Names() const {
    // directory_iterator gives no set order, hence the sort.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Dir())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  ScratchFolder scratch_{"lumora-progress"};
  fs::path oldDir_;
};

// After a save the folder holds only the file and its lock, with no temporary left over.
const std::vector<std::string> FileAndLock = {"progress", "progress.lock"};
// A file from an earlier game.
const std::string OldFile = "lumora progress 1\nboard 6x10 95 0\n";

// Enough solves for a file of several thousand bytes.
KeptProgress ManySolves() {
  KeptProgress progress;
  // 200 solves under distinct code names, enough for a file of several thousand bytes.
  for (int i = 0; i < 200; ++i) {
    RecordSolved(progress, {ProgressKind::Code, "code-" + std::to_string(i)}, i, 0);
  }
  return progress;
}

// XDG_DATA_HOME is used only when it is absolute; an unset, empty or relative one falls back to
// HOME/.local/share, and nullopt follows when HOME is not absolute either.
TEST(ProgressPathTest, TheDataHomeIsXdgDataHomeWhenItIsAnAbsolutePath) {
  struct Case {
    const char* xdgDataHome;
    const char* home;
    std::optional<fs::path> file;
  };
  const Case cases[] = {
      {"/x/data", "/home/ann", "/x/data/lumora/progress"},
      {"/x/data", nullptr, "/x/data/lumora/progress"},
      {nullptr, "/home/ann", "/home/ann/.local/share/lumora/progress"},
      {"", "/home/ann", "/home/ann/.local/share/lumora/progress"},
      {"data", "/home/ann", "/home/ann/.local/share/lumora/progress"},
      {"~/data", "/home/ann", "/home/ann/.local/share/lumora/progress"},
      {nullptr, nullptr, std::nullopt},
      {"", "", std::nullopt},
      {"data", "home/ann", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProgressFilePath(c.xdgDataHome, c.home), c.file)
        << (c.xdgDataHome ? c.xdgDataHome : "(unset)") << " " << (c.home ? c.home : "(unset)");
  }
}

TEST_F(ProgressFileTest, WhatIsSavedLoadsBackAndTheFoldersAreMadePrivate) {
  // Neither folder exists yet; the save has to make both, owner-only.
  const fs::path file = Dir() / "data" / "lumora" / "progress";
  KeptProgress progress = Solved(Board6x10, 95, 0);
  ASSERT_TRUE(RecordDaily(progress, "2026-12-17"));

  const SavedProgress saved = SaveProgress(file, progress);
  // A default ProgressFileStatus means no fault and nothing to report.
  EXPECT_EQ(saved.status, ProgressFileStatus{});
  EXPECT_EQ(saved.progress, progress);
  // The file holds exactly what FormatProgress writes for the same progress.
  EXPECT_EQ(ReadBytes(file), FormatProgress(progress));
  for (const fs::path& folder : {Dir() / "data", Dir() / "data" / "lumora"}) {
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all) << folder;
  }
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(file.parent_path())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, FileAndLock);

  const LoadedProgress loaded = LoadProgress(file);
  EXPECT_EQ(loaded.status, ProgressFileStatus{});
  EXPECT_EQ(loaded.progress, progress);
}

TEST_F(ProgressFileTest, AMissingFileIsNothingSolvedYet) {
  // The folder is missing too; loading must create nothing.
  const LoadedProgress loaded = LoadProgress(Dir() / "none" / "progress");
  EXPECT_EQ(loaded.status, ProgressFileStatus{});
  EXPECT_EQ(loaded.progress, KeptProgress{});
  EXPECT_TRUE(Names().empty());
}

TEST_F(ProgressFileTest, TwoGamesWritingInTurnLoseNeithersProgress) {
  // Both start from the same file, then each solves something of its own.
  ASSERT_EQ(SaveProgress(File(), Solved(Board6x10, 95, 0)).status, ProgressFileStatus{});
  KeptProgress first = LoadProgress(File()).progress;
  KeptProgress second = LoadProgress(File()).progress;
  RecordSolved(first, Puzzle12, 41, 2);
  RecordSolved(second, Board6x10, 80, 1);
  RecordDaily(second, "2026-12-17");

  // The second save reads the first save's file and merges it, so nothing either game solved is
  // lost.
  const SavedProgress one = SaveProgress(File(), first);
  const SavedProgress two = SaveProgress(File(), second);
  EXPECT_EQ(one.status, ProgressFileStatus{});
  EXPECT_EQ(two.status, ProgressFileStatus{});
  // For the board both games solved, the merge keeps the second game's record of 80 seconds and 1
  // hint.
  KeptProgress both = Solved(Board6x10, 80, 1);
  RecordSolved(both, Puzzle12, 41, 2);
  RecordDaily(both, "2026-12-17");
  EXPECT_EQ(LoadProgress(File()).progress, both);
  // The second game goes on with the first one's solves too.
  EXPECT_EQ(two.progress, both);
}

TEST_F(ProgressFileTest, GamesSavingAtTheSameTimeLoseNothing) {
  // Each game saves its solves one at a time, all games at once: without
  // the lock around reading, merging and writing, one game's write would
  // replace a file another had just read.
  constexpr int Games = 4;
  // Four games times fifteen solves gives the 60 entries expected at the end.
  constexpr int SolvesEach = 15;
  std::vector<pid_t> games;
  for (int game = 0; game < Games; ++game) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      KeptProgress mine;
      bool allSaved = true;
      for (int solve = 0; solve < SolvesEach; ++solve) {
        const std::string name = "g" + std::to_string(game) + "-" + std::to_string(solve);
        RecordSolved(mine, {ProgressKind::Code, name}, solve, game);
        // A save that found the lock held too long is tried again, as the
        // game does at its next save; nothing else may go wrong.
        SavedProgress saved = SaveProgress(File(), mine);
        while (saved.status.fault == ProgressFault::Busy) saved = SaveProgress(File(), mine);
        allSaved = allSaved && saved.status.fault == ProgressFault::None;
        // The exit status 10 + the fault's number tells the parent which fault ended the child.
        if (!allSaved) _exit(10 + static_cast<int>(saved.status.fault));
        // Each save hands back the merged progress, and the game goes on from it.
        mine = saved.progress;
      }
      _exit(allSaved ? 0 : 1);
    }
    games.push_back(pid);
  }
  for (const pid_t pid : games) {
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "a game's save failed: " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  }
  const LoadedProgress loaded = LoadProgress(File());
  EXPECT_EQ(loaded.status, ProgressFileStatus{});
  EXPECT_EQ(loaded.progress.solved.size(), static_cast<size_t>(Games * SolvesEach));
  // The lock file stays behind, and no temporary file is left by any of the games.
  EXPECT_EQ(Names(), FileAndLock);
}

TEST_F(ProgressFileTest, DamagedLinesAreSkippedAndDroppedByTheNextSave) {
  Put(File(),
      "lumora progress 1\nboard 6x10 95 0\nboard 6x10 ninety 0\n\x07\xFF\nday 2026-12-17\n");
  const LoadedProgress loaded = LoadProgress(File());
  EXPECT_EQ(loaded.status.fault, ProgressFault::None);
  EXPECT_EQ(loaded.status.damagedLines, (std::vector<int>{3, 4}));
  EXPECT_EQ(ProgressStatusText(File(), loaded.status),
            std::vector<std::string>{File().string() + ": lines 3, 4 damaged and skipped"});
  KeptProgress good = Solved(Board6x10, 95, 0);
  RecordDaily(good, "2026-12-17");
  EXPECT_EQ(loaded.progress, good);

  const SavedProgress saved = SaveProgress(File(), Solved(Puzzle12, 41, 2));
  EXPECT_EQ(saved.status.fault, ProgressFault::None);
  // The save writes only the good lines plus the new solve, in the order board, puzzle, day.
  EXPECT_EQ(ReadBytes(File()),
            "lumora progress 1\nboard 6x10 95 0\npuzzle puzzle-12 41 2\nday 2026-12-17\n");
}

TEST_F(ProgressFileTest, ANewerVersionsFileIsNeverWrittenOver) {
  // Version 7 with a line kind this version does not know.
  const std::string newer = "lumora progress 7\nboard 6x10 95 0\nmedal gold 6x10\n";
  Put(File(), newer);
  const LoadedProgress loaded = LoadProgress(File());
  EXPECT_EQ(loaded.status.fault, ProgressFault::Newer);
  // The board line it can read is still loaded, along with the Newer fault.
  EXPECT_EQ(loaded.progress, Solved(Board6x10, 95, 0));

  const SavedProgress saved = SaveProgress(File(), Solved(Puzzle12, 41, 2));
  EXPECT_EQ(saved.status.fault, ProgressFault::Newer);
  // The newer file is left byte for byte as it was.
  EXPECT_EQ(ReadBytes(File()), newer);
  // The game goes on with both, though only its own are lost at its end.
  KeptProgress both = Solved(Board6x10, 95, 0);
  RecordSolved(both, Puzzle12, 41, 2);
  EXPECT_EQ(saved.progress, both);
  EXPECT_EQ(ProgressStatusText(File(), saved.status).size(), 1u);
}

// What a case leaves under the progress file's name, and how it checks that
// it is still there unchanged.
struct NotAFileCase {
  // A name for the trace, how to make the thing, and how to check that it was left unchanged.
  const char* name;
  std::function<bool(const fs::path&)> make;  // false: cannot be made here
  std::function<bool(const fs::path&)> intact;
};

std::vector<NotAFileCase> NotAFileCases(const fs::path& dir) {
  // One path in the scratch folder for the link cases to point at.
  const fs::path target = dir / "elsewhere";
  return {
      {"a link to a progress file",
       [target](const fs::path& file) {
         std::ofstream(target) << "lumora progress 1\nboard 6x10 95 0\n";
         fs::create_symlink(target, file);
         return true;
       },
       [target](const fs::path& file) {
         return fs::is_symlink(file) && ReadBytes(target) == "lumora progress 1\nboard 6x10 95 0\n";
       }},
      {"a link to nowhere",
       [target](const fs::path& file) {
         fs::create_symlink(target, file);
         return true;
       },
       [target](const fs::path& file) { return fs::is_symlink(file) && !fs::exists(target); }},
      {"a FIFO", [](const fs::path& file) { return mkfifo(file.c_str(), 0600) == 0; },
       [](const fs::path& file) { return fs::is_fifo(file); }},
      {"a folder", [](const fs::path& file) { return fs::create_directory(file); },
       [](const fs::path& file) { return fs::is_directory(file) && fs::is_empty(file); }},
      {"a device",
       [](const fs::path& file) { return mknod(file.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; },
       [](const fs::path& file) { return fs::is_character_file(file); }},
  };
}

TEST_F(ProgressFileTest, WhatIsNotAPlainFileIsNeitherReadNorWrittenThrough) {
  for (const NotAFileCase& c : NotAFileCases(Dir())) {
    SCOPED_TRACE(c.name);
    // Leftovers of the previous case are removed first, so each case starts from an empty place.
    fs::remove_all(File());
    fs::remove_all(Dir() / "elsewhere");
    if (!c.make(File())) {
      std::cout << "skipped: " << c.name << " cannot be made here\n";
      continue;
    }
    // A FIFO with no writer would hold up a read for ever.
    const std::string answer = AnswerWithin(60000, [&] {
      const LoadedProgress loaded = LoadProgress(File());
      const SavedProgress saved = SaveProgress(File(), Solved(Puzzle12, 41, 2));
      return std::to_string(static_cast<int>(loaded.status.fault)) + " " +
             std::to_string(loaded.progress.solved.size()) + " " +
             std::to_string(static_cast<int>(saved.status.fault));
    });
    const std::string notAFile = std::to_string(static_cast<int>(ProgressFault::NotAFile));
    // Loading and saving both report NotAFile, and loading gives no solves.
    EXPECT_EQ(answer, notAFile + " 0 " + notAFile);
    EXPECT_TRUE(c.intact(File()));
  }
}

TEST_F(ProgressFileTest, ALockFileThatIsALinkIsNeverOpened) {
  Put(File(), OldFile);
  const fs::path target = Dir() / "elsewhere";
  // The lock's name is taken by a link to a path that does not exist.
  fs::create_symlink(target, Dir() / "progress.lock");
  const SavedProgress saved = SaveProgress(File(), Solved(Puzzle12, 41, 2));
  EXPECT_EQ(saved.status.fault, ProgressFault::NoLock);
  EXPECT_EQ(saved.status.error, ELOOP);
  // The target was never created, so the link was not followed.
  EXPECT_FALSE(fs::exists(target));
  EXPECT_EQ(ReadBytes(File()), OldFile);
}

TEST_F(ProgressFileTest, AnUnreadableFileIsNotWrittenOver) {
  Put(File(), OldFile);
  // Mode 0 shuts out ordinary users; the check runs as one, since root could read the file anyway.
  ASSERT_EQ(chmod(File().c_str(), 0), 0);
  const testing::PlaceOutcome outcome = AsAnOrdinaryUser([&] {
    const LoadedProgress loaded = LoadProgress(File());
    const SavedProgress saved = SaveProgress(File(), Solved(Puzzle12, 41, 2));
    return std::to_string(static_cast<int>(loaded.status.fault)) + " " +
           std::to_string(loaded.status.error) + " " +
           std::to_string(static_cast<int>(saved.status.fault));
  });
  // Where no ordinary user can be taken on, the test is skipped with the reason given.
  if (!outcome.ran) GTEST_SKIP() << outcome.result;
  const std::string unreadable = std::to_string(static_cast<int>(ProgressFault::Unreadable));
  EXPECT_EQ(outcome.result, unreadable + " " + std::to_string(EACCES) + " " + unreadable);
  chmod(File().c_str(), 0600);
  EXPECT_EQ(ReadBytes(File()), OldFile);
}

TEST_F(ProgressFileTest, AWriteThatFailsLeavesTheOldFileWhole) {
  Put(File(), OldFile);
  const KeptProgress more = ManySolves();
  // A file size limit makes the write fail after its first bytes, for root
  // as for anyone; in a child, so that the limit stays there.
  const std::string answer = AnswerWithin(60000, [&] {
    // SIGXFSZ is ignored, so going over the limit makes the write fail with EFBIG instead of
    // ending the child.
    signal(SIGXFSZ, SIG_IGN);
    // The limit is 16 bytes over the old file's size, far short of the several thousand bytes that
    // ManySolves needs.
    const auto limit = static_cast<rlim_t>(OldFile.size() + 16);
    const rlimit small{limit, limit};
    if (setrlimit(RLIMIT_FSIZE, &small) != 0) return std::string("no limit");
    const SavedProgress saved = SaveProgress(File(), more);
    return std::to_string(static_cast<int>(saved.status.fault)) + " " +
           std::to_string(saved.status.error) + " " +
           ProgressStatusText(File(), saved.status).at(0);
  });
  EXPECT_EQ(answer, std::to_string(static_cast<int>(ProgressFault::WriteFailed)) + " " +
                        std::to_string(EFBIG) + " cannot write " + File().string() +
                        ": File too large; the file is as it was");
  EXPECT_EQ(ReadBytes(File()), OldFile);
  EXPECT_EQ(Names(), FileAndLock);
}

TEST_F(ProgressFileTest, AFullOrReadOnlyFileSystemLeavesTheOldFileWhole) {
  const KeptProgress more = ManySolves();
  // Saves into the current folder and reports whether the save failed, whether the old file
  // survived, and every name left in the folder.
  const auto saveMore = [&] {
    const fs::path here = fs::current_path() / "progress";
    const SavedProgress saved = SaveProgress(here, more);
    std::vector<std::string> sorted;
    for (const auto& entry : fs::directory_iterator(fs::current_path())) {
      sorted.push_back(entry.path().filename().string());
    }
    std::sort(sorted.begin(), sorted.end());
    std::string names;
    for (const std::string& name : sorted) names += name + " ";
    return std::string(saved.status.fault == ProgressFault::None ? "saved " : "failed ") +
           (ReadBytes(here) == OldFile ? "old " : "changed ") + names;
  };
  const testing::PlaceOutcome full =
      OnATinyFileSystem({{"progress", OldFile}, {"progress.lock", ""}}, saveMore);
  if (full.ran) {
    // A full file system must leave only the old file and its lock, with no half-written
    // temporary.
    EXPECT_EQ(full.result, "failed old progress progress.lock ") << "a full file system";
  } else {
    std::cout << "skipped a full file system: " << full.result << "\n";
  }

  Put(File(), OldFile);
  Put(Dir() / "progress.lock", "");
  const testing::PlaceOutcome readOnly = InReadOnlyWorkingFolder(saveMore);
  ASSERT_TRUE(readOnly.ran) << readOnly.result;
  // The folder listing is left out of this check, since only the outcome and the old bytes matter
  // here.
  EXPECT_TRUE(readOnly.result.starts_with("failed old ")) << readOnly.result;
  EXPECT_EQ(ReadBytes(File()), OldFile);
  EXPECT_EQ(Names(), FileAndLock);
}

TEST_F(ProgressFileTest, AGameThatHoldsTheLockTooLongIsReportedNotWaitedForForEver) {
  Put(File(), OldFile);
  // The test takes the lock itself through its own descriptor; flock locks on separate opens
  // conflict even within one process.
  const int held = open((Dir() / "progress.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(held, 0);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  // The save gives up with Busy instead of waiting for ever, and leaves the file untouched.
  const SavedProgress saved = SaveProgress(File(), Solved(Puzzle12, 41, 2));
  close(held);
  EXPECT_EQ(saved.status.fault, ProgressFault::Busy);
  EXPECT_EQ(ReadBytes(File()), OldFile);
  // Once it lets go, the next save goes through.
  EXPECT_EQ(SaveProgress(File(), Solved(Puzzle12, 41, 2)).status, ProgressFileStatus{});
  EXPECT_NE(ReadBytes(File()).find("puzzle puzzle-12 41 2"), std::string::npos);
}

}  // namespace
}  // namespace lumora
