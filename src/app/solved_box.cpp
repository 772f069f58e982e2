/*
 * Shows the box that reports a solved puzzle. Lines turns a SolvedReport into coloured text lines:
 * the title, the time, how it compares with the best, the share line, the wrapped fault, and the
 * keys. SolvedBox cuts each line to MostTextWidth and centres the box on its widest line. It saves
 * the screen, draws the frame and text, beeps and waits for one key, then restores the screen
 * before returning that key.
 */
#include "app/solved_box.h"

#include <algorithm>
#include <vector>

#include "console/ascii_case.h"
#include "console/colours.h"
#include "menu/library_list.h"
#include "puzzles/progress_summary.h"
#include "ui/box.h"

namespace lumora {

namespace {

// The frame's top row; the first text line goes on the row below it.
constexpr int TopRow = 7;
// Text columns at most: the box with its frame and a blank each side
// stays inside the screen.
constexpr int MostTextWidth = Screen::Cols - 8;

struct BoxLine {
  std::string text;
  int colour;
};

// Gives "no hints", "1 hint" or, for 3, "3 hints".
std::string HintsText(int hints) {
  if (hints == 0) return "no hints";
  return hints == 1 ? "1 hint" : std::to_string(hints) + " hints";
}

std::string Solve(int64_t seconds, int hints) {
  return SolveTimeText(seconds) + " with " + HintsText(hints);
}

std::vector<BoxLine> Lines(const SolvedReport& report) {
  std::vector<BoxLine> lines;
  lines.push_back({"Solved! " + report.title, Colour::Yellow});
  lines.push_back({"", Colour::White});
  lines.push_back({"Time " + Solve(report.seconds, report.hints), Colour::White});
  // A first solve shows no comparison even when before is set; otherwise a line appears only if a
  // best was kept.
  if (report.recorded == SolveRecorded::First) {
    lines.push_back({"Solved for the first time", Colour::White});
  } else if (report.before) {
    const std::string before = Solve(report.before->seconds, report.before->hints);
    lines.push_back({report.recorded == SolveRecorded::NewBest ? "A new best! Before: " + before
                                                               : "Best " + before,
                     Colour::White});
  }
  if (!report.shareLine.empty()) {
    lines.push_back({"", Colour::White});
    lines.push_back({"To share:", Colour::LightGrey});
    lines.push_back({report.shareLine, Colour::LightCyan});
  }
  if (!report.faultLine.empty()) {
    lines.push_back({"", Colour::White});
    // The fault says itself what became of the progress.
    std::string fault = report.faultLine;
    // faultLine was checked non-empty above, so index 0 exists.
    fault[0] = AsciiUpper(fault[0]);
    for (std::string& line : WrapText(fault, MostTextWidth))
      lines.push_back({std::move(line), Colour::LightMagenta});
  }
  lines.push_back({"", Colour::White});
  std::string keys = report.nextOffer;
  // With an offer "N: next" the line reads "N: next   Any other key: back to the board".
  keys += keys.empty() ? "Any key: back to the board" : "   Any other key: back to the board";
  lines.push_back({keys, Colour::LightGrey});
  return lines;
}

}  // namespace

std::string SolvedBox(Console& con, const SolvedReport& report) {
  Screen& scr = con.screen();
  std::vector<BoxLine> lines = Lines(report);
  int width = 0;
  for (BoxLine& line : lines) {
    // Wrapped fault lines already fit; only other long lines are cut here.
    if (static_cast<int>(line.text.size()) > MostTextWidth) line.text.resize(MostTextWidth);
    width = std::max(width, static_cast<int>(line.text.size()));
  }
  // The text from column `left`, a blank row above and below it.
  const int left = (Screen::Cols - width) / 2 + 1;
  const int right = left + width - 1;
  // The frame is on TopRow and bottom, with the n text lines on rows TopRow+1 to TopRow+n.
  const int bottom = TopRow + static_cast<int>(lines.size()) + 1;
  // Saved before drawing so that RestoreScreen puts back what the box covered.
  SaveScreen(scr);
  scr.Color(Colour::LightCyan, Colour::Black);
  DrawBox(scr, left, right, TopRow, bottom);
  for (size_t i = 0; i < lines.size(); ++i) {
    scr.Color(lines[i].colour, Colour::Black);
    scr.Locate(TopRow + 1 + static_cast<int>(i), left);
    PrintPrintable(scr, lines[i].text);
  }
  con.Beep();
  // Lower case, so that callers can compare the key with NextPuzzleKey.
  const std::string key = AsciiLower(con.WaitKey());
  RestoreScreen(scr);
  return key;
}

}  // namespace lumora
