// The board editor: cursor, putting, turning and removing pieces, paging
// through solutions, the menu.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>

#include "model/program.h"

namespace lumora {

// What the player chose in the main menu, for the editor to act on.
enum class MenuChoice {
  KeepEditing,   // go on putting pieces (also after a command the menu carried out itself)
  BoardCleared,  // the menu took every piece off the board
  Solve,         // search from the position on the board
  NewGame,       // the menu set up a new game
};

// Why the board editor returned.
enum class EditorOutcome {
  NewGame,     // the menu set up a new game: the caller starts over on it
  Solve,       // search from the position on the board, filed as record 0
  ExpertOver,  // in the Expert game: the board is full, the time is up or the player left
};

// What the editor's command keys do; the piece letters and the mouse are
// not among them.
enum class EditorAction {
  CursorUp,
  CursorDown,
  CursorLeft,
  CursorRight,
  NextSolution,      // page to the next solution found
  PreviousSolution,  // page back, down to the start position
  TakeOffPiece,      // the piece under the cursor
  BackThroughPlacements,
  FirstEmptyCell,
  Help,
  LettersView,   // letters instead of blocks, or back
  ExitQuestion,  // asks whether to end the program
  Menu,          // the main menu, or in the Expert game the question whether to leave it
  Redraw,
  Hint,
  Undo,
  Redo,
};

// One command key: the key text (as the console reads it) that runs the
// action.
struct EditorKey {
  EditorAction action;
  std::string key;
};

// The editor's command keys as the game binds them, each action once.
std::span<const EditorKey> DefaultEditorKeys();

// The actions by their keys.
using EditorKeyMap = std::map<std::string, EditorAction>;
EditorKeyMap KeyMapOf(std::span<const EditorKey> bindings);

// What the board editor calls in the layers above it, handed in by whoever
// runs the editor, and the keys its commands are bound to. A hook left empty
// does nothing.
struct EditorHooks {
  using Hook = std::function<void(Program&)>;
  // Enter, outside the Expert game.
  std::function<MenuChoice(Program&)> mainMenu = nullptr;
  std::function<void(Console&)> help = nullptr;   // F1
  std::function<void(Console&)> cheer = nullptr;  // the vartel board solved by hand
  Hook showClock = nullptr;                       // between keys, in the Expert game
  // Enter, in the Expert game: asks whether to leave it; true when the
  // player stays.
  std::function<bool(Program&)> leaveExpert = nullptr;
  Hook betweenKeys = nullptr;  // between keys, outside the Expert game
  Hook hintShown = nullptr;    // "?" showed a hint
  // The last piece laid by hand, outside the Expert game: true when the
  // hook set up a new game, which the editor returns for.
  std::function<bool(Program&)> boardFilled = nullptr;
  EditorKeyMap keys = KeyMapOf(DefaultEditorKeys());
};

// Edits the board drawn from row, col until the player asks for a search
// or a new game (or, in the Expert game, the board is done or left).
EditorOutcome EditBoard(Program& g, int row, int col, const EditorHooks& hooks);

}  // namespace lumora
