// The board solver (lumora --solve) beside the game's engine: the same
// boards searched by each, the best of several runs, the times and their
// ratio.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/board_file.h"

namespace lumora::bench {

// The pentomino games whose boards the comparison runs when given none:
// the 6x10, 5x12, 4x15 and 3x20 rectangles and the 8x8 with the centre hole.
inline const std::vector<int> ComparedGames = {2, 3, 4, 5, 6};

// What the comparison asks of the game: the empty board of a game as a
// picture, and the seconds of the engine's search of it.
struct GameBoards {
  std::function<BoardPicture(int game)> picture;
  std::function<double(int game)> engineSeconds;
};

// Runs each game's board `runs` times with both searches, alternating, and
// prints one line a board:
//
//   game=2 board=6x10 distinct=2339 solutions=9356 placements=N engine=S solver=S ratio=R
//
// engine and solver are the least seconds of the runs, ratio solver/engine.
void CompareBoardSolver(const std::vector<int>& games, int runs, const GameBoards& boards);

// Runs the board solver alone once on each game's board and prints the
// same line without the engine's columns (for an instruction count).
void RunBoardSolver(const std::vector<int>& games, const GameBoards& boards);

// The rows cut to the rectangle that holds their cells to cover.
std::vector<std::string> Trimmed(const std::vector<std::string>& rows);

}  // namespace lumora::bench
