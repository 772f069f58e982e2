// The board commands: how the command line asks for them, what --boards
// and --solve print, and --solve's counts for every board of the library.
#include "app/board_commands.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/command_line.h"
#include "support/scratch_folder.h"
#include "support/test_paths.h"

namespace lumora {
namespace {

// Keeps the text through its first newline; with none, npos+1 wraps to 0 and the result is empty.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n') + 1); }

// Each argument list, in any order, must give a board request whose list, board and print match;
// "-" is passed on as the board name unchanged.
TEST(BoardCommandLine, AsksForTheListOrASolveWithOrWithoutPictures) {
  const struct {
    std::vector<std::string_view> args;
    BoardRequest request;
  } cases[] = {
      {{"--boards"}, {.list = true}},
      {{"--solve", "6x10"}, {.board = "6x10"}},
      {{"--solve", "my board.txt", "--print"}, {.board = "my board.txt", .print = true}},
      {{"--print", "--solve", "-"}, {.board = "-", .print = true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.request.board);
    const CommandLineAnswer answer = ReadCommandLine(c.args, "1.2.3");
    ASSERT_TRUE(answer.boards.has_value());
    EXPECT_EQ(answer.boards->list, c.request.list);
    EXPECT_EQ(answer.boards->board, c.request.board);
    EXPECT_EQ(answer.boards->print, c.request.print);
  }
}

// Each fragment must occur somewhere in the --help text; a miss prints the whole text.
TEST(BoardCommandLine, HelpTellsTheBoardCommands) {
  const std::string help = ReadCommandLine({"--help"}, "1.2.3").out;
  for (const char* part :
       {"lumora --boards\n", "lumora --solve BOARD [--print]\n", "board file", "6x10",
        "Ctrl+C stops it (exit status 130)", "--print    with --solve"}) {
    EXPECT_NE(help.find(part), std::string::npos) << "no \"" << part << "\" in\n" << help;
  }
}

// Every wrong use gives no board request, the usage-error status, and err made of exactly one
// complaint line followed by the --help text.
TEST(BoardCommandLine, RefusesWrongUsesWithTheUsage) {
  const struct {
    std::vector<std::string_view> args;
    std::string complaint;
  } cases[] = {
      {{"--solve"}, "lumora: --solve needs a board: a board file or a library board's name\n"},
      {{"--solve", "--print"},
       "lumora: --solve needs a board: a board file or a library board's name\n"},
      {{"--print"}, "lumora: --print goes with --solve\n"},
      {{"--boards", "6x10"}, "lumora: --boards takes nothing else\n"},
      {{"--boards", "--print"}, "lumora: --boards takes nothing else\n"},
      {{"--solve", "6x10", "--boards"}, "lumora: unexpected argument '--boards' with --solve\n"},
      {{"--solve", "6x10", "5x12"}, "lumora: unexpected argument '5x12' with --solve\n"},
      {{"--solve", "6x10", "--print", "--print"},
       "lumora: unexpected argument '--print' with --solve\n"},
      {{"--help", "--solve", "6x10"}, "lumora: unexpected argument '--help' with --solve\n"},
  };
  const std::string usage = ReadCommandLine({"--help"}, "1.2.3").out;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.complaint);
    const CommandLineAnswer answer = ReadCommandLine(c.args, "1.2.3");
    EXPECT_FALSE(answer.boards.has_value());
    EXPECT_EQ(answer.exitStatus, UsageErrorStatus);
    EXPECT_EQ(FirstLine(answer.err), c.complaint);
    // What follows the complaint must equal the usage, so err holds nothing else.
    EXPECT_EQ(answer.err.substr(c.complaint.size()), usage);
  }
}

// Width comes from the first row and height from the row count, so rows needs at least one row.
BoardPicture Board(std::string name, std::vector<std::string> rows, std::string pieces,
                   KnownSolutions counts) {
  return {std::move(name),
          static_cast<int>(rows[0].size()),
          static_cast<int>(rows.size()),
          rows,
          std::move(pieces),
          counts};
}

// The expected text has the boards' table, a blank line, then the puzzles' table; puzzle-01, whose
// board already holds Is, shows 3 pieces against 4 for 2x10, and the unnamed x leaves its Name
// column empty.
TEST(BoardListing, ShowsTheBoardsThenThePuzzlesWithSizePiecesAndCounts) {
  const BoardLibrary library = {{
      {"2x10", Board("Rectangle 2x10", {"..........", ".........."}, "ILNP", {1, 4})},
      {"puzzle-01", Board("Puzzle 1", {"IIIII.....", ".........."}, "ILNP", {1, 1})},
      {"x", Board("", {"#.#", "...", "#.#"}, "X", {1, 1})},
  }};
  EXPECT_EQ(BoardListing(library),
            "Board                Size   Pieces  Distinct       All  Name\n"
            "2x10                 2x10        4         1         4  Rectangle 2x10\n"
            "x                    3x3         1         1         1  \n"
            "\n"
            "Puzzle               Size   Pieces  Distinct       All  Name\n"
            "puzzle-01            2x10        3         1         1  Puzzle 1\n");
}

// Each '#' becomes a blank and blanks at a line's end are dropped: "#X###" gives " X", while
// "XXX#I" keeps its inner blank.
TEST(SolutionPicture, ShowsTheOutsideAndTheHolesBlank) {
  EXPECT_EQ(SolutionPicture({"#X###", "XXX#I", "#X##I"}), " X\nXXX I\n X  I\n");
}

// The time is written with three decimals: 0.1234 becomes 0.123.
TEST(SolveSummary, GivesTheCountsTheSymmetriesThePlacementsAndTheTime) {
  EXPECT_EQ(
      SolveSummary({.solutions = 9356, .distinct = 2339, .placements = 123456}, 4, 0.1234),
      "Solutions: 2339 distinct, 9356 in all\nSymmetries: 4\nPlacements: 123456\nTime: 0.123 s\n");
}

// A board without a name is named after its file, cut to the longest name
// between two characters, never inside one.
TEST(BoardToPlay, NamesABoardAfterItsFileCutBetweenCharacters) {
  testing::ScratchFolder scratch("lumora-app");
  std::string file = scratch.path().string() + "/";
  // The path must leave room for the 'a's, or MaxBoardNameLength-1-file.size() would wrap round.
  ASSERT_LT(file.size(), static_cast<size_t>(MaxBoardNameLength));
  // The path and 'a's fill MaxBoardNameLength-1 bytes; the expected name keeps the next two bytes
  // together, MaxBoardNameLength+1 bytes in all.
  file += std::string(MaxBoardNameLength - 1 - file.size(), 'a') + "\xc3\xa9t\xc3\xa9.txt";
  // The temporary stream closes at the end of this statement, before BoardToPlay reads the file.
  std::ofstream(file) << "pieces: I\n.....\n";
  const auto found = BoardToPlay(file, testing::LumoraBinary);
  // On failure the variant holds the error text, which the assertion prints.
  ASSERT_TRUE(std::holds_alternative<BoardPicture>(found)) << std::get<std::string>(found);
  EXPECT_EQ(std::get<BoardPicture>(found).name, file.substr(0, MaxBoardNameLength + 1));
}

// Every board of the library as --solve counts it: the counts of its file,
// which the tests' exact-cover counter checks.
TEST(BoardLibrarySolveSlow, CountsWhatEachFileSays) {
  // The library is looked up from the test binary's place.
  const std::optional<std::filesystem::path> folder = FindBoardLibrary(testing::LumoraBinary);
  ASSERT_TRUE(folder.has_value());
  const BoardLibrary library = ReadBoardLibrary(*folder);
  ASSERT_FALSE(library.boards.empty());
  // Each library board must carry its counts, and SolveBoard's distinct and total counts must
  // equal them.
  for (const LibraryBoard& entry : library.boards) {
    SCOPED_TRACE(entry.name);
    ASSERT_TRUE(entry.board.solutions.has_value());
    const BoardSolveCount count = SolveBoard(entry.board);
    EXPECT_EQ(count.distinct, entry.board.solutions->distinct);
    EXPECT_EQ(count.solutions, entry.board.solutions->all);
  }
}

}  // namespace
}  // namespace lumora
