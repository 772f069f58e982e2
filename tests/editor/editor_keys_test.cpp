#include <set>

#include <gtest/gtest.h>

#include "editor/editor.h"
#include "editor/editor_fixture.h"

namespace lumora {
namespace {

// Every command of the editor has a key of its own in the game's bindings:
// no key runs two actions and no action is left without a key.
TEST(EditorKeys, TheDefaultBindingsGiveEachActionItsOwnKey) {
  const auto bindings = DefaultEditorKeys();
  const EditorKeyMap map = KeyMapOf(bindings);
  EXPECT_EQ(map.size(), bindings.size()) << "a key bound twice";
  std::set<EditorAction> actions;
  for (const EditorKey& binding : bindings) {
    EXPECT_FALSE(binding.key.empty());
    EXPECT_TRUE(actions.insert(binding.action).second)
        << "action " << static_cast<int>(binding.action) << " bound twice";
  }
  EXPECT_EQ(actions.size(), static_cast<size_t>(EditorAction::Redo) + 1)
      << "an action without a key";
}

// The editor runs an action by the key its bindings give it, and a key
// left unbound does nothing.
TEST(EditorKeys, TheEditorGoesByItsBindings) {
  testing::EditorRun run(2);
  const std::vector<EditorKey> bindings = {{EditorAction::CursorRight, "6"},
                                           {EditorAction::CursorDown, "2"},
                                           {EditorAction::Menu, KeyF1}};
  run.hooks.keys = KeyMapOf(bindings);
  EXPECT_EQ(run.Edit("6 6 2 Right Down Enter F1 n"), EditorOutcome::NewGame);
  // From the empty board's first cell: two right, one down.
  const int width = run.g().board.BoardWidth;
  EXPECT_EQ(run.g().cursor.CursorCell, (width + 1) + 2 + width);
  EXPECT_EQ(run.t.con.PendingKeys(), 0u);
}

}  // namespace
}  // namespace lumora
