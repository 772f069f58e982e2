#include "storm/key_storm.h"

#include <unistd.h>

#include <array>
#include <exception>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "app/main_loop.h"
#include "console/screen.h"
#include "menu/menu.h"
#include "model/games.h"
#include "search/search.h"
#include "search/solution_store.h"
#include "storm/storm_console.h"
#include "support/checkout_library.h"
#include "support/expert_without_clock.h"
#include "ui/help_viewer.h"

namespace lumora::testing {

namespace {

namespace fs = std::filesystem;

// A scratch working folder for one storm; the program's files land there.
class ScratchFolder {
 public:
  ScratchFolder() : old_(fs::current_path()) {
    std::string pattern = (fs::temp_directory_path() / "lumora-storm-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no scratch folder");
    path_ = pattern;
    fs::current_path(path_);
  }
  ~ScratchFolder() {
    std::error_code ec;
    fs::current_path(old_, ec);
    fs::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

 private:
  fs::path old_;
  fs::path path_;
};

std::string Pick(std::mt19937_64& random, std::string_view from) {
  return std::string(1, from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(random)]);
}

std::string ExtendedKey(unsigned char scan) { return std::string{'\0', static_cast<char>(scan)}; }

// The Expert boards are played by the storm's keys; now and then a board is
// first filled with a solution found by the search, so that the game goes on
// to its next boards, refunds and bonuses.
void FillBoardBySearch(Program& g) {
  auto& con = static_cast<StormConsole&>(g.con);
  const int16_t showLevel = g.search.ShowLevel;
  g.search.ShowLevel = 0;
  g.search.Interrupted = false;
  g.search.SolutionCount = 0;
  g.search.AttemptCount = 0;
  g.board.LevelCell[0] = static_cast<int16_t>(g.board.BoardWidth + 1);
  con.Mute(true);
  try {
    SearchLevel(g, g.board.NextLevel);
  } catch (...) {
    con.Mute(false);
    throw;
  }
  con.Mute(false);
  g.search.Interrupted = false;
  g.search.ShowLevel = showLevel;
  if (g.search.SolutionCount >= 1) {
    LoadSolution(g.board, g.store, 1);
    ++con.Coverage().expertBoardsFilled;
  }
}

// The Expert game on the storm's clock: half of the boards are filled by a
// search before the keys play them in the board editor.
ExpertHooks StormExpert() {
  ExpertHooks hooks = ExpertWithoutClock({.help = HelpViewer});
  hooks.playBoard = [play = hooks.playBoard](Program& g, int row, int col) {
    auto& con = static_cast<StormConsole&>(g.con);
    if (g.board.NextLevel == 1 && con.Chance(0.5)) FillBoardBySearch(g);
    play(g, row, col);
  };
  return hooks;
}

// Keys that bring the program from start-up to the storm's starting point.
// Keys typed ahead are kept by the scripted console, and the long waits let
// a search finish before the next key arrives.
std::string StartingKeys(StormStart start) {
  switch (start) {
    case StormStart::FirstBoard:
      return "";
    case StormStart::SolvedThreeByTwenty:
      return "Esc Enter g Enter 3 Enter s Enter Wait:1000 x x";
    case StormStart::Vartel:
      return "Esc Enter v Enter";
    case StormStart::ExpertGame:
      return "Esc Enter g Enter e Enter";
    case StormStart::CrossBoards:
      return "Esc Enter g Enter";
    case StormStart::OwnPuzzle:
      return "";
  }
  return "";
}

// The board of the OwnPuzzle start, as `lumora --board` would play it.
BoardPicture OwnPuzzle() {
  return PictureOf(
      "name: Storm puzzle\n"
      "pieces: F I L N P T U V\n"
      ".......\n"
      ".LLLL..\n"
      ".L.....\n"
      "...##..\n"
      ".......\n"
      ".......\n");
}

}  // namespace

const char* StormStartName(StormStart start) {
  switch (start) {
    case StormStart::FirstBoard:
      return "first board";
    case StormStart::SolvedThreeByTwenty:
      return "solved 3x20";
    case StormStart::Vartel:
      return "vartel";
    case StormStart::ExpertGame:
      return "Expert game";
    case StormStart::CrossBoards:
      return "cross boards";
    case StormStart::OwnPuzzle:
      return "own puzzle";
  }
  return "?";
}

std::string RandomStormKey(std::mt19937_64& random) {
  static constexpr std::string_view PieceLetters = "EFILNPTVWXYZUSRBMAefilnptvwxyzusrbma";
  static constexpr std::string_view Letters =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  static constexpr std::string_view Digits = "0123456789";
  static constexpr std::string_view Marks = " +-.,;:!?*#()[]{}<>=_'\"@$%&|~^`";
  static constexpr std::string_view Moves = "HPKM";
  static constexpr std::string_view EditingKeys = "IQGORS";
  const int roll = std::uniform_int_distribution<int>(0, 999)(random);
  if (roll < 250) return Pick(random, PieceLetters);
  if (roll < 330) return Pick(random, Letters);
  if (roll < 480) return ExtendedKey(static_cast<unsigned char>(Pick(random, Moves)[0]));
  if (roll < 560) return ExtendedKey(static_cast<unsigned char>(Pick(random, EditingKeys)[0]));
  if (roll < 640) return std::string(KeyEnter);
  if (roll < 690) return std::string(KeyEsc);
  if (roll < 750) return Pick(random, Digits);
  if (roll < 800) return Pick(random, Marks);
  if (roll < 830) {
    // Alt+letter: the letter's scan code.
    static constexpr std::array<unsigned char, 26> Scan = {30, 48, 46, 32, 18, 33, 34, 35, 23,
                                                           36, 37, 38, 50, 49, 24, 25, 16, 19,
                                                           31, 20, 22, 47, 17, 45, 21, 44};
    return ExtendedKey(Scan[std::uniform_int_distribution<size_t>(0, 25)(random)]);
  }
  if (roll < 850) {
    // Function keys, Shift+Tab, and any other scan code.
    static constexpr std::array<unsigned char, 14> Others = {59, 60, 61, 62,  63,  64, 65,
                                                             66, 67, 68, 133, 134, 15, 0};
    const unsigned char scan = Others[std::uniform_int_distribution<size_t>(0, 13)(random)];
    if (scan != 0) return ExtendedKey(scan);
    return ExtendedKey(
        static_cast<unsigned char>(std::uniform_int_distribution<int>(0, 255)(random)));
  }
  if (roll < 870) return std::string(KeyBackspace);
  if (roll < 880) return std::string(KeyCtrlEnter);
  if (roll < 890) return "\t";
  if (roll < 900) return std::string(KeyCtrlC);  // the caller adds the "n"
  if (roll < 930) {
    // Other control characters (never Ctrl+C, which needs its answer).
    const int c = std::uniform_int_distribution<int>(1, 31)(random);
    return std::string(1, static_cast<char>(c == 3 ? 4 : c));
  }
  if (roll < 960) return "\x7f";
  if (roll < 980) {
    // A click anywhere on the screen, or a wheel step.
    static constexpr std::array<MouseAction, 3> Actions = {MouseAction::Click, MouseAction::Click,
                                                           MouseAction::WheelUp};
    const MouseAction action =
        roll < 975 ? Actions[static_cast<size_t>(roll % 3)] : MouseAction::WheelDown;
    return MouseKey({action, std::uniform_int_distribution<int>(1, Screen::Rows)(random),
                     std::uniform_int_distribution<int>(1, Screen::Cols)(random)});
  }
  // A character above ASCII (code page 437).
  return std::string(1, static_cast<char>(std::uniform_int_distribution<int>(128, 255)(random)));
}

StormReport RunKeyStorm(uint64_t seed, StormStart start, int keyCount) {
  StormReport report;
  ScratchFolder folder;
  Screen screen;
  StormConsole con(screen, seed);
  ScriptedConsole& script = con.Script();
  script.SetPollCost(0.0001);
  script.SetIdleLimit(5);
  con.SetClockDrain(start == StormStart::ExpertGame ? 30 : 5);

  script.Script(StartingKeys(start));
  std::mt19937_64 keys(seed * 0x9E3779B97F4A7C15ULL + 1);
  for (int i = 0; i < keyCount; ++i) {
    std::string key = RandomStormKey(keys);
    // Most keys come at once; some after a pause, so that clocks and
    // refreshes move on.
    double delay = 0;
    if (std::uniform_int_distribution<int>(0, 9)(keys) == 0) {
      delay = std::uniform_real_distribution<double>(0.05, 1.5)(keys);
    }
    // Now and then a key comes many times over: turning a piece through
    // all its orientations, walking the history with Home, growing a list
    // with its line commands.
    int times = 1;
    if (std::uniform_int_distribution<int>(0, 19)(keys) == 0) {
      times = std::uniform_int_distribution<int>(5, 40)(keys);
    }
    const bool ctrlC = key == KeyCtrlC;
    for (int t = 0; t < times; ++t) {
      script.AddKey(key, t == 0 ? delay : 0);
      if (ctrlC) script.AddKey("n");
    }
  }

  const EditorHooks hooks = GameHooks(StormExpert());
  while (script.PendingKeys() > 0) {
    auto g = std::make_unique<Program>(con);
    if (start == StormStart::CrossBoards || start == StormStart::ExpertGame)
      g->progress.Points = 25000;
    ++report.runs;
    try {
      if (start == StormStart::OwnPuzzle) {
        StartUp(*g, OwnPuzzle());
      } else {
        StartUp(*g);
      }
      con.Watch(g.get());
      for (;;) MainLoopPass(*g, hooks);
    } catch (const ScriptEnded&) {
    } catch (const ProgramExit&) {
    } catch (const StormFault& fault) {
      report.fault = fault.what;
    } catch (const std::exception& e) {
      report.fault = std::string("exception: ") + e.what();
    }
    con.Watch(nullptr);
    if (!report.fault.empty()) break;
  }
  report.keys = con.KeysHandedOut();
  report.coverage = con.Coverage();
  return report;
}

}  // namespace lumora::testing
