// Whole-file reading, all-or-nothing writing, the exists test and deleting.
#include "console/files.h"

#include "support/file_fault_places.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace lumora {
namespace {

namespace fs = std::filesystem;
using testing::ScratchFolder;

class FilesTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return (dir / name).string(); }
  void Put(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir / name, std::ios::binary) << bytes;
  }
  std::string Get(const std::string& name) const {
    std::ifstream in(dir / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  ScratchFolder scratch{"lumora-files"};
  const fs::path dir = scratch.path();
};

TEST_F(FilesTest, WritesAndReadsBackEveryByte) {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  bytes += "\r\nend";
  ASSERT_EQ(WriteWholeFile(Path("all.bin"), bytes), 0);
  std::string back;
  ASSERT_EQ(ReadWholeFile(Path("all.bin"), back), 0);
  EXPECT_EQ(back, bytes);
  EXPECT_EQ(Names(), std::vector<std::string>{"all.bin"});
}

TEST_F(FilesTest, ReplacesAnOldFileWhole) {
  Put("thonor", std::string(500, 'x'));
  ASSERT_EQ(WriteWholeFile(Path("thonor"), "short"), 0);
  EXPECT_EQ(Get("thonor"), "short");
  EXPECT_EQ(Names(), std::vector<std::string>{"thonor"});
}

TEST_F(FilesTest, EmptyFile) {
  ASSERT_EQ(WriteWholeFile(Path("empty"), ""), 0);
  std::string back = "old";
  EXPECT_EQ(ReadWholeFile(Path("empty"), back), 0);
  EXPECT_EQ(back, "");
}

TEST_F(FilesTest, NewFileFollowsTheUmaskAndAnOldFileKeepsItsMode) {
  const mode_t mask = umask(022);
  ASSERT_EQ(WriteWholeFile(Path("new"), "a"), 0);
  Put("old", "b");
  ASSERT_EQ(chmod(Path("old").c_str(), 0600), 0);
  ASSERT_EQ(WriteWholeFile(Path("old"), "c"), 0);
  umask(mask);
  struct stat info {};
  ASSERT_EQ(stat(Path("new").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0644u);
  ASSERT_EQ(stat(Path("old").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(FilesTest, WritingThroughALinkReplacesTheFileItNames) {
  Put("target", "old");
  fs::create_symlink(dir / "target", dir / "link");
  ASSERT_EQ(WriteWholeFile(Path("link"), "new"), 0);
  EXPECT_TRUE(fs::is_symlink(dir / "link"));
  EXPECT_EQ(Get("target"), "new");
}

struct FailureCase {
  const char* name;
  std::string path;  // relative to the scratch folder unless absolute
  int error;
};

TEST_F(FilesTest, FailedWritesReportTheErrorAndLeaveNothingBehind) {
  fs::create_directory(dir / "folder");
  Put("folder/keep", "kept");
  const FailureCase cases[] = {
      {"a full device", "/dev/full", ENOSPC},
      {"a missing folder", "missing/file.txt", ENOENT},
      {"a folder in place of the file", "folder", EISDIR},
      {"a folder with a slash", "folder/", EISDIR},
      {"a file used as a folder", "folder/keep/x", ENOTDIR},
      {"no name", "", ENOENT},
  };
  for (const FailureCase& c : cases) {
    const std::string path = c.path.empty() || c.path[0] == '/' ? c.path : Path(c.path);
    EXPECT_EQ(WriteWholeFile(path, "data"), c.error) << c.name;
  }
  EXPECT_EQ(Names(), (std::vector<std::string>{"folder"}));
  EXPECT_EQ(Get("folder/keep"), "kept");
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST_F(FilesTest, AWriteThatFailsHalfwayLeavesTheOldFileIntact) {
  Put("solutions.txt", "old solutions");
  // A file size limit makes the write fail after its first bytes, for root
  // as for anyone.
  struct sigaction ignore {
  }, oldAction{};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignore, &oldAction);
  rlimit oldLimit{};
  getrlimit(RLIMIT_FSIZE, &oldLimit);
  rlimit small = oldLimit;
  small.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const int error = WriteWholeFile(Path("solutions.txt"), std::string(1000, 'n'));
  setrlimit(RLIMIT_FSIZE, &oldLimit);
  sigaction(SIGXFSZ, &oldAction, nullptr);

  EXPECT_EQ(error, EFBIG);
  EXPECT_EQ(Get("solutions.txt"), "old solutions");
  EXPECT_EQ(Names(), std::vector<std::string>{"solutions.txt"});
}

TEST_F(FilesTest, ReadErrors) {
  fs::create_directory(dir / "folder");
  std::string bytes = "left over";
  EXPECT_EQ(ReadWholeFile(Path("missing"), bytes), ENOENT);
  EXPECT_EQ(bytes, "");
  EXPECT_EQ(ReadWholeFile(Path("folder"), bytes), EISDIR);
  Put("big", std::string(100, 'x'));
  EXPECT_EQ(ReadWholeFile(Path("big"), bytes, 99), EFBIG);
  EXPECT_EQ(ReadWholeFile(Path("big"), bytes, 100), 0);
}

TEST_F(FilesTest, AFileExistsWhenItOpensForReading) {
  Put("here", "x");
  fs::create_directory(dir / "folder");
  EXPECT_TRUE(FileOpensForReading(Path("here")));
  EXPECT_FALSE(FileOpensForReading(Path("missing")));
  EXPECT_EQ(OpenForReadingError(Path("missing")), ENOENT);
  EXPECT_FALSE(FileOpensForReading(Path("folder")));
  EXPECT_EQ(OpenForReadingError(Path("folder")), EISDIR);
}

TEST_F(FilesTest, DeletesByName) {
  Put("gone", "x");
  fs::create_directory(dir / "folder");
  EXPECT_EQ(DeleteFileByName(Path("gone")), 0);
  EXPECT_FALSE(fs::exists(dir / "gone"));
  EXPECT_EQ(DeleteFileByName(Path("gone")), ENOENT);
  EXPECT_EQ(DeleteFileByName(Path("folder")), EISDIR);
}

// The program's own files: a link is never read or written through, even
// one that names nothing; the file it names and the link stay as they were.
TEST_F(FilesTest, OwnFilesRefuseLinks) {
  Put("outside", "someone else's");
  fs::create_symlink(dir / "outside", dir / "thonor");
  fs::create_symlink(dir / "nowhere", dir / "dangling");
  std::string bytes = "left over";
  EXPECT_EQ(ReadFileHead(Path("thonor"), 236, bytes, Links::Refuse), ELOOP);
  EXPECT_EQ(bytes, "");
  EXPECT_EQ(ReadWholeFile(Path("thonor"), bytes, 100, Links::Refuse), ELOOP);
  EXPECT_FALSE(FileOpensForReading(Path("thonor"), Links::Refuse));
  EXPECT_EQ(WriteWholeFile(Path("thonor"), "table", Links::Refuse), ELOOP);
  EXPECT_EQ(WriteWholeFile(Path("dangling"), "help", Links::Refuse), ELOOP);
  EXPECT_EQ(Get("outside"), "someone else's");
  EXPECT_TRUE(fs::is_symlink(dir / "thonor"));
  EXPECT_TRUE(fs::is_symlink(dir / "dangling"));
  EXPECT_EQ(Names(), (std::vector<std::string>{"dangling", "outside", "thonor"}));
  // Through a link the player named, as in any editor.
  EXPECT_EQ(ReadFileHead(Path("thonor"), 7, bytes), 0);
  EXPECT_EQ(bytes, "someone");
}

// The program's own files are regular files: a device is a file that
// cannot be opened, neither read nor written. A device the player names is
// read and written.
TEST_F(FilesTest, OwnFilesAreRegularFiles) {
  const std::string device = "/dev/null";
  std::string bytes = "left over";
  EXPECT_EQ(ReadFileHead(device, 236, bytes, Links::Refuse), ENXIO);
  EXPECT_EQ(bytes, "");
  EXPECT_EQ(ReadWholeFile(device, bytes, 100, Links::Refuse), ENXIO);
  EXPECT_EQ(OpenForReadingError(device, Links::Refuse), ENXIO);
  EXPECT_EQ(WriteWholeFile(device, "table", Links::Refuse), ENXIO);
  EXPECT_EQ(ReadWholeFile(device, bytes), 0);
  EXPECT_EQ(WriteWholeFile(device, "solutions"), 0);
  EXPECT_EQ(fs::status(device).type(), fs::file_type::character);
}

TEST_F(FilesTest, ReadsTheHeadOfALongerFile) {
  Put("long", std::string(300, 'x'));
  std::string bytes;
  EXPECT_EQ(ReadFileHead(Path("long"), 236, bytes), 0);
  EXPECT_EQ(bytes, std::string(236, 'x'));
  Put("short", "abc");
  EXPECT_EQ(ReadFileHead(Path("short"), 236, bytes), 0);
  EXPECT_EQ(bytes, "abc");
}

// A FIFO (or socket) under a file's name is a file that cannot be opened:
// no call waits for a writer or a reader that never comes.
TEST_F(FilesTest, AFifoIsAFileThatCannotBeOpened) {
  ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0644), 0);
  const std::string pipe = Path("pipe");
  const std::string answer = testing::AnswerWithin(10000, [&] {
    std::string bytes;
    return std::to_string(OpenForReadingError(pipe)) + " " +
           std::to_string(ReadWholeFile(pipe, bytes)) + " " +
           std::to_string(ReadFileHead(pipe, 236, bytes, Links::Refuse)) + " " +
           std::to_string(WriteWholeFile(pipe, "data")) + " " + std::to_string(CheckWritable(pipe));
  });
  EXPECT_EQ(answer, "6 6 6 6 6");
  EXPECT_EQ(fs::status(pipe).type(), fs::file_type::fifo);
}

// The open test of a save names the error of a name the folder will not
// take, without leaving anything behind; devices are still written.
TEST_F(FilesTest, CheckWritableTestsTheNameItself) {
  Put("file", "x");
  fs::create_directory(dir / "folder");
  EXPECT_EQ(CheckWritable(Path(std::string(300, 'a'))), ENAMETOOLONG);
  EXPECT_EQ(CheckWritable(Path("missing/x")), ENOENT);
  EXPECT_EQ(CheckWritable(Path("file/x")), ENOTDIR);
  EXPECT_EQ(CheckWritable(Path("folder")), EISDIR);
  EXPECT_EQ(CheckWritable(Path("new.txt")), 0);
  EXPECT_EQ(CheckWritable(Path("file")), 0);
  EXPECT_EQ(CheckWritable("/dev/full"), 0);
  EXPECT_EQ(Names(), (std::vector<std::string>{"file", "folder"}));
}

// A file its user may not write is never replaced (for root the access
// check lets everything through, so the check runs as an ordinary user).
TEST_F(FilesTest, AWriteProtectedFileIsNotReplaced) {
  Put("kept", "old");
  ASSERT_EQ(chmod(Path("kept").c_str(), 0444), 0);
  const std::string kept = Path("kept");
  const fs::path oldDir = fs::current_path();
  fs::current_path(dir);
  const auto outcome = testing::AsAnOrdinaryUser([&] {
    return std::to_string(WriteWholeFile(kept, "new")) + " " + std::to_string(CheckWritable(kept));
  });
  fs::current_path(oldDir);
  if (!outcome.ran) GTEST_SKIP() << outcome.result;
  EXPECT_EQ(outcome.result, "13 13");
  EXPECT_EQ(Get("kept"), "old");
  EXPECT_EQ(Names(), std::vector<std::string>{"kept"});
}

}  // namespace
}  // namespace lumora
