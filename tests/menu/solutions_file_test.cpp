#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "menu/solutions_file.h"
#include "menu/solve.h"
#include "model/games.h"
#include "search/solution_store.h"
#include "search/solver_fixture.h"
#include "support/file_fault_places.h"
#include "support/test_paths.h"
#include "support/test_program.h"

namespace lumora {
namespace {

using testing::ReadBytes;
using testing::TestProgram;

const std::filesystem::path Data = testing::TestDataDir;

// Files the position as solutions 1..count, as a search would have.
void StoreAsSolutions(Program& g, const testing::Rows& rows, int count) {
  testing::PutPosition(g, rows);
  for (int s = 1; s <= count; ++s) {
    g.search.SolutionCount = s;
    StoreSolution(g.store, g.board, g.search.SolutionCount);
  }
  ResetBoard(g.board);
}

std::string Saved(TestProgram& t, const std::string& name, const std::string& perRow) {
  WriteSolutionsFile(*t.g, {.fileName = name, .perRow = perRow});
  return ReadBytes(name);
}

// The text when the screen showed it while the game waited for a key.
std::string IfShown(const ScriptedConsole& con, const std::string& text) {
  return con.Showed(text) ? text : "not shown: " + text;
}

TEST(SolutionsFile, TheWorkedExampleOnePerRow) {
  TestProgram t;
  t.StartAs(2);
  StoreAsSolutions(*t.g, testing::kSixByTen, 1);
  EXPECT_EQ(Saved(t, "one.txt", "1"), ReadBytes(Data / "worked_example_1.txt"));
  // The board written last stays on the play board.
  EXPECT_EQ(testing::BoardRows(*t.g), testing::kSixByTen);
}

TEST(SolutionsFile, TwoSolutionsTwoPerRowEndWithAnEmptyBlock) {
  TestProgram t;
  t.StartAs(2);
  StoreAsSolutions(*t.g, testing::kSixByTen, 2);
  EXPECT_EQ(Saved(t, "two.txt", " 2 boards"), ReadBytes(Data / "worked_example_2.txt"));
}

TEST(SolutionsFile, BlocksPerRowAndTheFinalEmptyBlock) {
  struct Case {
    int solutions;
    const char* perRow;
    int blocks;       // blocks of drawings
    bool emptyBlock;  // one more block of empty lines
  };
  for (const Case& c :
       {Case{3, "2", 2, false}, Case{2, "2", 1, true}, Case{3, "1", 3, true}, Case{0, "1", 0, true},
        Case{3, "2.5", 2, false}, Case{3, "3.5", 1, false}}) {
    TestProgram t;
    t.StartAs(2);
    StoreAsSolutions(*t.g, testing::kSixByTen, c.solutions);
    t.g->search.SolutionCount = c.solutions;
    const std::string file = Saved(t, "s.txt", c.perRow);
    size_t lines = 0;
    for (size_t at = file.find("\r\n"); at != std::string::npos; at = file.find("\r\n", at + 2)) {
      ++lines;
    }
    EXPECT_EQ(lines, 2u + 11u * (c.blocks + (c.emptyBlock ? 1 : 0)))
        << c.solutions << " solutions, " << c.perRow << " a row";
    // An empty block is eleven empty lines in a row.
    EXPECT_EQ(file.ends_with("\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"), c.emptyBlock)
        << c.solutions << " solutions, " << c.perRow << " a row";
  }
}

TEST(SolutionsFile, TheThreeByTwentyBoardDrawsSevenCharacterWideBlocksOf21Lines) {
  TestProgram t;
  t.StartAs(5);
  Program& g = *t.g;
  g.board.NextLevel = 1;
  g.search.SolutionCount = 0;
  g.search.AttemptCount = 0;
  g.board.LevelCell[0] = static_cast<int16_t>(g.board.BoardWidth + 1);
  RunChosenSearch(g, SearchPace::Fast);
  ASSERT_EQ(g.search.SolutionCount, 2);
  const std::string file = Saved(t, "t.txt", "1");
  std::vector<std::string> lines;
  for (size_t at = 0; at < file.size();) {
    const size_t end = file.find("\r\n", at);
    lines.push_back(file.substr(at, end - at));
    at = end + 2;
  }
  ASSERT_EQ(lines.size(), 2u + 21u * 3);
  for (size_t i = 2; i < 2 + 42; ++i) EXPECT_EQ(lines[i].size(), 7u) << i;
  for (size_t i = 2 + 42; i < lines.size(); ++i) EXPECT_EQ(lines[i], "");
  // Each drawing starts with the board's left edge as its top line.
  EXPECT_EQ(lines[2], "\xDA\xC4\xC4\xC4\xC4\xC4\xBF");
}

// The dialogs, answered by keys.
struct Dialog : ::testing::Test {
  TestProgram t;
  Dialog() { t.StartAs(2); }
  // Answers the dialogs with the keys; false when they asked for no file
  // to be written.
  bool Answer(const std::string& keys) {
    t.con.ForgetRowsSeen();
    t.con.Script(keys);
    const std::optional<SaveRequest> request = SaveSolutionsDialog(t.con);
    if (request) WriteSolutionsFile(*t.g, *request);
    return request.has_value();
  }
};

TEST_F(Dialog, ANewFileIsWrittenAfterTheCount) {
  StoreAsSolutions(*t.g, testing::kSixByTen, 1);
  t.g->search.SolutionCount = 1;
  Answer("new.txt Enter 1 Enter");
  EXPECT_TRUE(t.con.Showed("OK.  File new.txt"));
  EXPECT_EQ(ReadBytes("new.txt"), ReadBytes(Data / "worked_example_1.txt"));
}

TEST_F(Dialog, AnExistingFileIsReplacedOnlyOnYes) {
  StoreAsSolutions(*t.g, testing::kSixByTen, 1);
  t.g->search.SolutionCount = 1;
  for (const char* answer : {"n", "Enter", "Esc"}) {
    { std::ofstream("old.txt") << "keep me"; }
    Answer(std::string("old.txt Enter ") + answer + " x");
    EXPECT_TRUE(t.con.Showed("OK. Solutions were not saved.")) << answer;
    EXPECT_EQ(ReadBytes("old.txt"), "keep me") << answer;
    t.con.Script("x");  // nothing left over
    EXPECT_EQ(t.con.PendingKeys(), 1u);
    t.con.WaitKey();
  }
  for (const char* answer : {"y", "Y"}) {
    { std::ofstream("old.txt") << "keep me"; }
    Answer(std::string("old.txt Enter ") + answer + " 1 Enter");
    EXPECT_EQ(ReadBytes("old.txt"), ReadBytes(Data / "worked_example_1.txt")) << answer;
  }
}

TEST_F(Dialog, ACountBelowOneSavesNothingAndKeepsTheOldFile) {
  StoreAsSolutions(*t.g, testing::kSixByTen, 1);
  t.g->search.SolutionCount = 1;
  for (const char* count : {"0 Enter", "Enter", "abc Enter", "-3 Enter", "0.4 Enter"}) {
    Answer(std::string("fresh.txt Enter ") + count + " x");
    EXPECT_TRUE(t.con.Showed("Exit without saving. Press a key.")) << count;
    EXPECT_FALSE(std::filesystem::exists("fresh.txt")) << count;
    { std::ofstream("old.txt") << "keep me"; }
    Answer(std::string("old.txt Enter y ") + count + " x");
    EXPECT_EQ(ReadBytes("old.txt"), "keep me") << count;
  }
  // No stray temporary file is left anywhere.
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1u);
}

TEST_F(Dialog, ANameThatCannotBeWrittenIsReportedWithItsErrorNumber) {
  EXPECT_FALSE(Answer("missing/dir.txt Enter x"));
  EXPECT_TRUE(t.con.Showed("Error,  2. could not open missing/dir.txt"));

  std::filesystem::create_directory("folder");
  Answer("folder Enter x");
  EXPECT_TRUE(t.con.Showed("Error,  21. could not open folder"));
  EXPECT_TRUE(std::filesystem::is_directory("folder"));
}

// The open test checks the name itself: a name too long for the folder gets
// the failed-open text at once, not "was opened" and then a failed save.
TEST_F(Dialog, ANameTooLongIsRefusedAtTheOpenTest) {
  StoreAsSolutions(*t.g, testing::kSixByTen, 1);
  t.g->search.SolutionCount = 1;
  const std::string name(300, 'a');
  EXPECT_FALSE(Answer(name + " Enter x"));
  EXPECT_EQ(IfShown(t.con, "Error,  36. could not open " + name.substr(0, 17)),
            "Error,  36. could not open " + name.substr(0, 17));
  EXPECT_EQ(t.con.PendingKeys(), 0u);
}

// A FIFO under the name never holds the game up: it is a file that cannot
// be opened.
TEST_F(Dialog, AFifoIsAFileThatCannotBeOpened) {
  ASSERT_EQ(mkfifo("pipe", 0644), 0);
  const std::string answer = testing::AnswerWithin(10000, [&] {
    Answer("pipe Enter x");
    return IfShown(t.con, "Error,  6. could not open pipe");
  });
  EXPECT_EQ(answer, "Error,  6. could not open pipe");
  EXPECT_EQ(std::filesystem::status("pipe").type(), std::filesystem::file_type::fifo);
}

// An ordinary user's file of mode 0444 stays as it was after Y: the save
// fails as its open for output would.
TEST_F(Dialog, AWriteProtectedFileIsNotReplaced) {
  StoreAsSolutions(*t.g, testing::kSixByTen, 1);
  t.g->search.SolutionCount = 1;
  { std::ofstream("old.txt") << "keep me"; }
  ASSERT_EQ(chmod("old.txt", 0444), 0);
  const auto outcome = testing::AsAnOrdinaryUser([&] {
    Answer("old.txt Enter y 1 Enter x");
    return IfShown(t.con, "Error  13. Failed to save.");
  });
  if (!outcome.ran) GTEST_SKIP() << outcome.result;
  EXPECT_EQ(outcome.result, "Error  13. Failed to save.");
  EXPECT_EQ(ReadBytes("old.txt"), "keep me");
}

TEST_F(Dialog, AFullDiskIsReportedAsAFailedSave) {
  StoreAsSolutions(*t.g, testing::kSixByTen, 1);
  t.g->search.SolutionCount = 1;
  Answer("/dev/full Enter y 1 Enter x");
  EXPECT_TRUE(t.con.Showed("Error  28. Failed to save."));
  EXPECT_EQ(t.con.PendingKeys(), 0u);
}

TEST_F(Dialog, TheDialogsLeaveTheScreenAsItWas) {
  const auto before = t.con.Dump();
  Answer("new.txt Enter 0 Enter x");
  EXPECT_EQ(t.con.Dump(), before);
}

}  // namespace
}  // namespace lumora
