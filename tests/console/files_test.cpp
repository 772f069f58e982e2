// Whole-file reading, all-or-nothing writing, the exists test and deleting.
#include "console/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <signal.h>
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

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "lumora-files-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override { fs::remove_all(dir); }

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

  fs::path dir;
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
  struct sigaction ignore {}, oldAction {};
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

}  // namespace
}  // namespace lumora
