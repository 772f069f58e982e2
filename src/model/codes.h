// The codes that pass between the layers through the program's state: the
// game being played (GameId) and where an Expert game stands (ExpertState).
// Their values are 16-bit numbers.
#pragma once

#include <cstdint>

namespace lumora {

// GameId values: the boards in the order of the game list.
enum class Game : int16_t {
  CornerlessEightByEight = 1,  // the first board of the Expert game
  SixByTen = 2,
  FiveByTwelve = 3,
  FourByFifteen = 4,
  ThreeByTwenty = 5,
  CentreHole = 6,  // 8x8 with a 2x2 hole in the centre
  RandomHole = 7,  // 8x8 with a 2x2 hole at a random place: "Expert game"
  CrossFourWide = 8,
  CrossThreeWide = 9,
  CrossFiveWide = 10,
  Vartel = 11,  // 9x9, the fourteen letter pieces
  // A board of the library or of a board file (SetupGame with a picture).
  LibraryBoard = 12,
};

// ExpertState values.
enum class Expert : int16_t {
  // No Expert game.
  NoGame = 0,
  // An Expert game is running.
  Running = 10,
  // The game's time is up.
  TimeUp = 100,
};

}  // namespace lumora
