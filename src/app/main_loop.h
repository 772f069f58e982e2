// Program start and the main loop.
#pragma once

#include <string>

#include "app/puzzle_play.h"
#include "editor/editor.h"
#include "editor/editor_keys.h"
#include "expert/expert.h"
#include "model/board_library.h"
#include "model/program.h"

namespace lumora {

// What the board editor calls above itself in the game: Enter opens the
// main menu, whose Expert game keeps its time and plays its boards by
// `expert` and whose game list opens the board library at `library` (or
// says that there is none); F1 opens the help; the vartel board solved by
// hand cheers; an Expert game still running shows its clock and asks before
// it is left. With `play`, a puzzle on the board shows its clock, counts
// its hints and is recorded when its last piece is laid.
EditorHooks GameHooks(const ExpertHooks& expert, const BoardLibraryPlace& library = {},
                      PuzzlePlay* play = nullptr);
// The same with the Expert game's own clock thread and board editor, the
// board library found beside the running program, and the editor's keys.
EditorHooks GameHooks(const KeyBindings& keys = KeyBindings::OfTheGame());
// The same with the puzzles and progress of `play` and its library.
EditorHooks GameHooks(PuzzlePlay& play, const KeyBindings& keys = KeyBindings::OfTheGame());
// Start-up: tables, colours, the help, the first game; the letters view on
// from the start when lettersView asks for it or there are no colours.
void StartUp(Program& g, bool lettersView = false);
// Start-up on a board of the library or of a board file instead of 6x10.
void StartUp(Program& g, const BoardPicture& board, bool lettersView = false);
// The main loop: edit, solve, report, for ever (the program ends through the
// exit question). A pass that fails shows its fault and the loop goes on.
[[noreturn]] void MainLoop(Program& g, const EditorHooks& hooks);
// One pass of the main loop: edit, then solve and report unless the editor
// asked for a new game.
void MainLoopPass(Program& g, const EditorHooks& hooks);
// Shows what went wrong in a box over the screen until a key is pressed;
// the screen is as it was afterwards.
void ShowFault(Console& con, const std::string& what);

}  // namespace lumora
