// Two program states side by side, one searched by the step-by-step search
// and one by the search engine, and the comparison of everything they
// leave: counters, target cells, stored solutions, board, screen, clock,
// and the state at every key read.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/program.h"
#include "search/running_search.h"
#include "support/forwarding_console.h"
#include "support/scripted_console.h"
#include "support/test_program.h"

namespace lumora::testing {

// The scripted console, noting at every key read (every SearchControls
// call) a digest of the screen and of what the search shares with the rest
// of the program. A running search keeps the board (BoardGrid and the
// pieces' orientations) up to date only where it is looked at; at every
// other key read the console looks at it (as a redraw would) and notes it
// too.
class TracingConsole final : public ForwardingConsole {
 public:
  explicit TracingConsole(ScriptedConsole& inner)
      : ForwardingConsole(inner.screen()), inner_(inner) {}

  Program* program = nullptr;
  std::vector<uint64_t> trace;
  // Looks at the screen and the state at every lookEvery-th key read only,
  // as the terminal looks at the screen only when it shows a frame.
  int lookEvery = 1;

  std::string ReadKey() override {
    if (reads_++ % lookEvery == 0) Note();
    return inner_.ReadKey();
  }

 protected:
  ScriptedConsole& Inner() override { return inner_; }

 private:
  // Notes a digest of the screen and of the shared state. Compiled with
  // optimisation (engine_comparison.cpp): it runs at every key read of a
  // whole game.
  void Note();

  ScriptedConsole& inner_;
  long reads_ = 0;
};

// One program state on a tracing console.
struct Side {
  Side() {
    t.g = std::make_unique<Program>(tracer);
    tracer.program = t.g.get();
  }
  ~Side() { t.g.reset(); }
  Program& g() { return *t.g; }

  TestProgram t;
  TracingConsole tracer{t.con};
};

inline void ExpectSameOutcome(Side& ref, Side& fast) {
  const Program& a = ref.g();
  const Program& b = fast.g();
  EXPECT_EQ(a.search.SolutionCount, b.search.SolutionCount);
  EXPECT_EQ(a.search.AttemptCount, b.search.AttemptCount);
  EXPECT_EQ(a.search.PlacementsAtLevel, b.search.PlacementsAtLevel);
  EXPECT_EQ(a.board.LevelCell, b.board.LevelCell);
  EXPECT_EQ(a.search.Interrupted, b.search.Interrupted);
  EXPECT_EQ(a.search.ShowLevel, b.search.ShowLevel);
  EXPECT_EQ(a.search.SearchStartTime, b.search.SearchStartTime);
  EXPECT_EQ(a.search.SearchEndTime, b.search.SearchEndTime);
  EXPECT_EQ(a.search.LastRefreshTime, b.search.LastRefreshTime);
  EXPECT_EQ(a.board.NextLevel, b.board.NextLevel);
  EXPECT_EQ(a.board.BoardGrid, b.board.BoardGrid);
  EXPECT_EQ(a.board.PieceState, b.board.PieceState);
  EXPECT_EQ(a.store.PairTables, b.store.PairTables);
  EXPECT_EQ(a.store.BoardSnapshots, b.store.BoardSnapshots);
  EXPECT_EQ(a.store.PieceSnapshots, b.store.PieceSnapshots);
  EXPECT_EQ(ref.t.con.RowsSeenAtWaits(), fast.t.con.RowsSeenAtWaits());
  EXPECT_EQ(ref.t.con.Dump(), fast.t.con.Dump());
  EXPECT_EQ(ref.t.con.ForeMap(), fast.t.con.ForeMap());
  EXPECT_EQ(ref.t.con.BackMap(), fast.t.con.BackMap());
  const Screen& sa = ref.t.screen;
  const Screen& sb = fast.t.screen;
  EXPECT_EQ(sa.CursorRow(), sb.CursorRow());
  EXPECT_EQ(sa.CursorCol(), sb.CursorCol());
  EXPECT_EQ(sa.CursorVisible(), sb.CursorVisible());
  EXPECT_EQ(sa.Fore(), sb.Fore());
  EXPECT_EQ(sa.Back(), sb.Back());
  EXPECT_EQ(ref.t.con.Clock(), fast.t.con.Clock());
  EXPECT_EQ(ref.t.con.Beeps(), fast.t.con.Beeps());
  EXPECT_EQ(ref.t.con.PendingKeys(), fast.t.con.PendingKeys());
  EXPECT_EQ(ref.tracer.trace.size(), fast.tracer.trace.size());
  const auto [first, second] = std::mismatch(ref.tracer.trace.begin(), ref.tracer.trace.end(),
                                             fast.tracer.trace.begin(), fast.tracer.trace.end());
  EXPECT_TRUE(first == ref.tracer.trace.end())
      << "state differs at key read " << (first - ref.tracer.trace.begin());
}

}  // namespace lumora::testing
