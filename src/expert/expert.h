// The Expert game: a 2000-second race over a series of boards.
#pragma once

#include "model/program.h"

namespace lumora {

// How the Expert game keeps its time and gets its boards played: by default
// the clock thread counts TimeLeft down and the player plays each board in
// the board editor. A Program given another driver uses that one instead.
class ExpertDriver {
 public:
  virtual ~ExpertDriver() = default;
  // Starts counting TimeLeft down; ExpertData::StopClock stops it.
  virtual void StartClock(Program& g);
  // Plays the board that is set up, drawn from row, col, until it is
  // complete or the game is left.
  virtual void PlayBoard(Program& g, int row, int col);
};

void PlayExpertGame(Program& g);
// The clock thread: counts timeLeft down once a second until it falls below
// zero or the signal says stop.
void ExpertClock(std::atomic<int16_t>& timeLeft, ClockSignal& signal);
void DrawClockPanel(Program& g);
void ShowClock(Program& g);
// Asks whether to leave a running Expert game, or says that the time is up;
// either way out ends in the Table of Honor. True when the player stays in
// the game.
bool ExpertEndDialog(Program& g);

}  // namespace lumora
