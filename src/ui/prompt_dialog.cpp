/*
 * Draws a framed box over a saved screen, with heading lines fixed at the top and a scrollable
 * body below them, and reads keys until the input mode says to stop. PromptDialog builds one
 * Dialog holding the caller's lines, the window's top line and the typed answer. When there is an
 * answer line, the answer stands in for the text of lastLine every time it is drawn. After each
 * key, Scroll moves the window or the answer is edited; then the top is bounded and ShowBody
 * redraws every body row through ShowLine. ShowMessage and AskYesNo are single calls to
 * PromptDialog.
 */
#include "ui/prompt_dialog.h"

#include <string_view>

#include "console/ascii_case.h"
#include "ui/box.h"
#include "ui/cells.h"

namespace lumora {

namespace {

// The state the drawing and scrolling helpers share for one call; lastLine is both the last line
// drawn and, when hasAnswerLine, the line whose text comes from answer.
struct Dialog {
  Screen& scr;
  std::span<const std::string> lines;
  int row, col, width, height, headerCount, lastLine;
  DialogInput inputMode;
  int top = 0;
  std::string answer{};  // the text typed onto the answer line
  int bodyHeight() const { return height - headerCount; }
  bool hasAnswerLine() const { return inputMode != DialogInput::ViewOnly; }

  // The answer line is checked before the bounds, so a typed answer shows even when lastLine lies
  // past the span; other indices outside the span give an empty view.
  std::string_view Line(int i) const {
    if (hasAnswerLine() && i == lastLine) return answer;
    if (i < 0 || static_cast<size_t>(i) >= lines.size()) return {};
    return lines[static_cast<size_t>(i)];
  }
};

// One text row of the box: line i written from column Col+2.
void ShowLine(Dialog& d, int screenRow, int i) {
  Screen& scr = d.scr;
  scr.SetCursor(0);
  scr.Locate(screenRow, d.col + 2);
  // Rows past lastLine are blanked, so a window running past the end shows nothing there.
  if (i > d.lastLine) {
    ui_detail::PrintBlanks(scr, d.width);
  } else if (i == d.lastLine && d.hasAnswerLine()) {
    // The input line: its tail, then the mark where the next character goes.
    const std::string_view text = d.Line(i);
    const int length = static_cast<int>(text.size());
    // Worked numbers: with width 20 and a 30-character answer, first is 30-20+3 = 13, so 18
    // characters are shown, then '_' and 20-1-18-1 = 0 blanks; a 5-character answer gives first 1,
    // then '_' and 13 blanks, 19 cells either way.
    int first = length - d.width + 3;
    if (first < 1) first = 1;
    const std::string_view shown = text.substr(static_cast<size_t>(first - 1));
    ui_detail::PrintCells(scr, shown);
    scr.PutByte('_');
    ui_detail::PrintBlanks(scr, d.width - 1 - static_cast<int>(shown.size()) - 1);
  } else {
    // Padding to width wipes whatever a longer line left on this row.
    const std::string_view cut = ui_detail::Head(d.Line(i), d.width);
    PrintPrintable(scr, cut);
    ui_detail::PrintBlanks(scr, d.width - static_cast<int>(cut.size()));
  }
}

void ShowBody(Dialog& d) {
  // r runs over the screen rows under the headings, i over the lines from top; with row 5,
  // headerCount 1 and height 4 that is rows 7 to 9, lines top to top+2.
  for (int r = d.row + d.headerCount + 1, i = d.top; r <= d.row + d.height; ++r, ++i) {
    ShowLine(d, r, i);
  }
}

bool IsExtended(const std::string& key) { return key.size() == 2 && key[0] == '\0'; }

// Moves the window for a scrolling key.
void Scroll(Dialog& d, const std::string& key) {
  // Only top moves here; the caller bounds it after every key. A page keeps one line of the old
  // window in view, and End puts lastLine on the bottom row.
  if (key == KeyUp) {
    d.top -= 1;
  } else if (key == KeyDown) {
    d.top += 1;
  } else if (key == KeyPageDown) {
    d.top += d.bodyHeight() - 1;
  } else if (key == KeyPageUp) {
    d.top -= d.bodyHeight() - 1;
  } else if (key == KeyHome) {
    d.top = d.headerCount;
  } else if (key == KeyEnd) {
    d.top = d.lastLine - d.bodyHeight() + 1;
  }
}

}  // namespace

DialogAnswer PromptDialog(Console& con, const DialogSetup& setup,
                          std::span<const std::string> lines) {
  const auto& [row, col, width, height, headerCount, firstLine, lastLine, inputMode, frameColour,
               headerColour, bodyColour, closesOnF1] = setup;
  Screen& scr = con.screen();
  Dialog d{scr, lines, row, col, width, height, headerCount, lastLine, inputMode};
  if (d.hasAnswerLine() && lastLine >= 0 && static_cast<size_t>(lastLine) < lines.size()) {
    d.answer = lines[static_cast<size_t>(lastLine)];
  }

  SaveScreen(scr);
  scr.Color(frameColour, Colour::Black);
  DrawBox(scr, col + 1, col + width, row + 1, row + height);

  scr.Color(headerColour);
  for (int i = 0; i < headerCount; ++i) ShowLine(d, row + 1 + i, i);

  // firstLine is used as given until the first key bounds it.
  d.top = firstLine;
  scr.Color(bodyColour);
  ShowBody(d);

  std::string key;
  for (;;) {
    key = con.WaitKey();
    // Any key ends a OneKey dialog, extended keys included, so nothing scrolls.
    if (inputMode == DialogInput::OneKey) {
      key = AsciiLower(key);
      break;
    }
    // Without closesOnF1, or outside ViewOnly, F1 goes to Scroll, which ignores it.
    if (closesOnF1 && inputMode == DialogInput::ViewOnly && key == KeyF1) break;
    if (IsExtended(key)) {
      Scroll(d, key);
    } else if (key.size() == 1) {
      const auto c = static_cast<unsigned char>(key[0]);
      if (key == KeyEnter || key == KeyEsc) break;
      if (inputMode == DialogInput::Text) {
        // Only codes 32 to 122 are added, so characters after 'z' are not typed. Backspace on an
        // empty answer does nothing.
        if (c >= 32 && c <= 122) d.answer.push_back(key[0]);
        if (key == KeyBackspace && !d.answer.empty()) d.answer.pop_back();
      }
    }
    // Example: lastLine 20, bodyHeight 5, top 22 gives 20-5+1 = 16, so lastLine sits on the bottom
    // row.
    if (d.top < headerCount) d.top = headerCount;
    if (d.top > lastLine) d.top = lastLine - d.bodyHeight() + 1;
    ShowBody(d);
  }
  RestoreScreen(scr);
  // In OneKey, text is just the answer line as it was given.
  return {.key = std::move(key), .text = std::move(d.answer), .topLine = d.top};
}

void ShowMessage(Console& con, const DialogSetup& setup, const std::string& text) {
  PromptDialog(con, setup, std::span<const std::string>(&text, 1));
}

bool AskYesNo(Console& con, const DialogSetup& setup, std::span<const std::string> lines) {
  // Only OneKey lower-cases the key, so "Y" counts only in that mode.
  return PromptDialog(con, setup, lines).key == "y";
}

}  // namespace lumora
