// What one run of the board editor keeps between keys, and the pieces of
// the editor that live in separate files. Internal to the editor.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "editor/editor.h"
#include "editor/undo.h"
#include "model/program.h"

namespace lumora::editor {

// A run of EditBoard ends ("Return") or goes on with the next key.
enum class Flow { Continue, Return };

// What undo and redo bring back: the board with its pieces (and so the
// tray), the placements Home walks through, the cursor, the points and the
// editor's own counters that go with them.
struct BoardState {
  std::array<int16_t, 192> BoardGrid{};
  std::array<std::array<int16_t, 4>, 16> PieceState{};
  std::array<int16_t, 16> LevelCell{};
  int16_t NextLevel = 0;
  int16_t CursorCell = 0;
  float Points = 0;
  int CurrentPiece = 0;
  int BonusStage = 0;
};

struct Session {
  Session(Program& program, int boardRow, int boardCol, const EditorHooks& upward)
      : g(program), hooks(upward), row(boardRow), col(boardCol) {}

  Program& g;
  const EditorHooks& hooks;
  int row;  // screen position of the board's top-left grid cell
  int col;
  int CurrentPiece = 1;  // the piece that letter keys act on
  int HistoryStep = 1;   // how far back Home walks in LevelCell
  int BonusStage = 0;    // which placement bonus was paid last
  // A key read while a freshly put piece waited for confirmation; it is
  // handled next without reading the keyboard again.
  bool hasPendingKey = false;
  std::string pendingKey;
  // The changes of this run, from the board as the run found it (or as the
  // menu or a paged-in solution last set it).
  UndoHistory<BoardState> history;
};

// Keys in upper case: ASCII letters only, code page 437 bytes and mouse
// events unchanged.
std::string UpperKey(std::string key);

// Waits for a key, polling every 100 ms. Between the polls the Expert game
// is watched: false (and no key) when the editor must return because time
// is up or the board is full.
bool WaitForKey(Session& s, std::string& key);

// The piece letters: put, turn or move a piece (piece_keys.cpp).
bool IsPieceLetter(const std::string& key);
Flow PieceKey(Session& s, const std::string& key);

// Cursor keys (cursor_keys.cpp).
void CursorUp(const PuzzleBoard& m, EditorCursor& cursor);
void CursorDown(const PuzzleBoard& m, EditorCursor& cursor);
void CursorLeft(const PuzzleBoard& m, EditorCursor& cursor);
void CursorRight(const PuzzleBoard& m, EditorCursor& cursor);
void CursorHome(Session& s);
void CursorEnd(Session& s);

// "?": the hint (hint_key.cpp).
Flow HintKey(Session& s);

// Undo and redo (undo_keys.cpp); not in the Expert game.
BoardState CaptureBoard(const Session& s);
// Whether the board or its pieces differ between the two states.
bool BoardDiffers(const BoardState& a, const BoardState& b);
// Notes one change, when the board now differs from before.
void RecordChange(Session& s, const BoardState& before);
void UndoKey(Session& s);
void RedoKey(Session& s);

// The mouse (mouse_keys.cpp): moves the cursor for a click on a board
// cell, and gives the key a wheel step or a click on the tray stands for
// ("" for none).
std::string KeyForMouse(Session& s, const MouseEvent& event);

// Takes piece p off the board, with the vartel A's enclosed cell.
void TakeOff(PuzzleBoard& m, int p);

}  // namespace lumora::editor
