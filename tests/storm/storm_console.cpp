/*
 * Forwards key reads to an inner scripted console. Before each key it hands out, it checks the
 * board rules on the watched Program, tallies the showing screens and, in a running Expert game,
 * takes a random amount off the clock. While muted it answers without using the script. Once the
 * script runs out it answers Esc, and it raises a fault when the polling never stops.
 * StormCoverage gathers games, screens and Expert counters, and is merged across storms for the
 * printed summary.
 */
#include "storm/storm_console.h"

#include <sstream>

#include "storm/board_invariants.h"

namespace lumora::testing {

namespace {

// Polls answered after the keys ran out before a loop counts as endless.
constexpr uint64_t MostPollsAfterEnd = 200000;

// Texts that tell which screen or dialog is showing.
constexpr const char* ScreenMarks[] = {
    "Exit help",
    "Choose the game board",
    "\xDA Table of Honor",
    "Exit?  <Yes/No>",
    "Statistics",
    "Save solutions to a",
    "Owerwrite?",
    "number of the solutions",
    "not qualified",
    "Exit expert mode",
    "Game ower",
    "Yippee",
    "No more solutions",
    "Search was interrupted",
    "No solution ",
    "Searching ...",
    "Enter Your name",
    "Time left",
    "Solution",
    "Show statistics",
    "Error",
    "Exit without saving",
    "Solutions were not saved",
};

}  // namespace

// Games are joined as a set; screen counts are summed per mark.
void StormCoverage::Merge(const StormCoverage& other) {
  games.insert(other.games.begin(), other.games.end());
  for (const auto& [mark, count] : other.screens) screens[mark] += count;
  expertKeys += other.expertKeys;
  expertBoardsFilled += other.expertBoardsFilled;
}

std::string StormCoverage::Summary() const {
  std::ostringstream out;
  out << "games";
  for (int game : games) out << ' ' << game;
  out << "; keys in Expert games " << expertKeys << ", Expert boards filled " << expertBoardsFilled
      << "; keys by screen:";
  for (const auto& [mark, count] : screens) out << " [" << mark << "] " << count;
  return out.str();
}

// The whole screen is joined row by row, and each mark found anywhere counts once for this key, so
// one key may count under several marks.
void StormConsole::NoteScreen() {
  coverage_.games.insert(static_cast<int>(g_->board.GameId));
  if (g_->expert.ExpertState != Expert::NoGame) ++coverage_.expertKeys;
  std::string text;
  for (int row = 1; row <= Screen::Rows; ++row) text += screen_.RowText(row) + "\n";
  for (const char* mark : ScreenMarks) {
    if (text.find(mark) != std::string::npos) ++coverage_.screens[mark];
  }
}

StormConsole::StormConsole(Screen& screen, uint64_t seed)
    : ForwardingConsole(screen), inner_(screen), random_(seed) {}

// The count in the message already includes the key being handed out, so "before key 5" means the
// rules were broken before the fifth key reached the program.
void StormConsole::Check(const char* when) {
  if (g_ == nullptr) return;
  const std::string fault = BoardInvariantFault(*g_);
  if (!fault.empty()) {
    throw StormFault{std::string(when) + " key " + std::to_string(keysHandedOut_) + ": " + fault};
  }
}

std::string StormConsole::HandOut(std::string key) {
  // An empty read is neither counted nor checked.
  if (key.empty()) return key;
  ++keysHandedOut_;
  Check("before");
  if (g_ != nullptr) NoteScreen();
  if (g_ != nullptr && g_->expert.ExpertState == Expert::Running && clockDrain_ > 0) {
    // The loss is drawn from 0..clockDrain inclusive.
    const int lost = std::uniform_int_distribution<int>(0, clockDrain_)(random_);
    g_->expert.TimeLeft.fetch_sub(static_cast<int16_t>(lost));
  }
  return key;
}

std::string StormConsole::ReadKey() {
  // Muted reads use no script key and move the clock a little. Once the program has a solution
  // they answer Esc, which ends the search; until then they answer with no key.
  if (muted_) {
    inner_.Advance(0.0001);
    return g_ != nullptr && g_->search.SolutionCount >= 1 ? std::string(KeyEsc) : std::string();
  }
  // Each poll after the end moves the clock by 0.001 and answers Esc; more than MostPollsAfterEnd
  // such polls count as an endless loop.
  if (inner_.PendingKeys() == 0) {
    // The storm is over: whatever still polls is told to stop.
    if (++pollsAfterEnd_ > MostPollsAfterEnd) {
      throw StormFault{"a loop polls on for ever after the keys ran out"};
    }
    inner_.Advance(0.001);
    return std::string(KeyEsc);
  }
  MouseScope mouse(inner_, TakesMouse());
  return HandOut(inner_.ReadKey());
}

std::string StormConsole::WaitKeyFor(int timeout_ms) {
  // Muted reads come only from the search, so a blocking wait in that state is a fault.
  if (muted_) throw StormFault{"a key wait while the console was muted"};
  // Only the board editor waits for keys with a timeout.
  if (g_ != nullptr) {
    const std::string fault = EditorInvariantFault(*g_);
    if (!fault.empty()) {
      throw StormFault{"in the editor after key " + std::to_string(keysHandedOut_) + ": " + fault};
    }
  }
  MouseScope mouse(inner_, TakesMouse());
  return HandOut(inner_.WaitKeyFor(timeout_ms));
}

std::string StormConsole::WaitKey() {
  if (muted_) throw StormFault{"a key wait while the console was muted"};
  MouseScope mouse(inner_, TakesMouse());
  return HandOut(inner_.WaitKey());
}

}  // namespace lumora::testing
