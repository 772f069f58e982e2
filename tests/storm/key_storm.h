// Key storms: random keys fed through the real start-up and main loop on a
// scripted console, from a few starting points (the first board, a solved
// 3x20 board, vartel, the Expert game, the cross boards, a puzzle of one's
// own), with the board rules checked at every key. A storm is fully determined by its seed.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "storm/storm_console.h"

namespace lumora::testing {

enum class StormStart {
  FirstBoard,           // right after start-up (the help is still open)
  SolvedThreeByTwenty,  // the 3x20 board solved, its two solutions stored
  Vartel,               // the vartel board
  ExpertGame,           // inside an Expert game
  CrossBoards,          // points enough for every cross board, in the game list
  OwnPuzzle,            // started on a board picture: eight pieces, one in place, a hole
};
inline constexpr StormStart AllStormStarts[] = {
    StormStart::FirstBoard, StormStart::SolvedThreeByTwenty, StormStart::Vartel,
    StormStart::ExpertGame, StormStart::CrossBoards,         StormStart::OwnPuzzle};

const char* StormStartName(StormStart start);

// One random key text: letters, digits, every extended key, Alt+letters,
// Esc, Enter, Ctrl+C (always followed by an "n" for the exit question) and
// the other control and high characters a terminal can send. Never a "/" or
// a "\", so that a file name typed by chance stays in the working folder.
std::string RandomStormKey(std::mt19937_64& random);

struct StormReport {
  uint64_t keys = 0;  // keys the program read
  int runs = 0;       // program runs (an exit question answered "y" ends one)
  std::string fault;  // empty when nothing went wrong
  StormCoverage coverage;
};

// Runs one storm of keyCount random keys in its own scratch folder.
StormReport RunKeyStorm(uint64_t seed, StormStart start, int keyCount);

}  // namespace lumora::testing
