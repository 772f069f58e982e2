// The board solver beside the game's engine: the same boards searched by
// each, the best of several runs, the times and their ratio.
#pragma once

#include <functional>
#include <string>

namespace lumora::bench {

// Runs each comparison board `runs` times with both searches, alternating,
// and prints one line a board:
//
//   board=6x10 game=2 distinct=2339 solutions=9356 placements=N engine=S solver=S ratio=R
//
// engine and solver are the least seconds of the runs, ratio solver/engine.
// gameSeconds runs the game's search of a game and returns its seconds.
void CompareBoardSolver(int runs, const std::function<double(int game)>& gameSeconds);

// Runs the board solver alone once on the comparison board of that name
// (6x10, 5x12, 4x15, 3x20, 8x8-centre-hole) and prints its line without
// the engine's columns, for an instruction count; false for an unknown name.
bool SolveOneBoard(const std::string& name);

}  // namespace lumora::bench
