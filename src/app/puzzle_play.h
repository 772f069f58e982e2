// The puzzles the game plays and the progress it keeps: which puzzle lies on
// the board, its clock and the hints taken, what happens when its last
// piece is laid, making new puzzles and the puzzle of the day in the game,
// and the progress file read at the start and written after each solve.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "menu/library_list.h"
#include "model/board_library.h"
#include "model/program.h"
#include "puzzles/calendar.h"
#include "puzzles/levels.h"
#include "puzzles/progress.h"

namespace lumora {

// What a puzzle is known as: the key its progress is kept under, its code
// (none for a library entry), the library board it lies on, and for a
// generated puzzle its level, for the puzzle of the day its date.
struct PuzzleIdentity {
  ProgressKey key;
  std::string code;
  std::string boardName;
  std::optional<PuzzleLevel> level;
  std::optional<CalendarDate> day;
};

// A puzzle set up to play: its picture and what it is known as.
struct PuzzleToPlay {
  BoardPicture picture;
  PuzzleIdentity identity;
};

// The puzzle on the board: the board it was set up on, its clock (on the
// console's steady clock) and hints, and once its last piece is laid the
// time it took, which stops the clock.
struct PlayedPuzzle {
  std::shared_ptr<const PictureBoard> picture;
  PuzzleIdentity identity;
  double startClock = 0;
  int hints = 0;
  std::optional<int64_t> solvedSeconds;
};

// The progress as the game keeps it: its file (none when there is no place
// for one), what it holds, and the line that tells of the last fault with
// it ("" when all went well).
struct GameProgress {
  std::optional<std::filesystem::path> file;
  KeptProgress kept;
  std::string faultLine;
};

// The game's side of puzzles, created once in main and handed to the hooks
// that need it.
struct PuzzlePlay {
  BoardLibraryPlace libraryPlace;
  std::vector<LibraryBoard> library;
  GameProgress progress;
  // Today's date, for the puzzle of the day.
  std::function<CalendarDate()> today;
  // The puzzle on the board, if the board is one.
  std::optional<PlayedPuzzle> current;
  // The puzzles the game set up itself, known again when undo brings one
  // back.
  std::vector<PlayedPuzzle> known;
  // Where the board library list opens.
  LibraryListMemory libraryMemory;
};

// Reads the library at place and the progress file; a fault with the file
// becomes the progress's fault line.
PuzzlePlay OpenPuzzlePlay(const BoardLibraryPlace& place,
                          const std::optional<std::filesystem::path>& progressFile,
                          std::function<CalendarDate()> today);

// Notes that the board just set up (g.board.Picture) is `identity`; its
// clock starts now.
void NoteSetUp(Program& g, PuzzlePlay& play, const PuzzleIdentity& identity);

// Sets up the puzzle and notes it; false, with the fault shown, when its
// board cannot be played.
bool SetUpPuzzle(Program& g, PuzzlePlay& play, const PuzzleToPlay& puzzle);

// Finds out which puzzle lies on the board when it changed since the last
// look: one the game set up, an entry of the library, or a puzzle named by
// its code; none for the eleven games and other boards.
void WatchBoard(Program& g, PuzzlePlay& play);

// Between keys: the clock of the puzzle on the board, and its code when
// the title does not show it.
void ShowPuzzleClock(Program& g, PuzzlePlay& play);

// A hint was shown on the board.
void CountHint(Program& g, PuzzlePlay& play);

// The last piece was laid by hand: the solve is recorded and saved, and the
// solved box shown. True when the player asked for the next puzzle and it
// is now set up.
bool PuzzleSolved(Program& g, PuzzlePlay& play);

// Makes a new puzzle of the level on the library board and sets it up,
// showing that it is working while it takes a while (Esc stops it). False
// when it was stopped or failed (a failure is shown in a box).
bool PlayNewPuzzle(Program& g, PuzzlePlay& play, const std::string& boardName, PuzzleLevel level);
// The same for the puzzle of a day.
bool PlayDailyPuzzle(Program& g, PuzzlePlay& play, CalendarDate day);

// The library board new puzzles are made on from here: the one the puzzle
// on the board lies on, the library's board of the same shape for the
// rectangles of the game list, else 6x10.
std::string BoardForNewPuzzles(const Program& g, const PuzzlePlay& play);

// The line a player shares after solving the puzzle of the day: nothing in
// it gives the solution away.
std::string ShareLine(CalendarDate day, PuzzleLevel level, int64_t seconds, int hints);

}  // namespace lumora
