// The board library: a folder of board files that ships with the game, one
// board a file, each named by the board's short name (6x10.txt is "6x10").
// It is found beside the installed program or in the checkout the program
// was built from, never at a path compiled into the program.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "console/files.h"
#include "model/board_file.h"

namespace lumora {

inline constexpr std::string_view BoardFileExtension = ".txt";
// No board file is longer: the largest picture with its settings is a few hundred bytes.
inline constexpr std::size_t MaxBoardFileBytes = 64 * 1024;

// The library's folder relative to the program's own folder: the data folder
// of an installed program (bin/ or games/ beside share/), then the boards/
// folder of a checkout whose build folder holds the program.
inline constexpr std::string_view InstalledLibraryFolder = "../share/games/lumora/boards";
inline constexpr std::string_view CheckoutLibraryFolder = "../boards";

// The folders the library is looked for in, for a program at programFile.
std::vector<std::filesystem::path> BoardLibraryCandidates(const std::filesystem::path& programFile);
// The first of them that is a folder.
std::optional<std::filesystem::path> FindBoardLibrary(const std::filesystem::path& programFile);
// Where the game's library is: the folder found, or none and the folders
// that were looked in, for the message that says so.
struct BoardLibraryPlace {
  std::optional<std::filesystem::path> folder{};
  std::vector<std::filesystem::path> looked{};
};
BoardLibraryPlace LocateBoardLibrary(const std::filesystem::path& programFile);
// "no board library (looked in A and B)", the folders' bytes escaped.
std::string NoBoardLibraryText(const BoardLibraryPlace& place);
// The running program's own file, as the system knows it (/proc/self/exe);
// empty when it cannot be read.
std::filesystem::path RunningProgramFile();

// A board file read and parsed: the board, or one message
// "file:line:column: what" (or "file: what" when it cannot be read). With
// Pipes::Read a FIFO is read as a file of text.
std::variant<BoardPicture, std::string> ReadBoardFile(const std::filesystem::path& file,
                                                      std::string_view shownName,
                                                      Pipes pipes = Pipes::Refuse);

// True for a name that can only stand for a file of the library: letters,
// digits, '-', '_' and '.', not starting with a '.'.
bool IsLibraryBoardName(std::string_view name);

struct LibraryBoard {
  std::string name;  // the file's name without its extension
  BoardPicture board;
};

struct BoardLibrary {
  std::vector<LibraryBoard> boards{};  // by name
  std::vector<std::string> faults{};   // a message for each file that is not a valid board
};

// Every board file of the folder.
BoardLibrary ReadBoardLibrary(const std::filesystem::path& folder);

// A puzzle is a board with pieces in place.
bool IsPuzzle(const BoardPicture& board);
int PiecesToLay(const BoardPicture& board);

// Names in natural order: a run of digits counts as its number, so that
// "3x5" comes before "3x20" and "puzzle-9" before "puzzle-10".
bool NaturalLess(std::string_view a, std::string_view b);
// The library as a player goes through it: the boards, then the puzzles,
// each in natural order of their names.
std::vector<LibraryBoard> PlayOrder(std::vector<LibraryBoard> boards);

// The library as a table, one board a line: its short name, its size (rows x
// columns), the pieces to lay, the distinct solutions, with `withAll` all of
// them, and its name. The heading names the first column `first`.
std::string LibraryTableHeading(std::string_view first, bool withAll);
std::string LibraryTableLine(const LibraryBoard& entry, bool withAll);

}  // namespace lumora
