// The tracing console's digests, compiled with optimisation in every build
// (tests/CMakeLists.txt): a whole game takes millions of them.
#include <cstdint>
#include <cstring>

#include "search/engine_comparison.h"

namespace lumora::testing {

namespace {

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

}  // namespace

void TracingConsole::Note() {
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

}  // namespace lumora::testing
