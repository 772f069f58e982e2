// Two program states side by side, one searched by the step-by-step search
// and one by the search engine, and the comparison of everything they
// leave: counters, target cells, stored solutions, board, screen, clock,
// and the state at every key read.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "model/program.h"
#include "search/running_search.h"
#include "support/forwarding_console.h"
#include "support/scripted_console.h"
#include "support/test_program.h"

namespace lumora::testing {

// A running hash of the bytes of values, eight at a time.
class Digest {
 public:
  template <class T>
  void Add(const T& value) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    size_t i = 0;
    for (; i + 8 <= sizeof value; i += 8) {
      uint64_t word = 0;
      std::memcpy(&word, bytes + i, 8);
      Mix(word);
    }
    for (; i < sizeof value; ++i) Mix(bytes[i]);
  }
  uint64_t Value() const { return hash_; }

 private:
  void Mix(uint64_t word) {
    hash_ = (hash_ ^ word) * 0x9E3779B97F4A7C15ull;
    hash_ ^= hash_ >> 29;
  }
  uint64_t hash_ = 14695981039346656037ull;
};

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
  void Note() {
    Digest d;
    screen_.Settle();
    const Screen& s = screen_;
    d.Add(s.Visible());
    d.Add(s.CursorRow());
    d.Add(s.CursorCol());
    d.Add(s.CursorVisible());
    d.Add(s.Fore());
    d.Add(s.Back());
    // Not the screen's change marks: the drawing that a busy search owes
    // the screen is done once for many steps, so they move by other
    // amounts.
    if (program != nullptr) {
      Program& g = *program;
      if (trace.size() % 2 == 1) {
        if (g.search.RunningSearch != nullptr) g.search.RunningSearch->WriteBoard();
        d.Add(g.board.BoardGrid);
        for (const auto& piece : g.board.PieceState) d.Add(piece[Orientation]);
      }
      for (const auto& piece : g.board.PieceState) d.Add(piece[Anchor]);
      d.Add(g.board.LevelCell);
      d.Add(g.search.PlacementsAtLevel);
      d.Add(g.search.SolutionCount);
      d.Add(g.search.AttemptCount);
      d.Add(g.search.ShowLevel);
      d.Add(g.search.Interrupted);
      d.Add(g.search.SearchStartTime);
      d.Add(g.search.SearchEndTime);
      d.Add(g.search.LastRefreshTime);
    }
    trace.push_back(d.Value());
  }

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
