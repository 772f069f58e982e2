// The program-wide state, created once in main and passed by reference:
// the console, and the state of each subsystem as a named part (the board
// and its pieces, where the boards are drawn, the editor's cursor, the
// player's progress, the drawn-board cache, the search counters, the
// solution store, the Expert game, the undo history). Each part is a plain
// struct, so a test can build a fresh state over a scripted console and a
// procedure can take only the part it needs.
#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "console/console.h"
#include "console/screen.h"
#include "model/board_file.h"
#include "model/codes.h"
#include "model/undo_history.h"

namespace lumora {

class SearchBoardWriter;  // search/running_search.h

// Cell values.
inline constexpr int16_t EmptyCell = 0;
inline constexpr int16_t WallCell = 15;

// The capacities of the board's tables (BoardGridCapacity, in
// model/board_file.h, is the grid's): piece numbers 0..15 with 0 for none,
// search levels 0..15, shape table rows 0..270 (row 0 unused, then each
// orientation of the set), and steps 0..15 a row (step 0 is 0, then
// ShapeSteps steps and the enclosed cell's).
inline constexpr int PieceCapacity = 16;
inline constexpr int LevelCapacity = 16;
inline constexpr int ShapeCapacity = 271;
inline constexpr int StepCapacity = 16;

// Fields of a PieceState row.
enum PieceField : int { OrientationCount = 0, ShapeBase = 1, Orientation = 2, Anchor = 3 };

// A board of the library or of a board file, as the game plays it: its
// picture, the pieces it puts in place, and its symmetries as grid cells.
struct PictureBoard {
  struct PieceInPlace {
    int16_t piece = 0;
    int16_t orientation = 0;
    int16_t anchor = 0;
  };
  BoardPicture picture;
  std::vector<PieceInPlace> inPlace;
  // The grid cells to cover or covered by a piece in place, in reading
  // order, and for each symmetry but the identity the cell each of them
  // maps to.
  std::vector<int16_t> cells;
  std::vector<std::vector<int16_t>> symmetryImages;
};

// The board and its pieces: the grid, the piece set with its shapes and
// colours, where each piece lies, the search levels filled so far, and which
// game it is.
struct PuzzleBoard {
  std::array<int16_t, BoardGridCapacity> BoardGrid{};
  std::array<std::array<int16_t, StepCapacity>, ShapeCapacity> ShapeTable{};
  std::array<std::array<int16_t, 4>, PieceCapacity> PieceState{};
  std::array<std::string, PieceCapacity> PieceLetter{};
  std::array<int16_t, LevelCapacity> LevelCell{};
  std::array<int16_t, 18> Palette{};

