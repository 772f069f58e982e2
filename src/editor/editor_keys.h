// The board editor's keys as a player's settings bind them: for each
// action that can be bound, its keys, with the names settings give the
// actions. The game's own keys are the editor's default bindings; the
// piece letters and Ctrl+C are never bound to anything else.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/editor.h"

namespace lumora {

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

struct KeyBindings {
  // The keys of each action, in the order they were bound.
  std::array<std::vector<std::string>, EditorActionCount> keysOf;

  // The game's own keys.
  static KeyBindings OfTheGame();
  // Binds an action to exactly these keys; a key bound to another action
  // before is taken from it.
  void Bind(EditorAction action, const std::vector<std::string>& keys);
  const std::vector<std::string>& KeysOf(EditorAction action) const {
    return keysOf[static_cast<int>(action)];
  }
  // The actions by their keys, as the editor looks them up.
  EditorKeyMap Map() const;
  bool operator==(const KeyBindings&) const = default;
};

// The actions settings can bind, in the order settings list them, and
// their names ("up", "take-off", ...).
const std::vector<EditorAction>& BindableActions();
std::string_view EditorActionName(EditorAction action);
// The bindable action of a name.
std::optional<EditorAction> EditorActionNamed(std::string_view name);

}  // namespace lumora
