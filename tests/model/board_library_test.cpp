// The board library: found beside an installed program or in the checkout,
// read whole, and every board's and puzzle's solution counts as its file
// gives them, checked by the tests' own exact-cover counter.
#include "model/board_library.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "support/checkout_library.h"
#include "support/exact_cover.h"
#include "support/scratch_folder.h"
#include "support/test_paths.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using testing::CheckoutLibrary;
using testing::CountBoardCovers;
using testing::CoverCounts;
using testing::LibraryNames;
using testing::LibraryTestName;
using testing::ScratchFolder;

// The library shows at least this many boards to cover and puzzles to complete.
constexpr size_t LeastLibraryBoards = 40;
constexpr size_t LeastLibraryPuzzles = 20;

void WriteFile(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

TEST(FindBoardLibrary, LooksBesideTheInstalledProgramThenInTheCheckout) {
  ScratchFolder scratch("lumora-library");
  const fs::path root = scratch.path();
  EXPECT_EQ(FindBoardLibrary(root / "usr/games/lumora"), std::nullopt);
  fs::create_directories(root / "src/boards");
  EXPECT_EQ(FindBoardLibrary(root / "src/build/lumora"), root / "src/boards");
  fs::create_directories(root / "usr/share/games/lumora/boards");
  EXPECT_EQ(FindBoardLibrary(root / "usr/games/lumora"), root / "usr/share/games/lumora/boards");
  EXPECT_EQ(FindBoardLibrary(root / "usr/bin/lumora"), root / "usr/share/games/lumora/boards");
  EXPECT_EQ(FindBoardLibrary(""), std::nullopt);
}

TEST(ReadBoardLibrary, ReadsEveryBoardFileByNameAndNamesTheBrokenOnes) {
  ScratchFolder scratch("lumora-library");
  const fs::path folder = scratch.path();
  WriteFile(folder / "b-2.txt", "pieces: I\n.....\n");
  WriteFile(folder / "a.txt", "name: A\npieces: L\n....\n.\n");
  WriteFile(folder / "broken.txt", "pieces: I\n....\n");
  WriteFile(folder / "notes.md", "not a board\n");
  WriteFile(folder / ".hidden.txt", "pieces: I\n.....\n");
  const BoardLibrary library = ReadBoardLibrary(folder);
  ASSERT_EQ(library.boards.size(), 2u);
  EXPECT_EQ(library.boards[0].name, "a");
  EXPECT_EQ(library.boards[0].board.name, "A");
  EXPECT_EQ(library.boards[1].name, "b-2");
  EXPECT_EQ(library.faults,
            std::vector<std::string>{(folder / "broken.txt").string() +
                                     ": 4 cells to cover, but the 1 piece to lay covers 5"});
}

TEST(ReadBoardFile, SaysWhatIsNotAFileOfTheRightSize) {
  ScratchFolder scratch("lumora-library");
  const fs::path folder = scratch.path();
  fs::create_directory(folder / "shelf");
  WriteFile(folder / "long.txt", "pieces: I\n.....\n" + std::string(MaxBoardFileBytes, '#'));
  const auto message = [](const std::variant<BoardPicture, std::string>& read) {
    const auto* text = std::get_if<std::string>(&read);
    return text != nullptr ? *text : "a board";
  };
  EXPECT_EQ(message(ReadBoardFile(folder / "shelf", "shelf")),
            "shelf: is a folder, not a board file");
  EXPECT_EQ(message(ReadBoardFile(folder / "long.txt", "long.txt")),
            "long.txt: longer than 64 KB, too long for a board file");
}

// A pipe is read to its end when the player names it, and is no file in
// the library, which must never wait for a writer.
TEST(ReadBoardFile, ReadsAPipeOnlyWhenAskedTo) {
  ScratchFolder scratch("lumora-library");
  const fs::path fifo = scratch.path() / "pipe.txt";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const auto refused = ReadBoardFile(fifo, "pipe.txt");
  ASSERT_TRUE(std::holds_alternative<std::string>(refused));
  EXPECT_EQ(std::get<std::string>(refused).rfind("pipe.txt: cannot read it: ", 0), 0u);

  std::thread writer([&] {
    const int fd = open(fifo.c_str(), O_WRONLY);
    if (fd < 0) return;
    const std::string_view text = "name: piped\npieces: I\n.....\n";
    // Two writes: the reader waits for the writer's end, not its first write.
    const bool written =
        write(fd, text.data(), 12) == 12 &&
        write(fd, text.data() + 12, text.size() - 12) == static_cast<ssize_t>(text.size() - 12);
    close(fd);
    EXPECT_TRUE(written);
  });
  const auto read = ReadBoardFile(fifo, "pipe.txt", Pipes::Read);
  if (!std::holds_alternative<BoardPicture>(read)) {
    // The writer still waits for a reader: one that lets it finish.
    const int fd = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    writer.join();
    if (fd >= 0) close(fd);
  } else {
    writer.join();
  }
  ASSERT_TRUE(std::holds_alternative<BoardPicture>(read)) << std::get<std::string>(read);
  EXPECT_EQ(std::get<BoardPicture>(read).name, "piped");
  EXPECT_EQ(std::get<BoardPicture>(read).rows, std::vector<std::string>{"....."});
}

TEST(IsLibraryBoardName, TakesPlainNamesOnly) {
  for (const char* name : {"6x10", "8x8-centre", "puzzle_01", "a.b"})
    EXPECT_TRUE(IsLibraryBoardName(name)) << name;
  for (const char* name : {"", ".", "..", ".hidden", "../6x10", "a/b", "a b", "a\x1b"}) {
    EXPECT_FALSE(IsLibraryBoardName(name)) << name;
  }
}

TEST(BoardLibrary, HoldsFortyBoardsAndTwentyPuzzlesAllValidWithTheirCounts) {
  const BoardLibrary library = CheckoutLibrary();
  EXPECT_EQ(library.faults, std::vector<std::string>{});
  const auto puzzles = std::count_if(library.boards.begin(), library.boards.end(),
                                     [](const LibraryBoard& b) { return IsPuzzle(b.board); });
  EXPECT_GE(library.boards.size() - static_cast<size_t>(puzzles), LeastLibraryBoards);
  EXPECT_GE(static_cast<size_t>(puzzles), LeastLibraryPuzzles);
  for (const LibraryBoard& entry : library.boards) {
    SCOPED_TRACE(entry.name);
    EXPECT_FALSE(entry.board.name.empty());
    ASSERT_TRUE(entry.board.solutions.has_value());
    EXPECT_GT(entry.board.solutions->all, 0u);
    // A puzzle has exactly one way to be completed.
    if (IsPuzzle(entry.board)) {
      EXPECT_EQ(*entry.board.solutions, (KnownSolutions{1, 1}));
    }
  }
  const std::vector<std::string> classics = {"6x10", "5x12",       "4x15",
                                             "3x20", "8x8-centre", "8x8-corners"};
  for (const std::string& name : classics) {
    EXPECT_TRUE(std::any_of(library.boards.begin(), library.boards.end(),
                            [&](const LibraryBoard& b) { return b.name == name; }))
        << name;
  }
}

// One test a board: the counts in its file are the exact-cover counter's.
TEST(NaturalLess, CountsARunOfDigitsAsItsNumber) {
  const struct {
    std::string_view a, b;
    bool less;
  } cases[] = {
      {"3x5", "3x20", true},
      {"3x20", "3x5", false},
      {"puzzle-9", "puzzle-10", true},
      {"puzzle-10", "puzzle-10", false},
      {"puzzle-01", "puzzle-2", true},
      {"8x8-hole", "8x8-holes", true},
      {"cross-3", "hexagon", true},
      {"10x1", "2x10", false},
      {"a", "b", true},
      {"", "a", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NaturalLess(c.a, c.b), c.less) << c.a << " < " << c.b;
  }
}

TEST(PlayOrder, BoardsBeforePuzzlesEachInNaturalOrder) {
  const auto entry = [](std::string name, std::vector<std::string> rows) {
    return LibraryBoard{std::move(name), BoardPicture{.name = "",
                                                      .width = 5,
                                                      .height = static_cast<int>(rows.size()),
                                                      .rows = std::move(rows),
                                                      .pieces = "IL",
                                                      .solutions = std::nullopt}};
  };
  const std::vector<LibraryBoard> ordered =
      PlayOrder({entry("p-10", {"IIIII"}), entry("b-10", {"....."}), entry("p-9", {"IIIII"}),
                 entry("b-9", {"....."})});
  std::vector<std::string> names;
  for (const LibraryBoard& board : ordered) names.push_back(board.name);
  EXPECT_EQ(names, (std::vector<std::string>{"b-9", "b-10", "p-9", "p-10"}));
}

// The counter takes about a minute for the whole library, and checks the
// files rather than the game's code: the plain build alone runs it.
class BoardLibraryCountsPlainSlow : public ::testing::TestWithParam<std::string> {};

TEST_P(BoardLibraryCountsPlainSlow, AreTheExactCoverCounters) {
  const BoardLibrary library = CheckoutLibrary();
  const auto entry = std::find_if(library.boards.begin(), library.boards.end(),
                                  [&](const LibraryBoard& b) { return b.name == GetParam(); });
  ASSERT_NE(entry, library.boards.end());
  const CoverCounts counts = CountBoardCovers(entry->board);
  ASSERT_TRUE(entry->board.solutions.has_value());
  EXPECT_EQ(entry->board.solutions->distinct, counts.distinct);
  EXPECT_EQ(entry->board.solutions->all, counts.all);
}

INSTANTIATE_TEST_SUITE_P(Library, BoardLibraryCountsPlainSlow, ::testing::ValuesIn(LibraryNames()),
                         LibraryTestName);

}  // namespace
}  // namespace lumora
