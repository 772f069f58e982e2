// Puzzles in the game on the scripted console: the clock of the puzzle on
// the board (the console's virtual steady clock), the solve recorded and
// written when the last piece is laid, the solved box with the next puzzle a
// key away, and making a puzzle that Esc stops.
#include "app/puzzle_play.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/main_loop.h"
#include "app/puzzle_commands.h"
#include "app/solved_box.h"
#include "menu/menu_flow.h"
#include "model/games.h"
#include "puzzles/progress_file.h"
#include "support/expert_without_clock.h"
#include "support/forwarding_console.h"
#include "support/scratch_folder.h"
#include "support/test_paths.h"
#include "support/test_program.h"
#include "ui/help_viewer.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using testing::ScratchFolder;
using testing::TestProgram;

constexpr CalendarDate Day{2026, 12, 17};

void WriteFile(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

TEST(SolvedBox, SaysTheTimeTheBestTheLineToShareAndWhatComesNext) {
  TestProgram t;
  t.StartAs(2);
  t.con.Script("Wait:1 N");
  const std::string key = SolvedBox(
      t.con,
      {.title = "The puzzle of the day 2026-12-17",
       .seconds = 83,
       .hints = 1,
       .before = SolvedRecord{75, 0},
       .recorded = SolveRecorded::NotBetter,
       .shareLine = ShareLine(Day, PuzzleLevel::Hard, 83, 1),
       .faultLine = "cannot write /x/progress: No space left on device; the file is as it was",
       .nextOffer = "N: a new hard puzzle"});
  EXPECT_EQ(key, NextPuzzleKey);
  EXPECT_TRUE(t.con.Showed("Solved! The puzzle of the day 2026-12-17"));
  EXPECT_TRUE(t.con.Showed("Time 1:23 with 1 hint"));
  EXPECT_TRUE(t.con.Showed("To share:"));
  EXPECT_TRUE(t.con.Showed("Lumora puzzle of the day 2026-12-17 hard solved in 1:23, 1 hint"));
  EXPECT_TRUE(t.con.Showed("Best 1:15 with no hints"));
  EXPECT_TRUE(t.con.Showed("Cannot write /x/progress: No space left on device"));
  EXPECT_EQ(t.con.Beeps().size(), 1u);
}

TEST(ShareLine, SaysTheDayLevelTimeAndHintsOnly) {
  EXPECT_EQ(ShareLine(Day, PuzzleLevel::Easy, 42, 0),
            "Lumora puzzle of the day 2026-12-17 easy solved in 0:42, 0 hints");
  EXPECT_EQ(ShareLine(Day, PuzzleLevel::Expert, 3723, 2),
            "Lumora puzzle of the day 2026-12-17 expert solved in 1:02:03, 2 hints");
}

// The main loop's passes over a library of two small puzzles, one piece
// to lay on each, and a board, with a progress file beside it.
struct PuzzleGame : MenuFlow {
  ScratchFolder scratch{"lumora-puzzles"};
  PuzzlePlay play;
  fs::path progressFile = scratch.path() / "data" / "progress";

  PuzzleGame() {
    fs::create_directory(scratch.path() / "boards");
    WriteFile(scratch.path() / "boards" / "ell-9.txt",
              "name: L left\npieces: I L\nIIIII\n....\n.\n");
    WriteFile(scratch.path() / "boards" / "ell-10.txt",
              "name: L again\npieces: I L\nIIIII\n....\n   .\n");
    WriteFile(scratch.path() / "boards" / "bar.txt", "name: A bar\npieces: I\n.....\n");
    const BoardLibraryPlace place{.folder = scratch.path() / "boards"};
    play = OpenPuzzlePlay(place, progressFile, [] { return Day; });
    hooks = GameHooks(expert, place, &play);
    Start(2);
    // A pass ends soon after its keys ran out, the clock barely moved on.
    t.con.SetIdleLimit(0.5);
  }
  const LibraryBoard& Entry(const std::string& name) {
    for (const LibraryBoard& entry : play.library) {
      if (entry.name == name) return entry;
    }
    throw std::runtime_error("no " + name);
  }
};

TEST_F(PuzzleGame, TheClockRunsOnTheProgramsClockAndTheSolveIsKept) {
  ASSERT_EQ(SetupGame(g, Entry("ell-9").board), std::nullopt);
  EXPECT_FALSE(Pass("Wait:65 Right"));
  EXPECT_EQ(t.con.RowUtf8(1).substr(70), "Time 1:05 ");
  // The L laid: the box says it is solved; Esc goes back to the board.
  EXPECT_FALSE(Pass("Left Wait:7 L Esc"));
  EXPECT_TRUE(t.con.Showed("Solved! ell-9: L left"));
  EXPECT_TRUE(t.con.Showed("Time 1:12 with no hints"));
  EXPECT_TRUE(t.con.Showed("Solved for the first time"));
  EXPECT_TRUE(t.con.Showed("N: ell-10 next   Any other key: back to the board"));
  const LoadedProgress kept = LoadProgress(progressFile);
  EXPECT_EQ(kept.status.fault, ProgressFault::None);
  EXPECT_EQ(BestSolve(kept.progress, {ProgressKind::Puzzle, "ell-9"}), (SolvedRecord{72, 0}));
  // The clock stopped at the solve.
  EXPECT_FALSE(Pass("Wait:30 Right"));
  EXPECT_EQ(t.con.RowUtf8(1).substr(70), "Time 1:12 ");
}

// The system time set back or on (daylight saving time ending, a clock set
// right) leaves the puzzle's clock alone: it counts the time played.
TEST_F(PuzzleGame, SettingTheTimeOfDayLeavesThePuzzlesClockAlone) {
  constexpr double JustBeforeMidnight = 24 * 3600 - 2;
  ASSERT_EQ(SetupGame(g, Entry("ell-9").board), std::nullopt);
  EXPECT_FALSE(Pass("Wait:20 Right"));
  t.con.SetClock(t.con.Clock() - 3600);
  EXPECT_FALSE(Pass("Wait:5 Left"));
  EXPECT_EQ(t.con.RowUtf8(1).substr(70), "Time 0:25 ");
  t.con.SetClock(JustBeforeMidnight);
  EXPECT_FALSE(Pass("Wait:7 L Esc"));
  EXPECT_TRUE(t.con.Showed("Time 0:32 with no hints"));
  EXPECT_EQ(BestSolve(play.progress.kept, {ProgressKind::Puzzle, "ell-9"}), (SolvedRecord{32, 0}));
}

TEST_F(PuzzleGame, HintsAreCountedAndTheNextPuzzleIsOneKeyAway) {
  ASSERT_EQ(SetupGame(g, Entry("ell-9").board), std::nullopt);
  // The hint, then the L and "n": the next puzzle of the library is set up.
  EXPECT_TRUE(Pass("? L n"));
  EXPECT_TRUE(t.con.Showed("Time 0:00 with 1 hint"));
  ASSERT_TRUE(g.board.Picture);
  EXPECT_EQ(g.board.Picture->picture.name, "L again");
  EXPECT_EQ(BestSolve(play.progress.kept, {ProgressKind::Puzzle, "ell-9"}), (SolvedRecord{0, 1}));
  // Undo goes back to the puzzle just solved, as from a game the menu set up.
  EXPECT_FALSE(Pass("Bksp"));
  EXPECT_EQ(g.board.Picture->picture.name, "L left");
  EXPECT_FALSE(Pass("CtrlY"));
  EXPECT_EQ(g.board.Picture->picture.name, "L again");
  // The library's last puzzle offers no next one.
  t.con.ForgetRowsSeen();
  EXPECT_FALSE(Pass("L"));
  EXPECT_TRUE(t.con.Showed("Solved! ell-10: L again"));
  EXPECT_FALSE(t.con.Showed("N: "));
}

TEST_F(PuzzleGame, AProgressFileThatCannotBeWrittenIsOneLineAndTheGameGoesOn) {
  fs::create_directories(progressFile);  // a folder where the file should be
  play = OpenPuzzlePlay({.folder = scratch.path() / "boards"}, progressFile, [] { return Day; });
  ASSERT_EQ(SetupGame(g, Entry("bar").board), std::nullopt);
  EXPECT_FALSE(Pass("I Esc Right"));
  EXPECT_TRUE(t.con.Showed("progress is neither read from it nor written to it"));
  EXPECT_TRUE(IsSolved(play.progress.kept, {ProgressKind::Board, "bar"}));
}

TEST_F(PuzzleGame, TheElevenGamesHaveNoClock) {
  EXPECT_FALSE(Pass("Wait:5 Right"));
  EXPECT_EQ(t.con.RowUtf8(1), std::string(80, ' '));
}

// A console whose clock moves on a little at every reading, as a real one
// does while the generator works.
class BusyConsole : public testing::ForwardingConsole {
 public:
  explicit BusyConsole(ScriptedConsole& inner) : ForwardingConsole(inner.screen()), inner_(inner) {}
  double Clock() override {
    inner_.Advance(0.01);
    return inner_.Clock();
  }
  // Row 12 as it stood at each look at the keyboard.
  std::string ReadKey() override {
    rowsAtReads.push_back(inner_.RowUtf8(12));
    return ForwardingConsole::ReadKey();
  }
  std::vector<std::string> rowsAtReads;

 private:
  ScriptedConsole& Inner() override { return inner_; }
  ScriptedConsole& inner_;
};

// A program on the busy console, on the 6x10 board, with the checkout's
// library and no progress file.
struct MakingAPuzzle : ::testing::Test {
  TestProgram t;
  BusyConsole busy{t.con};
  Program g{busy};
  PuzzlePlay play =
      OpenPuzzlePlay(LocateBoardLibrary(testing::LumoraBinary), std::nullopt, [] { return Day; });
  MakingAPuzzle() {
    t.StartAs(2);
    SetupGame(g, Game::SixByTen);
  }
};

TEST_F(MakingAPuzzle, EscStopsItAndTheBoardStays) {
  const Screen::Page before = t.screen.Visible();
  t.con.Script("Esc");
  EXPECT_FALSE(PlayNewPuzzle(g, play, "8x8-centre", PuzzleLevel::Expert));
  ASSERT_FALSE(busy.rowsAtReads.empty());
  EXPECT_NE(busy.rowsAtReads.front().find("Making an expert puzzle ... Esc stops it"),
            std::string::npos)
      << busy.rowsAtReads.front();
  EXPECT_EQ(g.board.GameId, Game::SixByTen);
  EXPECT_TRUE(t.screen.Visible() == before);
}

TEST_F(MakingAPuzzle, WithoutEscItIsThePuzzleOfItsSeed) {
  ASSERT_TRUE(PlayDailyPuzzle(g, play, Day));
  ASSERT_TRUE(play.current);
  EXPECT_EQ(play.current->identity.code, "1:6x10:L210W202Z127r");
  EXPECT_EQ(g.board.Picture->picture.name, "Puzzle of the day 2026-12-17");
}

}  // namespace
}  // namespace lumora
