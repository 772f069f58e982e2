// The board library in the game list: the list of the library's boards with
// their facts, scrolling, choosing, Esc, and what a missing library or a
// broken board file shows.
#include "menu/library_list.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "menu/menu_flow.h"
#include "support/scratch_folder.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using testing::ScratchFolder;

// The keys that open the library from the board: the main menu, its game
// list, the list's last entry.
constexpr const char* OpenLibrary = "Enter G Enter End Enter";

// Where the list stands: its first window row, the highlight's colour.
constexpr int FirstBoardRow = 4;
constexpr int LastBoardRow = 22;
constexpr int EntryCol = 2;
constexpr int HighlightBack = 9;

void WriteFile(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

// Three boards and a puzzle, one of the boards without known counts.
void WriteSmallLibrary(const fs::path& folder) {
  WriteFile(folder / "bar.txt", "name: A bar\npieces: I\nsolutions: 1 1\n.....\n");
  WriteFile(folder / "lshape.txt", "name: An L\npieces: L\nsolutions: 1 1\n....\n.\n");
  WriteFile(folder / "nocount.txt", "pieces: I\n.\n.\n.\n.\n.\n");
  WriteFile(folder / "half-done.txt",
            "name: Half done\npieces: I L\nsolutions: 1 1\nIIIII\n....\n.\n");
}

struct LibraryMenu : MenuFlow {
  ScratchFolder scratch{"lumora-library"};
  BoardLibraryPlace small{.folder = scratch.path()};
  LibraryMenu() { WriteSmallLibrary(scratch.path()); }

  int HighlightedRow() const {
    for (int row = FirstBoardRow; row <= LastBoardRow; ++row) {
      if (t.screen.At(row, EntryCol + 1).back == HighlightBack) return row;
    }
    return 0;
  }
  std::string Entry(int row) const {
    std::string text = Row(row, EntryCol + 1, 75);
    return text.erase(text.find_last_not_of(' ') + 1);
  }
};

TEST_F(LibraryMenu, ListsEveryBoardWithItsSizeAndPiecesThenThePuzzlesApart) {
  UseLibrary(small);
  Start(2);
  EXPECT_FALSE(Pass(OpenLibrary));
  const std::vector<std::string> expected = {
      "┌ Board library ──────────────────────────────────────────────────────────────┐ ",
      "│ Board     Size Pieces Best Name                                             │ ",
      "│ bar       1x5       1      A bar                                            │ ",
      "│ lshape    2x4       1      An L                                             │ ",
      "│ nocount   5x1       1                                                       │ ",
      "│ ──── Puzzles ─────────────────────────────────────────────────────────────  │ ",
      "│ half-done 3x5       1      Half done                                        │ ",
      "└─────────────────────────────────────────────────────────────────────────────┘ ",
  };
  EXPECT_EQ(t.Area(2, 1, 9, 80), expected);
  EXPECT_EQ(HighlightedRow(), FirstBoardRow);
}

// Names in natural order, each whole however long, and what is solved
// marked with its best time.
TEST_F(LibraryMenu, ListsInNaturalOrderWithNamesWholeAndMarksWhatIsSolved) {
  const std::string longName = "A board whose name runs to forty letters";
  WriteFile(scratch.path() / "bar10.txt", "name: " + longName + "\npieces: I L\n..........\n");
  WriteFile(scratch.path() / "bar9.txt", "name: Nine\npieces: I\n.....\n");
  WriteFile(scratch.path() / "half-done10.txt", "name: Ten\npieces: I L\nIIIII\n....\n.\n");
  KeptProgress progress;
  RecordSolved(progress, {ProgressKind::Board, "bar9"}, 42, 0);
  RecordSolved(progress, {ProgressKind::Puzzle, "half-done10"}, 754, 1);
  const std::vector<std::string> expected = {
      "Board       Size Pieces Best    Name",
      "bar         1x5       1         A bar",
      "bar9        1x5       1 \xFB 0:42  Nine",
      "bar10       1x10      2         " + longName,
      "lshape      2x4       1         An L",
      "nocount     5x1       1         ",
      "\xC4\xC4\xC4\xC4 Puzzles " + std::string(61, '\xC4'),
      "half-done   3x5       1         Half done",
      "half-done10 3x5       1 \xFB 12:34 Ten",
  };
  EXPECT_EQ(LibraryListLines(PlayOrder(ReadBoardLibrary(scratch.path()).boards), &progress),
            expected);
  // On the screen the longest name shows whole.
  Start(2);
  t.con.Script("Wait:1 Esc");
  EXPECT_FALSE(ChooseLibraryBoard(t.con, small, &progress));
  EXPECT_TRUE(t.con.Showed("bar10       1x10      2         " + longName + "    "));
}

// The list opens at the entry chosen last, so that the next puzzle is a
// key away.
TEST_F(LibraryMenu, ReopensAtTheEntryChosenLast) {
  Start(2);
  LibraryListMemory memory;
  t.con.Script("End Enter");
  const std::optional<BoardPicture> first = ChooseLibraryBoard(t.con, small, nullptr, &memory);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->name, "Half done");
  EXPECT_EQ(memory.lastChosen, "half-done");
  t.con.Script("Enter");
  const std::optional<BoardPicture> again = ChooseLibraryBoard(t.con, small, nullptr, &memory);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->name, "Half done");
  // Enter on the rule over the puzzles chooses nothing: the list stays.
  t.con.Script("Home Down Down Down Enter Down Enter");
  const std::optional<BoardPicture> past = ChooseLibraryBoard(t.con, small, nullptr, &memory);
  ASSERT_TRUE(past);
  EXPECT_EQ(past->name, "Half done");
}

