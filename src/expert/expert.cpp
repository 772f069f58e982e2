#include "expert/expert.h"

#include <array>
#include <chrono>
#include <cmath>
#include <string>

#include "console/ascii_case.h"
#include "console/colours.h"
#include "console/rounding.h"
#include "console/screen.h"
#include "editor/editor.h"
#include "expert/honor.h"
#include "model/games.h"
#include "model/render.h"
#include "ui/box.h"
#include "ui/cheer_box.h"
#include "ui/exit_question.h"
#include "ui/prompt_dialog.h"

namespace lumora {

namespace {

constexpr int16_t GameTime = 2000;

void PlayBoard(Program& g, const ExpertHooks& hooks) {
  if (hooks.playBoard)
    hooks.playBoard(g, g.places.PlayRow, RoundHalfEven(40 - g.board.BoardWidth / 2.0));
}

void StartBoard(Program& g, Game game, bool clearFirst) {
  if (clearFirst) g.scr.Clear();
  SetupGame(g, game);
  if (!clearFirst) g.scr.Clear();
  DrawPieceTray(g.scr, g.board);
  DrawClockPanel(g.scr, g.expert, g.places);
  g.board.NextLevel = 1;
}

// After a board: false when the game is over. A board completed after the
// time ran out, before the clock panel noticed, counts as time up: it is not
// paid and the game ends there.
bool GameGoesOn(Program& g) {
  if (g.expert.ExpertState == Expert::Running && g.expert.TimeLeft.load() < 1) {
    g.expert.ExpertState = Expert::TimeUp;
    ExpertEndDialog(g);
  }
  if (g.expert.ExpertState == Expert::NoGame) return false;
  if (g.expert.ExpertState == Expert::TimeUp) {
    g.expert.ExpertState = Expert::NoGame;
    return false;
  }
  return true;
}

// The next board: the random hole with 2/18, the 4-wide cross with 8/18,
// the 3-wide and 5-wide crosses with 4/18 each.
Game DrawNextBoard(Program& g) {
  static constexpr Game Boards[10] = {
      Game::CrossThreeWide, Game::CrossFourWide,  Game::CrossFiveWide, Game::CrossFiveWide,
      Game::CrossFourWide,  Game::CrossThreeWide, Game::CrossFourWide, Game::RandomHole,
      Game::CrossFourWide,  Game::CrossThreeWide};
  return Boards[RoundHalfEven(g.con.Random() * 9)];
}

}  // namespace

ExpertHooks OwnExpertHooks(EditorHooks boardHooks) {
  boardHooks.showClock = ShowClock;
  boardHooks.leaveExpert = ExpertEndDialog;
  boardHooks.cheer = CheerBox;
  return {
      .startClock =
          [](Program& g) {
            g.expert.ClockThread =
                std::thread(ExpertClock, std::ref(g.expert.TimeLeft), std::ref(g.expert.ClockSync));
          },
      .playBoard = [boardHooks](Program& g, int row,
                                int col) { EditBoard(g, row, col, boardHooks); },
  };
}

void ExpertClock(std::atomic<int16_t>& timeLeft, ClockSignal& signal) {
  std::unique_lock<std::mutex> lock(signal.Mutex);
  while (timeLeft.load() >= 0) {
    if (signal.Wake.wait_for(lock, std::chrono::seconds(1), [&] { return signal.Stop; })) return;
    timeLeft.fetch_sub(1);
  }
}

void PlayExpertGame(Program& g, const ExpertHooks& hooks) {
  // Never two clocks: an earlier game's clock may still be winding down.
  g.expert.StopClock();
  g.expert.ExpertState = Expert::Running;
  g.expert.TimeLeft.store(GameTime);
  if (hooks.startClock) hooks.startClock(g);

  StartBoard(g, Game::CornerlessEightByEight, false);
  PlayBoard(g, hooks);
  if (!GameGoesOn(g)) return;

  // The seconds left on the first board are its points; the seconds it used
  // go to the bank, and the bonus mark starts there. The clock may tick in
  // between, so they are read once.
  const int firstLeft = g.expert.TimeLeft.load();
  g.progress.Points += firstLeft;
  int timeBank = GameTime - firstLeft;
  g.con.Beep();
  Game next = RoundHalfEven(g.con.Random() * 9) <= 4 ? Game::RandomHole : Game::CrossFiveWide;
  int bonusMark = firstLeft;

  for (;;) {
    StartBoard(g, next, true);
    PlayBoard(g, hooks);
    if (!GameGoesOn(g)) return;
    g.con.Beep();
    g.progress.Points += g.expert.TimeLeft.load() * 10.0f;

    // Part of the first board's time comes back, at most 400 seconds a
    // board, paid twice over in steps of 2.
    const int slice = timeBank < 400 ? timeBank : 400;
    timeBank -= slice;
    if (slice > 1) CheerBox(g.con);
    for (int i = 1; i <= slice; ++i) {
      g.expert.TimeLeft.fetch_add(2);
      ShowClock(g);
      if (std::fmod(static_cast<double>(i), slice / 8.0) == 0) g.con.Sleep(60);
    }

    const int left = g.expert.TimeLeft.load();
    if (g.board.GameId >= Game::CrossThreeWide && left < bonusMark - 50) {
      bonusMark = left + 150;
      g.expert.TimeLeft.fetch_add(500);
      CheerBox(g.con);
    }
    while (next == g.board.GameId) next = DrawNextBoard(g);
  }
}

void DrawClockPanel(Screen& scr, ExpertData& expert, const BoardPlaces& places) {
  expert.ClockRow = static_cast<int16_t>(places.PlayRow + 1);
  expert.ClockCol = 10;
  scr.Color(Colour::Cyan, Colour::Black);
  DrawBox(scr, 10, 19, expert.ClockRow, expert.ClockRow + 4);
  scr.Locate(expert.ClockRow, 10);
  scr.Color(Colour::Cyan, Colour::Black);
  scr.PrintLine("Time left");
  scr.Locate(expert.ClockRow + 3, 10);
  scr.Color(Colour::Cyan, Colour::Black);
  scr.PrintLine("   Points");
}

void ShowClock(Program& g) {
  const double now = g.con.Clock();
  if (std::fabs(now - g.expert.LastClockTime) < 1) return;
  g.expert.LastClockTime = now;
  const int col = g.scr.CursorCol();
  const int row = g.scr.CursorRow();
  // The time shown is the time that decides whether it is up.
  const int left = g.expert.TimeLeft.load();
  g.scr.SetCursor(0);
  g.scr.Color(Colour::LightCyan);
  g.scr.Locate(g.expert.ClockRow + 1, g.expert.ClockCol + 3);
  g.scr.Print(FormatMask(left, "######"));
  g.scr.Color(Colour::White);
  g.scr.Locate(g.expert.ClockRow + 4, g.expert.ClockCol - 1);
  g.scr.Print(FormatMask(g.progress.Points, "##########"));
  g.scr.SetCursor(-1);
  g.scr.Locate(row, col);
  if (left < 1) {
    g.expert.ExpertState = Expert::TimeUp;
    ExpertEndDialog(g);
  }
}

bool ExpertEndDialog(Program& g) {
  if (g.expert.ExpertState == Expert::Running) {
    g.con.Beep();
    const std::array<std::string, 1> question = {"Exit expert mode? <Yes/No> ?"};
    if (!AskYesNo(g.con, YesNoQuestionBox, question)) {
      return true;
    }
    g.expert.ExpertState = Expert::NoGame;
    g.expert.TimeLeft.store(0);
    TableOfHonor(g, HonorMode::AfterGame);
  } else if (g.expert.ExpertState == Expert::TimeUp) {
    g.con.Beep();
    g.con.FlushKeys();
    g.con.WaitKey();
    ShowMessage(g.con,
                {.row = 8,
                 .col = 38,
                 .width = 12,
                 .height = 1,
                 .headerCount = 1,
                 .firstLine = 1,
                 .lastLine = 1,
                 .inputMode = DialogInput::OneKey,
                 .frameColour = Colour::Cyan,
                 .headerColour = Colour::Brown,
                 .bodyColour = Colour::Brown},
                "Game ower");
    g.con.Sleep(1000);
    TableOfHonor(g, HonorMode::AfterGame);
  } else {
    TableOfHonor(g, HonorMode::AfterGame);
  }
  return false;
}

}  // namespace lumora
