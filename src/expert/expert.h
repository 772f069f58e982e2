// The Expert game: a 2000-second race over a series of boards.
#pragma once

#include <functional>

#include "editor/editor.h"
#include "model/program.h"

namespace lumora {

// How the Expert game keeps its time and gets its boards played, handed in
// by whoever starts the game. A hook left empty does nothing.
struct ExpertHooks {
  // Starts counting TimeLeft down; ExpertData::StopClock stops it.
  std::function<void(Program&)> startClock = nullptr;
  // Plays the board that is set up, drawn from row, col, until it is
  // complete or the game is left.
  std::function<void(Program&, int row, int col)> playBoard = nullptr;
};

// The game's own: the clock thread counts TimeLeft down and the player
// plays each board in the board editor, with the given hooks and the Expert
// game's clock, exit question and cheer box.
ExpertHooks OwnExpertHooks(EditorHooks boardHooks);

void PlayExpertGame(Program& g, const ExpertHooks& hooks);
// The clock thread: counts timeLeft down once a second until it falls below
// zero or the signal says stop.
void ExpertClock(std::atomic<int16_t>& timeLeft, ClockSignal& signal);
// Draws the box in which the clock and the points are shown, beside the play
// board, and notes where it is.
void DrawClockPanel(Screen& scr, ExpertData& expert, const BoardPlaces& places);
void ShowClock(Program& g);
// Asks whether to leave a running Expert game, or says that the time is up;
// either way out ends in the Table of Honor. True when the player stays in
// the game.
bool ExpertEndDialog(Program& g);

}  // namespace lumora
