// The menu's flow tests: passes of the real main loop over a scripted
// console, with the real menu behind the editor.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "app/main_loop.h"
#include "menu/menu.h"
#include "model/board_library.h"
#include "support/expert_without_clock.h"
#include "support/test_paths.h"
#include "support/test_program.h"
#include "ui/help_viewer.h"

namespace lumora {

// A program as start-up leaves it (without the help), on the given game,
// with the real menu behind the editor and the checkout's board library.
struct MenuFlow : ::testing::Test {
  ExpertHooks expert = testing::ExpertWithoutClock({.help = HelpViewer});
  MenuSetup menu{.expert = expert, .library = LocateBoardLibrary(testing::LumoraBinary)};
  EditorHooks hooks = GameHooks(expert, menu.library);
  testing::TestProgram t;
  Program& g = *t.g;
  void Start(int game) { t.StartAs(game); }
  // The menu from now on finds its library at `place`.
  void UseLibrary(const BoardLibraryPlace& place) {
    menu.library = place;
    hooks = GameHooks(expert, place);
  }
  // Runs one pass of the main loop on the keys; true when it ended, false
  // when it still waited for a key when the keys ran out.
  bool Pass(const std::string& keys) {
    t.con.Script(keys);
    try {
      MainLoopPass(g, hooks);
      return true;
    } catch (const ScriptEnded&) {
      return false;
    }
  }
  std::string Row(int row, int col, int length) const {
    return t.screen.RowText(row).substr(col - 1, length);
  }
};

}  // namespace lumora