TEST_F(LibraryMenu, EscGoesBackToTheBoardAsItWas) {
  UseLibrary(small);
  Start(5);
  EXPECT_FALSE(Pass(""));
  const Screen::Page board = t.screen.Visible();
  // The pass goes on in the editor: no new game.
  EXPECT_FALSE(Pass(std::string(OpenLibrary) + " Down Esc"));
  EXPECT_TRUE(t.con.Showed(" Board library "));
  EXPECT_EQ(g.board.GameId, Game::ThreeByTwenty);
  EXPECT_TRUE(t.screen.Visible() == board);
}

// Choosing goes by the entry: Enter and a click choose the highlighted or
// clicked board, the wheel moves the highlight, Esc chooses none.
TEST_F(LibraryMenu, EnterOrAClickChoosesABoardAndEscNone) {
  Start(2);
  struct Case {
    const char* keys;
    const char* board;  // the name of the board chosen, nullptr for none
  };
  for (const Case& c :
       {Case{"Enter", "A bar"}, Case{"Down Enter", "An L"}, Case{"Click:5,12", "An L"},
        Case{"WheelDown WheelDown Enter", ""}, Case{"End Enter", "Half done"},
        Case{"WheelDown WheelUp Enter", "A bar"}, Case{"Down Esc", nullptr}}) {
    SCOPED_TRACE(c.keys);
    t.con.Script(c.keys);
    const std::optional<BoardPicture> board = ChooseLibraryBoard(t.con, small);
    ASSERT_EQ(board.has_value(), c.board != nullptr);
    if (board) {
      EXPECT_EQ(board->name, c.board);
    }
    EXPECT_EQ(t.con.PendingKeys(), 0u);
  }
}

TEST_F(LibraryMenu, ABoardChosenIsSetUpAsANewGame) {
  UseLibrary(small);
  Start(5);
  // The pass ends: the main loop starts over on the new game.
  EXPECT_TRUE(Pass(std::string(OpenLibrary) + " Down Enter"));
  EXPECT_EQ(g.board.GameId, Game::LibraryBoard);
}

