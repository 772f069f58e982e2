// The search engine against the step-by-step search (reference_search.h):
// from the same start position both must leave the same counters, target
// cells, stored solutions, board, screen and clock, and must meet the player
// (SearchControls' key read) the same number of times with the same screen
// and state each time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "model/games.h"
#include "model/placement.h"
#include "search/engine_comparison.h"
#include "search/reference_search.h"
#include "search/search.h"
#include "search/solved_boards.h"
#include "search/solver_fixture.h"
#include "support/scripted_console.h"
#include "support/test_program.h"

namespace lumora::testing {
namespace {

enum class Variant { Level, Mirror, Twins };

struct Case {
  std::string name;
  int game = 0;
  int holeCell = 0;
  int crossRow = 0;
  int crossCol = 0;
  Rows rows;
  Variant variant = Variant::Level;
  int showLevel = 0;
  const char* script = "";
  double pollCost = 0.0001;
  bool interrupted = false;  // the script presses Escape during the search
  // Pieces put with PlacePieceUnchecked after the position, and the scan
  // start of the levels below the first (0: the first playable cell).
  std::vector<std::array<int, 3>> extraPieces;
  int scanStart = 0;
  int lookEvery = 1;  // TracingConsole::lookEvery
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

void Prepare(Side& side, const Case& c) {
  side.t.StartAs(c.game);
  Program& g = side.g();
  if (c.holeCell != 0) g.board.HoleCell = static_cast<int16_t>(c.holeCell);
  if (c.crossRow != 0) {
    g.board.CrossRow = static_cast<int16_t>(c.crossRow);
    g.board.CrossCol = static_cast<int16_t>(c.crossCol);
  }
  ResetBoard(g.board);
  PutPosition(g, c.rows);
  for (const auto& [p, o, a] : c.extraPieces) {
    PlacePieceUnchecked(g.board, p, o, a);
    ++g.board.NextLevel;
  }
  if (c.scanStart != 0) {
    for (int level = 0; level < g.board.NextLevel; ++level) {
      g.board.LevelCell[level] = static_cast<int16_t>(c.scanStart);
    }
  }
  g.search.ShowLevel = static_cast<int16_t>(c.showLevel);
  g.search.Interrupted = false;
  g.search.SolutionCount = 0;
  g.search.AttemptCount = 0;
  g.search.PlacementsAtLevel.fill(0);
  side.tracer.lookEvery = c.lookEvery;
  side.t.con.SetPollCost(c.pollCost);
  side.t.con.Script(c.script);
  g.search.SearchStartTime = ClockNow(g.con);
  g.search.LastRefreshTime = g.search.SearchStartTime - 0.5f;
}

// True when the search placed a piece at its first level.
bool RunReference(Program& g, Variant variant) {
  switch (variant) {
    case Variant::Level:
      return ReferenceSearchLevel(g, g.board.NextLevel);
    case Variant::Mirror:
      return ReferenceSearchLevelMirror(g, g.board.NextLevel);
    case Variant::Twins:
      return ReferenceSearchLevelTwins(g, g.board.NextLevel);
  }
  return false;
}

void RunEngine(Program& g, Variant variant) {
  switch (variant) {
    case Variant::Level:
      SearchLevel(g, g.board.NextLevel);
      break;
    case Variant::Mirror:
      SearchLevelMirror(g, g.board.NextLevel);
      break;
    case Variant::Twins:
      SearchLevelTwins(g, g.board.NextLevel);
      break;
  }
}

class EngineMatchesReference : public ::testing::TestWithParam<Case> {};

TEST_P(EngineMatchesReference, SameTreeCountersScreenAndStore) {
  const Case& c = GetParam();
  Side ref;
  Side fast;
  Prepare(ref, c);
  Prepare(fast, c);
  const bool refPlaced = RunReference(ref.g(), c.variant);
  RunEngine(fast.g(), c.variant);
  ExpectSameOutcome(ref, fast);
  // Both placed a piece at the first level, or neither did (the counters
  // start at 0).
  EXPECT_EQ(refPlaced, fast.g().search.PlacementsAtLevel[fast.g().board.NextLevel] > 0);
  // The case is what it says: the search finds solutions unless it is
  // interrupted, and every key of the script is read during the search.
  EXPECT_EQ(fast.g().search.Interrupted, c.interrupted);
  if (!c.interrupted) {
    EXPECT_GT(fast.g().search.SolutionCount, 0);
  }
  EXPECT_EQ(fast.t.con.PendingKeys(), 0u);
}

std::string Name(const Case& c) { return c.name; }

// The solved board of the game (the i-th of that game), with the pieces of
// the given letters taken off.
Case FromSolved(std::string name, int game, int index, const std::string& removed,
                Variant variant = Variant::Level, int showLevel = 0) {
  Case c;
  c.name = std::move(name);
  for (const SolvedBoard& board : SolvedBoards()) {
    if (board.game != game || index-- != 0) continue;
    c.game = board.game;
    c.holeCell = board.holeCell;
    c.crossRow = board.crossRow;
    c.crossCol = board.crossCol;
    c.rows = Without(board.rows, removed);
    break;
  }
  c.variant = variant;
  c.showLevel = showLevel;
  return c;
}

Case Vartel(std::string name, const std::string& removed, int showLevel) {
  Case c;
  c.name = std::move(name);
  c.game = 11;
  c.rows = Without(kVartel, removed);
  // Without its A the enclosed cell is an empty cell like any other.
  if (removed.find('A') != std::string::npos) {
    std::replace(c.rows[1].begin(), c.rows[1].end(), '#', '.');
  }
  c.variant = Variant::Twins;
  c.showLevel = showLevel;
  return c;
}

Case WithKeys(Case c, std::string name, const char* script, double pollCost = 0.0001) {
  c.name = std::move(name);
  c.script = script;
  c.pollCost = pollCost;
  c.interrupted = std::string(script).find("Esc") != std::string::npos;
  return c;
}

std::vector<Case> Cases() {
  std::vector<Case> cases = {
      // The empty 3x20 board with its symmetric start piece (P at 26).
      [] {
        Case c;
        c.name = "ThreeByTwentyFromTheStartPiece";
        c.game = 5;
        c.extraPieces = {{{8, 5, 26}}};
        return c;
      }(),
      FromSolved("EightByEightCorners", 1, 0, "NILFVYZ"),
      FromSolved("EightByEightCornersBottom", 1, 0, "FVYZPUWTX"),
      FromSolved("SixByTen", 2, 0, "UXWTNZVPL"),
      FromSolved("SixByTenTop", 2, 0, "IFYUXWTN"),
      FromSolved("FiveByTwelve", 3, 0, "UFIWXTNY"),
      FromSolved("FourByFifteen", 4, 0, "WNVTZLPY"),
      FromSolved("HoleInEightByEight", 6, 0, "FIPWYTN"),
      // The 5x12 board with the X on its mirror axis, at cells 30 to 34.
      FromSolved("MirrorX30", 3, 0, "FIWTNYVZ", Variant::Mirror),
      FromSolved("MirrorX31", 3, 1, "INVPUTZW", Variant::Mirror),
      FromSolved("MirrorX32", 3, 2, "UYIFZPTW", Variant::Mirror),
      FromSolved("MirrorX33", 3, 3, "UPIVTWFZ", Variant::Mirror),
      FromSolved("MirrorX34", 3, 4, "UFNWITVZ", Variant::Mirror),
      // The 8x8 board with its hole at cells 11, 16, 23, 34, 52, 61, 66, 45.
      FromSolved("HoleAt11", 7, 0, "UFLPZTIW"),
      FromSolved("HoleAt16", 7, 1, "ULIXNPWZF"),
      FromSolved("HoleAt23", 7, 2, "IULFPWXTY"),
      FromSolved("HoleAt34", 7, 3, "UIXLYTNWV"),
      FromSolved("HoleAt52", 7, 4, "UFVXTNYI"),
      FromSolved("HoleAt61", 7, 5, "UFTPLIV"),
      FromSolved("HoleAt66", 7, 6, "UFVXTYLW"),
      FromSolved("HoleAt45", 7, 7, "UFLYXVNW"),
      // The crosses at several places.
      FromSolved("Cross4At3x4", 8, 0, "UIXLPVTZ"),
      FromSolved("Cross4At1x1", 8, 1, "UFIXYWP"),
      FromSolved("Cross4At6x7", 8, 2, "NPWYTVZL"),
      FromSolved("Cross4At6x3", 8, 3, "WNVYZLP"),
      FromSolved("Cross4At1x5", 8, 4, "UFIYPXW"),
      FromSolved("Cross3At5x5", 9, 0, "UXYFVZWPI"),
      FromSolved("Cross3At1x1", 9, 1, "FNIXULP"),
      FromSolved("Cross3At9x10", 9, 2, "UXIPZYVNFT"),
      FromSolved("Cross3At1x9", 9, 3, "UXLIPFT"),
      FromSolved("Cross3At3x3", 9, 4, "UYLWITXNV"),
      FromSolved("Cross5At3x2", 10, 0, "UINXWYLT"),
      FromSolved("Cross5At1x1", 10, 1, "UFTNPXVW"),
      FromSolved("Cross5At5x4", 10, 2, "FPTIVZWY"),
      FromSolved("Cross5At1x4", 10, 3, "UFYNXIL"),
      FromSolved("Cross5At5x1", 10, 4, "NIZYFTWPV"),
      // Vartel, with and without the A.
      Vartel("Vartel", "RUNLIFTWB", 0),
      Vartel("VartelWithoutTheA", "ARUNLIFT", 0),
      Vartel("VartelBottom", "FTWBSMEY", 0),
      // Drawing after every placement, and the slow mode.
      FromSolved("SixByTenDrawn", 2, 0, "IFYUXWT", Variant::Level, 1),
      FromSolved("SixByTenSlow", 2, 0, "IFYUXWT", Variant::Level, 10),
      FromSolved("MirrorDrawn", 3, 2, "UYIFZPTW", Variant::Mirror, 1),
      FromSolved("MirrorSlow", 3, 1, "INVPUTZW", Variant::Mirror, 10),
      FromSolved("HoleDrawn", 7, 6, "UFVXTYL", Variant::Level, 1),
      FromSolved("CrossDrawn", 8, 3, "WNVYZLP", Variant::Level, 1),
      Vartel("VartelDrawn", "RUNLIFTW", 1),
      Vartel("VartelSlow", "ARUNLI", 10),
  };
  // Keys during the search: Escape, "+" and "-", Ctrl+C answered "n".
  const Case drawn = FromSolved("", 2, 0, "IFYUXWT", Variant::Level, 1);
  cases.push_back(WithKeys(drawn, "EscapeWhileDrawing", "Wait:0.2 Esc"));
  cases.push_back(WithKeys(drawn, "FastThenSlow", "Wait:0.2 + Wait:0.001 - Wait:0.2 +"));
  cases.push_back(WithKeys(drawn, "ExitQuestionAnsweredNo", "Wait:0.3 CtrlC n"));
  const Case fast = FromSolved("", 1, 0, "NILFVYZ", Variant::Level, 0);
  cases.push_back(WithKeys(fast, "EscapeInFastMode", "Wait:0.3 Esc", 0.01));
  const Case mirror = FromSolved("", 3, 3, "UPIVTWFZ", Variant::Mirror, 10);
  cases.push_back(WithKeys(mirror, "EscapeInMirror", "Wait:0.05 Esc", 0.001));
  const Case vartel = Vartel("", "ARUNLI", 10);
  cases.push_back(WithKeys(vartel, "EscapeInVartel", "Wait:0.5 Esc"));
  cases.push_back(WithKeys(vartel, "PlusRefusedInVartel", "Wait:0.2 + x Wait:0.2 -"));
  // The screen looked at seldom, as by the terminal: the board drawn after
  // every placement is drawn once for many placements (and removals), with
  // the elapsed time printed between; whenever the screen is looked at, a
  // key arrives or the search ends, it must show what drawing every time
  // would have shown.
  for (const auto& [name, every, pollCost] :
       std::vector<std::tuple<std::string, int, double>>{{"Every7th", 7, 0.0001},
                                                         {"Every1000th", 1000, 0.0001},
                                                         {"Every64thLongRun", 64, 0.001}}) {
    for (Case c : {drawn, FromSolved("HoleDrawn", 7, 6, "UFVXTYL", Variant::Level, 1),
                   FromSolved("CrossDrawn", 8, 3, "WNVYZLP", Variant::Level, 1),
                   FromSolved("MirrorDrawn", 3, 2, "UYIFZPTW", Variant::Mirror, 1),
                   Vartel("VartelDrawn", "RUNLIFTW", 1)}) {
      c.name = (c.name.empty() ? std::string("SixByTenDrawn") : c.name) + "SeenAt" + name;
      c.lookEvery = every;
      c.pollCost = pollCost;
      cases.push_back(c);
    }
  }
  for (Case c :
       {WithKeys(drawn, "EscapeWhileDrawingSeenAtEvery13th", "Wait:0.2 Esc"),
        WithKeys(drawn, "FastThenSlowSeenAtEvery13th", "Wait:0.2 + Wait:0.001 - Wait:0.2 +"),
        WithKeys(drawn, "ExitQuestionSeenAtEvery13th", "Wait:0.3 CtrlC n")}) {
    c.lookEvery = 13;
    cases.push_back(c);
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Positions, EngineMatchesReference, ::testing::ValuesIn(Cases()),
                         [](const auto& test) { return Name(test.param); });

}  // namespace
}  // namespace lumora::testing
