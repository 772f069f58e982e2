// The board commands of the command line: --boards lists the board library
// and --solve counts every solution of a board. Neither opens the terminal;
// they print plain text, progress only on a terminal's standard error.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "cover/board_solver.h"
#include "model/board_library.h"

namespace lumora {

// Exit status of a count that Ctrl+C stopped, as a shell shows a program
// ended by SIGINT.
inline constexpr int InterruptedStatus = 130;

struct BoardRequest {
  bool list = false;    // --boards
  std::string board{};  // --solve: a board file, or else a library board's name
  bool print = false;   // --print: each distinct solution as a picture
};

// A board file when there is one of that name (a file that cannot be read
// says so), else a board of the library; or the one-line message why there
// is none.
std::variant<BoardPicture, std::string> FindBoard(const std::string& board,
                                                  const std::filesystem::path& programFile);

// The board that `lumora --board` plays, found as FindBoard finds it; a
// board without a name is named after the file or library name given.
std::variant<BoardPicture, std::string> BoardToPlay(const std::string& board,
                                                    const std::filesystem::path& programFile);

// Runs the request for the program at programFile (its library is found
// from there) and gives the exit status.
int RunBoardCommand(const BoardRequest& request, const std::filesystem::path& programFile);

// The library as --boards prints it: the boards, then the puzzles, one a line.
std::string BoardListing(const BoardLibrary& library);

// A solution's rows as --print shows them: the outside and holes blank.
std::string SolutionPicture(const std::vector<std::string>& rows);

// The counts, the placements and the time of a count.
std::string SolveSummary(const BoardSolveCount& count, int symmetries, double seconds);

}  // namespace lumora
