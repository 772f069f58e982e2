#include "editor/editor_keys.h"

#include <algorithm>

#include "console/console.h"

namespace lumora {

namespace {

struct ActionEntry {
  EditorAction action;
  std::string_view name;
  std::vector<std::string> keys;
};

// Every action once, in the order settings list them, with its name and the
// game's own keys.
const std::array<ActionEntry, EditorActionCount>& Actions() {
  static const std::array<ActionEntry, EditorActionCount> actions = {{
      {EditorAction::Up, "up", {KeyUp}},
      {EditorAction::Down, "down", {KeyDown}},
      {EditorAction::Left, "left", {KeyLeft}},
      {EditorAction::Right, "right", {KeyRight}},
      {EditorAction::NextSolution, "next-solution", {KeyPageUp}},
      {EditorAction::PreviousSolution, "previous-solution", {KeyPageDown}},
      {EditorAction::TakeOff, "take-off", {KeyDelete}},
      {EditorAction::BackThroughTrail, "back", {KeyHome}},
      {EditorAction::FirstEmptyCell, "first-empty", {KeyEnd}},
      {EditorAction::Help, "help", {KeyF1}},
      {EditorAction::LettersView, "letters", {KeyF2}},
      {EditorAction::Menu, "menu", {KeyEnter}},
      {EditorAction::Redraw, "redraw", {"0"}},
      {EditorAction::Hint, "hint", {"?"}},
      {EditorAction::Undo, "undo", {KeyBackspace}},
      {EditorAction::Redo, "redo", {KeyCtrlY}},
  }};
  return actions;
}

}  // namespace

bool IsPieceLetterKey(std::string_view key) {
  return key.size() == 1 && PieceLetterKeys.find(key[0]) != std::string_view::npos;
}

std::string KeyKeptFromBinding(std::string_view key) {
  if (IsPieceLetterKey(key)) return "it puts a piece";
  if (key == KeyCtrlC) return "it asks whether to end the game";
  return "";
}

std::optional<EditorAction> EditorKeys::ActionOf(std::string_view key) const {
  for (int a = 0; a < EditorActionCount; ++a) {
    const auto& keys = keysOf[a];
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) return static_cast<EditorAction>(a);
  }
  return std::nullopt;
}

void EditorKeys::Bind(EditorAction action, const std::vector<std::string>& keys) {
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

EditorKeys DefaultEditorKeys() {
  EditorKeys keys;
  for (const ActionEntry& entry : Actions()) keys.keysOf[static_cast<int>(entry.action)] = entry.keys;
  return keys;
}

std::string_view EditorActionName(EditorAction action) {
  return Actions()[static_cast<int>(action)].name;
}

std::optional<EditorAction> EditorActionNamed(std::string_view name) {
  for (const ActionEntry& entry : Actions()) {
    if (entry.name == name) return entry.action;
  }
  return std::nullopt;
}

}  // namespace lumora
