// What one run of the board editor keeps between keys, and the pieces of
// the editor that live in separate files. Internal to the editor.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "editor/editor.h"
#include "model/program.h"

namespace lumora::editor {

// After a key EditBoard goes on with the next key, or returns what it
// answers.
using Flow = std::optional<EditorOutcome>;
inline constexpr Flow NextKey = std::nullopt;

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

// A key the editor does not take now: the bell says so.
void RefuseKey(Session& s);

// Undo and redo (undo_keys.cpp); not in the Expert game.
BoardState CaptureBoard(const Session& s);
// Notes one change, when the board now differs from before: every change
// of the play board, put, turn or removal, a solution paged in, what the
// menu did to the board or a new game, is a step of its own.
void RecordChange(Session& s, const BoardState& before);
// Notes the clearing of the board that a search leaves behind for the next
// run of the editor, when it takes pieces off.
void RecordSearchClearing(Session& s);
void UndoKey(Session& s);
void RedoKey(Session& s);

// Runs the action of a command key.
Flow RunAction(Session& s, EditorAction action);

// The mouse (mouse_keys.cpp): a click on a board cell moves the cursor
// there, a click on a piece in the tray acts as its letter and the wheel
// pages through the solutions.
Flow MouseKey(Session& s, const MouseEvent& event);

// Takes piece p off the board, with the vartel A's enclosed cell.
void TakeOff(PuzzleBoard& m, int p);

}  // namespace lumora::editor