  Game GameId{};
  int16_t BoardWidth = 0;
  int16_t BoardHeight = 0;
  int16_t LastCell = 0;
  int16_t BottomRowCell = 0;
  int16_t PieceCount = 0;
  int16_t ShapeSteps = 0;
  int16_t NextLevel = 0;
  int16_t HoleCell = 0;
  int16_t CrossRow = 0;
  int16_t CrossCol = 0;
  // The letters view: every cell of a piece on a board shows the piece's
  // letter instead of a block (F2 in the editor).
  bool LettersView = false;
  // The picture of a Game::LibraryBoard, which every ResetBoard rebuilds
  // the board from; empty for the eleven games.
  std::shared_ptr<const PictureBoard> Picture;
};

// Which board is played: the game, where its random hole or cross lies, and
// a library board's picture. Boards alike in all of these are the same.
struct BoardChoice {
  Game GameId{};
  int16_t HoleCell = 0;
  int16_t CrossRow = 0;
  int16_t CrossCol = 0;
  std::shared_ptr<const PictureBoard> Picture;
  bool operator==(const BoardChoice&) const = default;
};

// Where the play board and the search board are drawn on the screen.
struct BoardPlaces {
  int16_t PlayRow = 0;
  int16_t PlayCol = 0;
  int16_t SearchRow = 0;
  int16_t SearchCol = 0;
  int16_t LabelGap = 0;
};

// The editor's cursor: the board cell it is on, and the cell where the
// screen's cursor was last placed.
struct EditorCursor {
  int16_t CursorCell = 0;
  int16_t LastCursorCell = 0;
};

// The player's progress: the points earned, and whether (and how) the board
// was solved by hand.
struct PlayerProgress {
  int16_t HandSolved = 0;
  float Points = 0;
};

// What DrawBoard last wrote into the screen buffer, so that drawing the same
// board at the same place again writes only the cells that changed. Valid
// while the screen's cells are untouched since (the screen's CellVersion).
struct DrawnBoardCache {
  std::array<int16_t, BoardGridCapacity> DrawnCells{};
  std::array<int16_t, 18> DrawnPalette{};
  std::array<uint8_t, 18> DrawnGlyphs{};
  std::array<uint8_t, BoardGridCapacity> DrawnRowOf{};
  std::array<uint8_t, BoardGridCapacity> DrawnColOf{};
  uint64_t DrawnCellVersion = 0;
  int16_t DrawnRow = 0;
  int16_t DrawnCol = 0;
  int16_t DrawnWidth = 0;
  int16_t DrawnRows = 0;
  int16_t DrawnBack = -1;
  bool DrawnValid = false;
};

// What a quiet search (the editor's hint) leaves: its first solution, or
// the key that stopped it.
struct QuietSearch {
  bool solved = false;
  std::array<int16_t, BoardGridCapacity> board{};
  std::array<std::array<int16_t, 4>, PieceCapacity> pieces{};
  std::string key;
};

// Counters and clock readings of the running or last search.
struct SearchCounters {
  int32_t SolutionCount = 0;
  int32_t AttemptCount = 0;
  std::array<int32_t, 15> PlacementsAtLevel{};
  int16_t ShowLevel = 0;
  // The slow mode chosen with "-" keeps a pace that a person can follow;
  // the slow mode that the main loop sets for some boards runs unpaced.
  bool WatchedPace = false;
  // The placements counted when the paced search last showed a step, and
  // the clock reading from which it may show the next.
  int64_t PacedPlacements = -1;
  double PaceDue = 0;
  int16_t SearchStartLevel = 0;
  float SearchStartTime = 0;
  float SearchEndTime = 0;
  float LastRefreshTime = 0;
  int32_t SolutionIndex = 0;
  // The elapsed-time text that SearchControls prints, formatted once for
  // each second value.
  std::array<char, 32> ElapsedChars{};
  int16_t ElapsedLength = 0;
  int64_t ElapsedSeconds = 0;
  bool ElapsedFormatted = false;
  // The screen's CellVersion when the elapsed-time text was last found on
  // the screen (or printed), with its place and colours.
  uint64_t ElapsedShownVersion = 0;
  int32_t ElapsedShownPlace = -1;
  // While the search's drawing of its board is owed to the screen, the
  // elapsed time that SearchControls would have printed is owed with it:
  // printed before the owed drawing (an earlier step's) or after it.
  enum class ElapsedDebt : int8_t { None, BeforeDrawing, AfterDrawing };
  ElapsedDebt ElapsedOwed = ElapsedDebt::None;
  int64_t ElapsedOwedSeconds = 0;
  // The search that is running, if any: it keeps BoardGrid up to date only
  // where it must, and the controls have it written before they draw the
  // search board or act on a key.
  SearchBoardWriter* RunningSearch = nullptr;
  // While set, the search shows nothing and stores nothing: it ends at its
  // first solution, which it keeps here, or at the first key.
  QuietSearch* Quiet = nullptr;
  // The search was stopped: by Esc, or a quiet search by its first solution
  // or a key. Every level entered after it returns at once.
  bool Interrupted = false;
  // The symmetries of a library board that keep the search's start
  // position (PictureBoard::symmetryImages entries): the search keeps a
  // solution only as the least of its images under them. Empty for the
  // eleven games.
  std::vector<std::vector<int16_t>> KeptSymmetries;
};

// Every solution of the last search, with its start position as number 0.
// The twelve-piece sets of the eleven games pack a position into six 16-bit
// numbers, one in each of the six pair tables; "vartel" and the library
// boards keep whole-board snapshots. The tables
// grow with the number of solutions, so no solution is ever overwritten.
struct SolutionStoreData {
  static constexpr int SnapshotCells = BoardGridCapacity;
  static constexpr int SnapshotPieces = 17;
  std::array<std::vector<int16_t>, 6> PairTables;
  std::vector<std::array<int16_t, SnapshotCells>> BoardSnapshots;
  std::vector<std::array<std::array<int16_t, 4>, SnapshotPieces>> PieceSnapshots;
};

// How the game stops the Expert clock's thread: the thread sleeps on Wake
// between ticks and ends once Stop is set under Mutex.
struct ClockSignal {
  std::mutex Mutex;
  std::condition_variable Wake;
  bool Stop = false;
};

// The Expert game and the Table of Honor.
struct ExpertData {
  Expert ExpertState = Expert::NoGame;
  // Shared with the clock thread; every change is one atomic
  // read-modify-write.
  std::atomic<int16_t> TimeLeft{0};
  int16_t ClockRow = 0;
  int16_t ClockCol = 0;
  double LastClockTime = 0;
  std::array<std::string, 21> HonorLines{};
  std::string DroppedEntry;
  std::thread ClockThread;
  ClockSignal ClockSync;

  ExpertData() = default;
  ExpertData(const ExpertData&) = delete;
  ExpertData& operator=(const ExpertData&) = delete;
  ~ExpertData() { StopClock(); }

  // Stops the clock thread at once and waits for it to end.
  void StopClock() {
    if (!ClockThread.joinable()) return;
    {
      std::lock_guard<std::mutex> lock(ClockSync.Mutex);
      ClockSync.Stop = true;
    }
    ClockSync.Wake.notify_all();
    ClockThread.join();
    ClockSync.Stop = false;
  }
};

// What undo and redo bring back: the board played with its pieces (and so
// the tray), the placements Home walks through, the cursor, the points and
// the editor's own counters that go with them.
struct BoardState {
  BoardChoice board;
  std::array<int16_t, BoardGridCapacity> BoardGrid{};
  std::array<std::array<int16_t, 4>, PieceCapacity> PieceState{};
  std::array<int16_t, LevelCapacity> LevelCell{};
  int16_t NextLevel = 0;
  int16_t CursorCell = 0;
  float Points = 0;
  int CurrentPiece = 0;
  int BonusStage = 0;
};

// The whole program: the console it runs on and the state of each
// subsystem as a part of its own. A procedure that needs one part takes that
// part; one that needs several, or the console as well, takes the Program.
struct Program {
  explicit Program(Console& console) : con(console), scr(console.screen()) {}
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  Console& con;
  Screen& scr;

  PuzzleBoard board;
  BoardPlaces places;
  EditorCursor cursor;
  PlayerProgress progress;
  DrawnBoardCache drawn;
  SearchCounters search;
  SolutionStoreData store;
  ExpertData expert;
  // The changes of the play board, for undo and redo: kept across the
  // editor's runs, so that a search's clearing of the board and a change of
  // game can be undone too.
  UndoHistory<BoardState> history;
};

}  // namespace lumora
