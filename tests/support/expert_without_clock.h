// The Expert game without its clock thread: TimeLeft moves only when the
// test moves it, so that no test depends on how fast the machine runs. The
// boards are still played in the board editor unless a test's driver plays
// them itself.
#pragma once

#include "expert/expert.h"

namespace lumora::testing {

class ExpertWithoutClock : public ExpertDriver {
 public:
  void StartClock(Program&) override {}
};

}  // namespace lumora::testing
