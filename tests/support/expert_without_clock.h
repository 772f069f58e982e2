// The Expert game without its clock thread: TimeLeft moves only when the
// test moves it, so that no test depends on how fast the machine runs. The
// boards are still played in the board editor, with the given hooks, unless
// a test sets playBoard itself.
#pragma once

#include "expert/expert.h"

namespace lumora::testing {

inline ExpertHooks ExpertWithoutClock(EditorHooks boardHooks = {}) {
  ExpertHooks hooks = OwnExpertHooks(std::move(boardHooks));
  hooks.startClock = nullptr;
  return hooks;
}

}  // namespace lumora::testing
