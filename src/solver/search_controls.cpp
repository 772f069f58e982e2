#include <cmath>
#include <string>

#include "model/render.h"
#include "solver/search.h"
#include "ui/exit_question.h"
#include "ui/prompt_dialog.h"

namespace lumora {

namespace {

constexpr float SecondsPerDay = 86400.0f;

// The search board is redrawn at least this often, and the elapsed time is
// printed from this long after a redraw on.
constexpr float RedrawSeconds = 5.0f;
constexpr float ElapsedShownAfter = 1.0f;

// The elapsed-time text: the number as printed by itself (sign position,
// digits, one space) and two more spaces.
struct ElapsedText {
  char bytes[32];
  int length = 0;
};

ElapsedText FormatElapsed(long long seconds) {
  ElapsedText text;
  char digits[24];
  int n = 0;
  unsigned long long v =
      seconds < 0 ? 0ULL - static_cast<unsigned long long>(seconds) : static_cast<unsigned long long>(seconds);
  do {
    digits[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  text.bytes[text.length++] = seconds < 0 ? '-' : ' ';
  while (n > 0) text.bytes[text.length++] = digits[--n];
  for (int i = 0; i < 3; ++i) text.bytes[text.length++] = ' ';
  return text;
}

// Prints the elapsed time above the search board. The text is usually on
// the screen already in the current colours (the same second as at the last
// call): then only the cursor moves, as printing would have moved it.
void PrintElapsed(Program& g, long long seconds) {
  Screen& screen = g.scr;
  const ElapsedText text = FormatElapsed(seconds);
  const int row = g.SearchRow - g.LabelGap;
  const int col = g.SearchCol - 1;
  const int end = col + text.length;
  if (row >= 1 && row <= Screen::Rows && col >= 1 && end <= Screen::Cols) {
    bool same = true;
    for (int i = 0; i < text.length && same; ++i) {
      const Screen::Cell& cell = screen.At(row, col + i);
      same = cell.ch == static_cast<uint8_t>(text.bytes[i]) && cell.fore == screen.Fore() &&
             cell.back == screen.Back();
    }
    if (same) {
      if (screen.CursorRow() != row || screen.CursorCol() != end) screen.Locate(row, end);
      return;
    }
  }
  screen.Locate(row, col);
  screen.Print(std::string_view(text.bytes, static_cast<size_t>(text.length)));
}

void RefuseFastMode(Program& g) {
  g.TextLines[0] = "You are not qualified to use a fast search";
  g.TextLines[1] = "You must first solve the game by  yourself";
  g.TextLines[2] = " ";
  g.TextLines[3] = "Press ESC to exit. ";
  g.TextLines[4] = " ";
  PromptDialog(g, 16, 28, 44, 4, 1, 1, 4, 1, 3, 11, 11);
}

void HandleKey(Program& g, const std::string& key) {
  if (key.size() != 1) return;  // extended keys mean nothing here
  switch (key[0]) {
    case 3:
      ExitQuestion(g);
      break;
    case 27:
      g.SearchEndTime = ClockNow(g);
      g.CommandCode = 100;
      g.con.Beep();
      break;
    case '-':
      g.ShowLevel = 10;
      break;
    case '+':
      g.ShowLevel = 0;
      // The fast vartel search is earned by solving the board by hand or
      // by starting from seven pieces or more.
      if (g.HandSolved < 2 && g.SearchStartLevel < 8 && g.ShapeSteps > 5) {
        g.ShowLevel = 10;
        RefuseFastMode(g);
      }
      break;
    default:
      break;
  }
}

}  // namespace

float ClockSpan(float from, float to) {
  const float span = to - from;
  return span < 0 ? span + SecondsPerDay : span;
}

float ClockNow(Program& g) { return static_cast<float>(g.con.Clock()); }

void SearchControls(Program& g) {
  const float now = ClockNow(g);
  const float sinceRefresh = ClockSpan(g.LastRefreshTime, now);
  const std::string key = g.con.ReadKey();
  if (!key.empty()) {
    HandleKey(g, key);
    // The time spent on the key (a dialog, the exit question) is no
    // search time.
    g.SearchStartTime += ClockSpan(now, ClockNow(g));
    if (g.SearchStartTime >= SecondsPerDay) g.SearchStartTime -= SecondsPerDay;
  }
  if (sinceRefresh >= ElapsedShownAfter) {
    const float elapsed = ClockSpan(g.SearchStartTime, ClockNow(g));
    PrintElapsed(g, static_cast<long long>(std::floor(elapsed)));
  }
  if (sinceRefresh > RedrawSeconds) {
    g.LastRefreshTime = now;
    DrawBoard(g, g.SearchRow, g.SearchCol);
  }
}

}  // namespace lumora