TEST_F(LibraryMenu, ScrollsThroughTheWholeLibrary) {
  Start(2);
  ASSERT_TRUE(menu.library.folder);
  const BoardLibrary library = ReadBoardLibrary(*menu.library.folder);
  ASSERT_GE(library.boards.size(), 60u);
  const int boards = static_cast<int>(library.boards.size());
  // One more line: the rule over the puzzles.
  std::string downs;
  for (int i = 1; i < boards + 1; ++i) downs += " Down";
  EXPECT_FALSE(Pass(OpenLibrary + downs));
  // Each board's name and size showed as the highlight went down.
  for (const LibraryBoard& entry : library.boards) {
    const std::string size =
        std::to_string(entry.board.height) + "x" + std::to_string(entry.board.width);
    char start[40];
    std::snprintf(start, sizeof start, " %-18s %-5s ", entry.name.c_str(), size.c_str());
    EXPECT_TRUE(t.con.Showed(start)) << start;
  }
  // The boards by name, then the puzzles by name.
  std::string firstBoard, lastPuzzle;
  for (const LibraryBoard& entry : library.boards) {
    if (IsPuzzle(entry.board)) lastPuzzle = entry.name;
    if (!IsPuzzle(entry.board) && firstBoard.empty()) firstBoard = entry.name;
  }
  ASSERT_FALSE(firstBoard.empty());
  ASSERT_FALSE(lastPuzzle.empty());
  const auto shortName = [&](int row) { return Entry(row).substr(0, Entry(row).find(' ')); };
  EXPECT_EQ(HighlightedRow(), LastBoardRow);
  EXPECT_EQ(shortName(LastBoardRow), lastPuzzle);
  // Home and End jump to either end.
  EXPECT_FALSE(Pass(std::string(OpenLibrary) + " End Home"));
  EXPECT_EQ(HighlightedRow(), FirstBoardRow);
  EXPECT_EQ(shortName(FirstBoardRow), firstBoard);
  EXPECT_FALSE(Pass(std::string(OpenLibrary) + " End"));
  EXPECT_EQ(HighlightedRow(), LastBoardRow);
  EXPECT_EQ(shortName(LastBoardRow), lastPuzzle);
}

TEST_F(LibraryMenu, AMissingLibraryIsToldAndTheGameStays) {
  UseLibrary(LocateBoardLibrary("/nonexistent-lumora/bin/lumora"));
  Start(2);
  EXPECT_FALSE(Pass(""));
  const Screen::Page board = t.screen.Visible();
  // The box over the board, then Esc: the board as it was.
  EXPECT_FALSE(Pass(std::string(OpenLibrary) + " Esc"));
  EXPECT_TRUE(t.con.Showed("The board library cannot be shown:"));
  EXPECT_TRUE(t.con.Showed("No board library (looked in "));
  EXPECT_TRUE(t.con.Showed("/nonexistent-lumora/share/games/lumora/boards and "));
  EXPECT_TRUE(t.con.Showed("/nonexistent-lumora/boards) "));
  EXPECT_EQ(g.board.GameId, Game::SixByTen);
  EXPECT_TRUE(t.screen.Visible() == board);
}

TEST_F(LibraryMenu, FilesThatAreNotBoardsAreToldBeforeTheList) {
  WriteFile(scratch.path() / "broken.txt", "pieces: I\n....\n");
  UseLibrary(small);
  Start(2);
  // Enter closes the box: the list of the valid boards follows.
  EXPECT_FALSE(Pass(std::string(OpenLibrary) + " Enter"));
  EXPECT_TRUE(t.con.Showed("These files of the board library are not valid boards:"));
  bool named = false;
  for (const std::string& row : t.con.RowsSeenAtWaits()) {
    if (row.find("broken.txt:") != std::string::npos) named = true;
  }
  EXPECT_TRUE(named);
  EXPECT_EQ(Entry(FirstBoardRow).substr(0, 4), "bar ");
  EXPECT_EQ(Entry(FirstBoardRow + 4).substr(0, 10), "half-done ");
  EXPECT_EQ(Row(FirstBoardRow + 5, 1, 3), "\xC0\xC4\xC4") << "the frame's bottom line";
}

TEST_F(LibraryMenu, AnEmptyLibraryIsTold) {
  UseLibrary({.folder = scratch.path() / "empty"});
  fs::create_directory(scratch.path() / "empty");
  Start(2);
  EXPECT_FALSE(Pass(OpenLibrary));
  EXPECT_TRUE(t.con.Showed("No board files in "));
}

TEST(WrapText, CutsAtTheLastBlankThatFits) {
  struct Case {
    const char* text;
    int width;
    std::vector<std::string> lines;
  };
  for (const Case& c : {Case{"", 10, {""}}, Case{"short", 10, {"short"}},
                        Case{"one two three four", 10, {"one two", "three four"}},
                        Case{"abcdefghijklmnop", 10, {"abcdefghij", "klmnop"}},
                        Case{"a bcdefghijklmnop", 10, {"a", "bcdefghijk", "lmnop"}}}) {
    EXPECT_EQ(WrapText(c.text, c.width), c.lines) << c.text;
  }
}

}  // namespace
}  // namespace lumora
