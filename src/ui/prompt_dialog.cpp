#include "ui/prompt_dialog.h"

#include <array>
#include <string>
#include <string_view>

#include "ui/box.h"
#include "ui/cells.h"

namespace lumora {

namespace {

struct Dialog {
  Program& g;
  int row, col, width, height, headerCount, lastLine;
  DialogInput inputMode;
  int bodyHeight() const { return height - headerCount; }
};

constexpr int LineCount = static_cast<int>(std::tuple_size_v<decltype(DialogData::TextLines)>);

std::string_view LineText(const Program& g, int i) {
  if (i < 0 || i >= LineCount) return {};
  return g.dialog.TextLines[static_cast<size_t>(i)];
}

std::string* AnswerLine(Program& g, int i) {
  if (i < 0 || i >= LineCount) return nullptr;
  return &g.dialog.TextLines[static_cast<size_t>(i)];
}

// One text row of the box: line i written from column Col+2.
void ShowLine(const Dialog& d, int screenRow, int i) {
  Screen& scr = d.g.scr;
  scr.SetCursor(0);
  scr.Locate(screenRow, d.col + 2);
  if (i > d.lastLine) {
    ui_detail::PrintBlanks(scr, d.width);
  } else if (i == d.lastLine && d.inputMode != DialogInput::ViewOnly) {
    // The input line: its tail, then the mark where the next character goes.
    const std::string_view text = LineText(d.g, i);
    const int length = static_cast<int>(text.size());
    int first = length - d.width + 3;
    if (first < 1) first = 1;
    const std::string_view shown = text.substr(static_cast<size_t>(first - 1));
    ui_detail::PrintCells(scr, shown);
    scr.PutByte('_');
    ui_detail::PrintBlanks(scr, d.width - 1 - static_cast<int>(shown.size()) - 1);
  } else {
    const std::string_view cut = ui_detail::Head(LineText(d.g, i), d.width);
    PrintPrintable(d.g.scr, cut);
    ui_detail::PrintBlanks(scr, d.width - static_cast<int>(cut.size()));
  }
}

void ShowBody(const Dialog& d) {
  for (int r = d.row + d.headerCount + 1, i = d.g.dialog.DialogTopLine; r <= d.row + d.height;
       ++r, ++i) {
    ShowLine(d, r, i);
  }
}

std::string LowerCase(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

bool IsExtended(const std::string& key) { return key.size() == 2 && key[0] == '\0'; }

// Moves the window for a scrolling key.
void Scroll(Dialog& d, char code) {
  int16_t& top = d.g.dialog.DialogTopLine;
  switch (code) {
    case 'H': top = static_cast<int16_t>(top - 1); break;
    case 'P': top = static_cast<int16_t>(top + 1); break;
    case 'Q': top = static_cast<int16_t>(top + (d.bodyHeight() - 1)); break;
    case 'I': top = static_cast<int16_t>(top - (d.bodyHeight() - 1)); break;
    case 'G': top = static_cast<int16_t>(d.headerCount); break;
    case 'O': top = static_cast<int16_t>(d.lastLine - d.bodyHeight() + 1); break;
    default: break;
  }
}

}  // namespace

void PromptDialog(Program& g, const DialogSetup& setup) {
  const auto& [row, col, width, height, headerCount, firstLine, lastLine, inputMode, frameColour,
               headerColour, bodyColour] = setup;
  Dialog d{g, row, col, width, height, headerCount, lastLine, inputMode};
  Screen& scr = g.scr;

  SaveScreen(g.scr);
  g.dialog.DialogTopLine = 0;
  scr.Color(frameColour, Colour::Black);
  DrawBox(g.scr, col + 1, col + width, row + 1, row + height);

  scr.Color(headerColour);
  for (int i = 0; i < headerCount; ++i) ShowLine(d, row + 1 + i, i);

  g.dialog.DialogTopLine = static_cast<int16_t>(firstLine);
  scr.Color(bodyColour);
  ShowBody(d);

  for (;;) {
    const std::string key = g.con.WaitKey();
    if (inputMode == DialogInput::OneKey) {
      if (std::string* answer = AnswerLine(g, lastLine)) *answer = LowerCase(key);
      break;
    }
    if (IsExtended(key)) {
      Scroll(d, key[1]);
    } else if (key.size() == 1) {
      const auto c = static_cast<unsigned char>(key[0]);
      if (c == 13 || c == 27) break;
      std::string* entry = inputMode == DialogInput::Text ? AnswerLine(g, lastLine) : nullptr;
      if (entry && c >= 32 && c <= 122) entry->push_back(key[0]);
      if (entry && c == 8 && !entry->empty()) entry->pop_back();
    }
    if (g.dialog.DialogTopLine < headerCount)
      g.dialog.DialogTopLine = static_cast<int16_t>(headerCount);
    if (g.dialog.DialogTopLine > lastLine) {
      g.dialog.DialogTopLine = static_cast<int16_t>(lastLine - d.bodyHeight() + 1);
    }
    ShowBody(d);
  }
  RestoreScreen(g.scr);
}

}  // namespace lumora
