#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/games.h"
#include "model/render.h"
#include "search/running_search.h"
#include "search/search.h"
#include "search/search_constants.h"
#include "ui/exit_question.h"
#include "ui/prompt_dialog.h"

namespace lumora {

namespace {

constexpr float SecondsPerDay = 86400.0f;

// The paced slow mode shows about 20 steps a second.
constexpr double StepSeconds = 0.05;

// The pace marker stands on the "Searching ..." line, after that text.
constexpr std::string_view PaceMarker = "step by step";
constexpr int PaceMarkerOffset = 14;

// The elapsed-time text: the number as printed by itself (sign position,
// digits, one space) and two more spaces. Formatted once per second value
// into the program's ElapsedChars.
void FormatElapsed(SearchCounters& search, long long seconds) {
  char digits[24];
  int n = 0;
  unsigned long long v = seconds < 0 ? 0ULL - static_cast<unsigned long long>(seconds)
                                     : static_cast<unsigned long long>(seconds);
  do {
    digits[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  int length = 0;
  search.ElapsedChars[length++] = seconds < 0 ? '-' : ' ';
  while (n > 0) search.ElapsedChars[length++] = digits[--n];
  for (int i = 0; i < 3; ++i) search.ElapsedChars[length++] = ' ';
  search.ElapsedLength = static_cast<int16_t>(length);
  search.ElapsedSeconds = seconds;
  search.ElapsedFormatted = true;
}

}  // namespace

// The text is usually on the screen already in the current colours (the
// same second as at the last call): then only the cursor moves, as printing
// would have moved it.
void PrintElapsed(Screen& screen, SearchCounters& search, const BoardPlaces& places,
                  long long seconds) {
  if (screen.Owes()) {
    // The search's drawing is owed: the text goes with it.
    search.ElapsedOwed = SearchCounters::ElapsedDebt::AfterDrawing;
    search.ElapsedOwedSeconds = seconds;
    return;
  }
  const Screen& shown = screen;
  const bool sameText = search.ElapsedFormatted && search.ElapsedSeconds == seconds;
  if (!sameText) FormatElapsed(search, seconds);
  const int length = search.ElapsedLength;
  const int row = places.SearchRow - places.LabelGap;
  const int col = places.SearchCol - 1;
  const int end = col + length;
  // Where and in which colours the text goes, as one number.
  const int place = ((row * 128 + col) * 16 + screen.Fore()) * 16 + screen.Back();
  if (row >= 1 && row <= Screen::Rows && col >= 1 && end <= Screen::Cols) {
    // Unless the text, its place or its colours changed or something was
    // written to the screen since it was last seen there, it still is.
    bool same = sameText && search.ElapsedShownPlace == place &&
                search.ElapsedShownVersion == screen.CellVersion();
    if (!same) {
      const auto fore = static_cast<uint8_t>(screen.Fore());
      const auto back = static_cast<uint8_t>(screen.Back());
      const Screen::Cell* cells = &shown.At(row, col);
      same = true;
      for (int i = 0; i < length; ++i) {
        same = same &&
               cells[i] == Screen::Cell{static_cast<uint8_t>(search.ElapsedChars[i]), fore, back};
      }
    }
    if (same) {
      search.ElapsedShownVersion = screen.CellVersion();
      search.ElapsedShownPlace = place;
      if (screen.CursorRow() != row || screen.CursorCol() != end) screen.Locate(row, end);
      return;
    }
  }
  screen.Locate(row, col);
  screen.Print(std::string_view(search.ElapsedChars.data(), static_cast<size_t>(length)));
  search.ElapsedShownVersion = screen.CellVersion();
  search.ElapsedShownPlace = place;
}

namespace {

// Brings BoardGrid up to date when a search is running.
void WriteSearchBoard(Program& g) {
  if (g.search.RunningSearch != nullptr) g.search.RunningSearch->WriteBoard();
}

void RefuseFastMode(Console& con) {
  const std::array<std::string, 5> lines = {"You are not qualified to use a fast search",
                                            "You must first solve the game by  yourself", " ",
                                            "Press ESC to exit. ", " "};
  PromptDialog(con,
               {.row = 16,
                .col = 28,
                .width = 44,
                .height = 4,
                .headerCount = 1,
                .firstLine = 1,
                .lastLine = 4,
                .inputMode = DialogInput::OneKey,
                .frameColour = Colour::Cyan,
                .headerColour = Colour::LightCyan,
                .bodyColour = Colour::LightCyan},
               lines);
}

// In the slow mode chosen with "-", every step of the search (a placement)
// is shown and stays on the screen for StepSeconds before the search goes
// on. A call with no placement since the last pause, and the wind-down after
// Esc, go on at once.
void KeepPace(Program& g) {
  int64_t placements = 0;
  for (const int32_t n : g.search.PlacementsAtLevel) placements += n;
  if (placements == g.search.PacedPlacements) return;
  g.search.PacedPlacements = placements;
  const double now = g.con.Clock();
  const double wait = g.search.PaceDue - now;
  int ms = 0;
  // (A wait a little above one step comes from a clock that reads a few
  // milliseconds late.)
  if (wait > 0 && wait <= 2 * StepSeconds) {
    ms = static_cast<int>(std::ceil(wait * 1000));
    g.search.PaceDue += StepSeconds;
  } else {
    // A step that took longer than the pace, or a clock that passed
    // midnight: the pace starts over from now.
    g.search.PaceDue = now + StepSeconds;
  }
  // The console shows the latest frame before it holds, so the step is
  // drawn even when no wait is left.
  g.con.Hold(ms);
}

void HandleKey(Program& g, const std::string& key) {
  if (key == KeyCtrlC) {
    if (ExitQuestion(g.con)) EndGame(g.con, g.expert);
  } else if (key == KeyEsc) {
    g.search.SearchEndTime = ClockNow(g.con);
    g.search.Interrupted = true;
    g.con.Beep();
  } else if (key == KeySlowDown) {
    g.search.ShowLevel = ShowSlow;
    g.search.WatchedPace = true;
    ShowPaceMarker(g.scr, g.board, g.places, true);
  } else if (key == KeySpeedUp) {
    g.search.ShowLevel = ShowFast;
    // Refused or not, the player asked for speed: the pace goes.
    g.search.WatchedPace = false;
    ShowPaceMarker(g.scr, g.board, g.places, false);
    // The fast vartel search is earned by solving the board by hand or
    // by starting from seven pieces or more.
    if (g.progress.HandSolved < 2 && g.search.SearchStartLevel < 8 && IsVartelSet(g.board)) {
      g.search.ShowLevel = ShowSlow;
      RefuseFastMode(g.con);
    }
  }
}

}  // namespace

int SearchingLineRow(const PuzzleBoard& m, const BoardPlaces& places) {
  return places.SearchRow + m.BoardHeight + places.LabelGap + 1;
}

void ShowPaceMarker(Screen& scr, const PuzzleBoard& m, const BoardPlaces& places, bool shown) {
  const int row = scr.CursorRow();
  const int col = scr.CursorCol();
  const int fore = scr.Fore();
  const int back = scr.Back();
  scr.Color(Colour::Cyan);
  scr.Locate(SearchingLineRow(m, places), places.SearchCol + PaceMarkerOffset);
  scr.Print(shown ? std::string(PaceMarker) : std::string(PaceMarker.size(), ' '));
  scr.Color(fore, back);
  scr.Locate(row, col);
}

float ClockSpan(float from, float to) {
  const float span = to - from;
  return span < 0 ? span + SecondsPerDay : span;
}

float ClockNow(Console& con) { return static_cast<float>(con.Clock()); }

void SearchControls(Program& g) {
  if (g.search.Quiet != nullptr) {
    // A quiet search only looks for a key, which stops it.
    std::string key = g.con.ReadKey();
    if (!key.empty()) {
      g.search.Quiet->key = std::move(key);
      g.search.Interrupted = true;
    }
    return;
  }
  if (g.search.WatchedPace && g.search.ShowLevel == ShowSlow && !g.search.Interrupted) {
    KeepPace(g);
  }
  const float now = ClockNow(g.con);
  const float sinceRefresh = ClockSpan(g.search.LastRefreshTime, now);
  const std::string key = g.con.ReadKey();
  float later = now;  // the clock after the key; a key read alone takes no time
  if (!key.empty()) {
    WriteSearchBoard(g);
    HandleKey(g, key);
    // The time spent on the key (a dialog, the exit question) is no
    // search time.
    later = ClockNow(g.con);
    g.search.SearchStartTime += ClockSpan(now, later);
    if (g.search.SearchStartTime >= SecondsPerDay) g.search.SearchStartTime -= SecondsPerDay;
    later = ClockNow(g.con);
  }
  if (sinceRefresh >= ElapsedShownAfter) {
    const float elapsed = ClockSpan(g.search.SearchStartTime, later);
    // (Never negative: whole seconds by truncation.)
    PrintElapsed(g.scr, g.search, g.places, static_cast<long long>(elapsed));
  }
  if (sinceRefresh > RedrawSeconds) {
    g.search.LastRefreshTime = now;
    WriteSearchBoard(g);
    DrawBoard(g.scr, g.board, g.drawn, g.places.SearchRow, g.places.SearchCol);
  }
}

}  // namespace lumora
