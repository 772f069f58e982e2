// What one run of the board editor keeps between keys, and the pieces of
// the editor that live in separate files. Internal to the editor.
#pragma once

#include <string>

#include "model/program.h"

namespace lumora::editor {

// A run of EditBoard ends ("Return") or goes on with the next key.
enum class Flow { Continue, Return };

struct Session {
  Session(Program& program, int boardRow, int boardCol)
      : g(program), row(boardRow), col(boardCol) {}

  Program& g;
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

// Keys in upper case: ASCII letters only, code page 437 bytes unchanged.
std::string UpperKey(std::string key);

// Waits for a key, polling every 100 ms. Between the polls the Expert game
// is watched: false (and no key) when the editor must return because time
// is up or the board is full.
bool WaitForKey(Session& s, std::string& key);

// The piece letters: put, turn or move a piece (piece_keys.cpp).
bool IsPieceLetter(const std::string& key);
Flow PieceKey(Session& s, const std::string& key);

// Cursor keys (cursor_keys.cpp).
void CursorUp(PuzzleModel& m);
void CursorDown(PuzzleModel& m);
void CursorLeft(PuzzleModel& m);
void CursorRight(PuzzleModel& m);
void CursorHome(Session& s);
void CursorEnd(Session& s);

// "?": the hint (hint_key.cpp).
Flow HintKey(Session& s);

// Takes piece p off the board, with the vartel A's enclosed cell.
void TakeOff(PuzzleModel& m, int p);

}  // namespace lumora::editor
