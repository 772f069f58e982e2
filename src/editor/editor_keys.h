// The board editor's keys other than the piece letters: each action and the
// keys bound to it. The defaults are the game's own keys; a player's
// settings may bind others.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumora {

enum class EditorAction {
  Up,
  Down,
  Left,
  Right,
  NextSolution,
  PreviousSolution,
  TakeOff,
  BackThroughTrail,
  FirstEmptyCell,
  Help,
  LettersView,
  Menu,
  Redraw,
  Hint,
  Undo,
  Redo,
};
inline constexpr int EditorActionCount = static_cast<int>(EditorAction::Redo) + 1;

// The keys that put, turn and take pieces on every board (the pentominoes'
// twelve letters, E, and the vartel set's letters), in upper case.
inline constexpr std::string_view PieceLetterKeys = "EFILNPTVWXYZUSRBMA";

// Whether a key text is one of the piece letters (the editor reads letters
// in upper case).
bool IsPieceLetterKey(std::string_view key);

// Why a key can never be bound to an action ("" when it can): a piece
// letter, or Ctrl+C, which always asks whether to end the game.
std::string KeyKeptFromBinding(std::string_view key);

struct EditorKeys {
  // The keys of each action, in the order they were bound.
  std::array<std::vector<std::string>, EditorActionCount> keysOf;

  // The action a key is bound to.
  std::optional<EditorAction> ActionOf(std::string_view key) const;
  // Binds an action to exactly these keys; a key bound to another action
  // before is taken from it.
  void Bind(EditorAction action, const std::vector<std::string>& keys);
  const std::vector<std::string>& KeysOf(EditorAction action) const {
    return keysOf[static_cast<int>(action)];
  }
  bool operator==(const EditorKeys&) const = default;
};

// The game's own keys.
EditorKeys DefaultEditorKeys();

// The name of an action as settings write it ("up", "take-off", ...), and
// the action of such a name.
std::string_view EditorActionName(EditorAction action);
std::optional<EditorAction> EditorActionNamed(std::string_view name);

}  // namespace lumora
