/*
 * Maps editor actions to their names in the settings and keeps the player's key bindings as one
 * list of keys per action. OfTheGame starts the lists from the game's default keys, Bind moves
 * keys between actions, and Map turns the lists into the key-to-action map the editor dispatches
 * on. The name lookups and the list of bindable actions all read one table.
 */
#include "editor/editor_keys.h"

#include <algorithm>

#include "console/console.h"

namespace lumora {

namespace {

struct ActionName {
  EditorAction action;
  std::string_view name;
};

// Every action a player may bind, with its name in the settings. The exit
// question keeps Ctrl+C, the one way out that always works.
constexpr ActionName ActionNames[] = {
    {EditorAction::CursorUp, "up"},
    {EditorAction::CursorDown, "down"},
    {EditorAction::CursorLeft, "left"},
    {EditorAction::CursorRight, "right"},
    {EditorAction::NextSolution, "next-solution"},
    {EditorAction::PreviousSolution, "previous-solution"},
    {EditorAction::TakeOffPiece, "take-off"},
    {EditorAction::BackThroughPlacements, "back"},
    {EditorAction::FirstEmptyCell, "first-empty"},
    {EditorAction::Help, "help"},
    {EditorAction::LettersView, "letters"},
    {EditorAction::Menu, "menu"},
    {EditorAction::Redraw, "redraw"},
    {EditorAction::Hint, "hint"},
    {EditorAction::Undo, "undo"},
    {EditorAction::Redo, "redo"},
};

}  // namespace

bool IsPieceLetterKey(std::string_view key) {
  return key.size() == 1 && PieceLetterKeys.find(key[0]) != std::string_view::npos;
}

// Gives the reason a key may not be bound, or an empty string when it may be.
std::string KeyKeptFromBinding(std::string_view key) {
  if (IsPieceLetterKey(key)) return "it puts a piece";
  if (key == KeyCtrlC) return "it asks whether to end the game";
  return "";
}

KeyBindings KeyBindings::OfTheGame() {
  KeyBindings bindings;
  for (const EditorKey& binding : DefaultEditorKeys()) {
    bindings.keysOf[static_cast<int>(binding.action)].push_back(binding.key);
  }
  return bindings;
}

// Each of `keys` is first taken from every action, so a key bound here leaves the action that had
// it. Repeats are then dropped, so binding {KeyF3, KeyF3} gives this action one F3.
void KeyBindings::Bind(EditorAction action, const std::vector<std::string>& keys) {
  for (auto& bound : keysOf) {
    std::erase_if(bound, [&](const std::string& k) {
      return std::find(keys.begin(), keys.end(), k) != keys.end();
    });
  }
  auto& mine = keysOf[static_cast<int>(action)];
  mine.clear();
  for (const std::string& k : keys) {
    if (std::find(mine.begin(), mine.end(), k) == mine.end()) mine.push_back(k);
  }
}

// Lists the pairs in action order. If a key still sat under two actions, emplace in KeyMapOf would
// keep the first, the action with the lower number.
EditorKeyMap KeyBindings::Map() const {
  std::vector<EditorKey> bindings;
  for (int a = 0; a < EditorActionCount; ++a) {
    for (const std::string& key : keysOf[a])
      bindings.push_back({static_cast<EditorAction>(a), key});
  }
  return KeyMapOf(bindings);
}

// Built once on the first call, in the table's order.
const std::vector<EditorAction>& BindableActions() {
  static const std::vector<EditorAction> actions = [] {
    std::vector<EditorAction> all;
    for (const ActionName& entry : ActionNames) all.push_back(entry.action);
    return all;
  }();
  return actions;
}

// Linear scan; an action missing from the table, such as the exit question, gets an empty name.
std::string_view EditorActionName(EditorAction action) {
  for (const ActionName& entry : ActionNames) {
    if (entry.action == action) return entry.name;
  }
  return "";
}

// An unknown name gives nullopt rather than a default action.
std::optional<EditorAction> EditorActionNamed(std::string_view name) {
  for (const ActionName& entry : ActionNames) {
    if (entry.name == name) return entry.action;
  }
  return std::nullopt;
}

}  // namespace lumora
