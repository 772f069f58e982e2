#include "solver/solutions_file.h"

#include <cerrno>
#include <cmath>
#include <string>
#include <vector>

#include "console/files.h"
#include "console/screen.h"
#include "model/render.h"
#include "solver/solution_store.h"
#include "ui/box.h"
#include "ui/prompt_dialog.h"

namespace lumora {

namespace {

// Box-drawing glyph by its arms: bit 0 left, 1 right, 2 up, 3 down.
constexpr unsigned char JoinGlyph[16] = {
    32,  32,  32,  196, 32,  217, 192, 193,  // -, l, r, lr, u, ul, ur, ulr
    32,  191, 218, 194, 179, 180, 195, 197,  // d, ld, rd, lrd, ud, uld, urd, all
};

// Appends the drawing of the board on the grid to lines 1..BoardWidth-1:
// the board turned a quarter turn clockwise, its left edge on top.
void AppendBoardDrawing(const PuzzleModel& m, std::vector<std::string>& lines) {
  const int w = m.BoardWidth;
  auto cell = [&](int r, int x) { return m.BoardGrid[r * w + x]; };
  for (int x = 0; x <= w - 2; ++x) {
    std::string& line = lines[x + 1];
    for (int r = m.BoardHeight + 1; r >= 1; --r) {
      const int a = cell(r, x), b = cell(r, x + 1), c = cell(r - 1, x), d = cell(r - 1, x + 1);
      const int arms = (a != b ? 1 : 0) | (c != d ? 2 : 0) | (a != c ? 4 : 0) | (b != d ? 8 : 0);
      line += static_cast<char>(a != b ? 196 : 32);
      line += static_cast<char>(JoinGlyph[arms]);
    }
  }
}

void ShowMessage(Program& g, const std::string& text, const DialogSetup& setup) {
  g.dialog.TextLines[0] = text;
  PromptDialog(g, setup);
}

void ReportFailedSave(Program& g, int error) {
  ShowMessage(g, "Error " + NumberText(error) + ". Failed to save.",
              {.row = 14, .col = 32, .width = 35, .height = 1, .headerCount = 0, .firstLine = 0,
               .lastLine = 3, .inputMode = DialogInput::OneKey,
               .frameColour = Colour::LightMagenta, .headerColour = Colour::LightGrey,
               .bodyColour = Colour::LightGrey});
}

void AskForCount(Program& g) {
  g.dialog.TextLines[0] = "OK.  File " + g.dialog.SaveFileName;
  g.dialog.TextLines[1] = "was opened for the saving.";
  g.dialog.TextLines[2] = "Give the number of the solutions on a row ";
  g.dialog.TextLines[3] = "";
  PromptDialog(g, {.row = 16, .col = 28, .width = 46, .height = 4, .headerCount = 0, .firstLine = 0,
                   .lastLine = 3, .inputMode = DialogInput::Text, .frameColour = Colour::Cyan,
                   .headerColour = Colour::Brown, .bodyColour = Colour::Brown});
}

}  // namespace

// Asks for the file name, for leave to overwrite and for the number of
// solutions on a row. Nothing is written here: the dialog only checks that
// the file can be written, so that a save abandoned later leaves an existing
// file exactly as it was.
void SaveSolutionsDialog(Program& g) {
  g.dialog.TextLines[0] = "Save solutions to a file ...";
  g.dialog.TextLines[1] = "";
  PromptDialog(g, {.row = 16, .col = 28, .width = 41, .height = 2, .headerCount = 1, .firstLine = 1,
                   .lastLine = 1, .inputMode = DialogInput::Text, .frameColour = Colour::Cyan,
                   .headerColour = Colour::Brown, .bodyColour = Colour::Brown});
  g.dialog.SaveFileName = g.dialog.TextLines[1];

  if (FileOpensForReading(g.dialog.SaveFileName)) {
    g.dialog.TextLines[0] = "File " + g.dialog.SaveFileName;
    g.dialog.TextLines[1] = "allready exist.  Owerwrite?   <Yes/No>?";
    g.dialog.TextLines[2] = "";
    g.dialog.TextLines[3] = "";
    RestoreScreen(g.scr);
    PromptDialog(g, {.row = 16, .col = 28, .width = 46, .height = 3, .headerCount = 0,
                     .firstLine = 0, .lastLine = 9, .inputMode = DialogInput::OneKey,
                     .frameColour = Colour::Cyan, .headerColour = Colour::Brown,
                     .bodyColour = Colour::Brown});
    if (g.dialog.TextLines[9] == "y") {
      if (const int error = CheckWritable(g.dialog.SaveFileName)) {
        ReportFailedSave(g, error);
        g.dialog.SaveFileName = "";
        return;
      }
      AskForCount(g);
      return;
    }
    ShowMessage(g, "OK. Solutions were not saved.",
                {.row = 14, .col = 32, .width = 31, .height = 1, .headerCount = 0, .firstLine = 0,
                 .lastLine = 3, .inputMode = DialogInput::OneKey,
                 .frameColour = Colour::LightMagenta, .headerColour = Colour::Brown,
                 .bodyColour = Colour::Brown});
    g.dialog.SaveFileName = "";
    return;
  }

  if (const int error = CheckWritable(g.dialog.SaveFileName)) {
    ShowMessage(g, "Error, " + NumberText(error) + ". could not open " + g.dialog.SaveFileName,
                {.row = 14, .col = 32, .width = 44, .height = 1, .headerCount = 0, .firstLine = 0,
                 .lastLine = 3, .inputMode = DialogInput::OneKey,
                 .frameColour = Colour::LightMagenta, .headerColour = Colour::LightGrey,
                 .bodyColour = Colour::White});
    g.dialog.SaveFileName = "";
    return;
  }
  AskForCount(g);
}

// Draws every solution into the file, several to a row, and shows each on
// the play board as it goes. The file replaces the old one only once it has
// been written whole.
void WriteSolutionsFile(Program& g) {
  const double perRow = std::nearbyint(LeadingNumber(g.dialog.TextLines[3]));
  if (perRow < 1) {
    g.dialog.TextLines[0] = "Exit without saving. Press a key.";
    PromptDialog(g, {.row = 16, .col = 28, .width = 41, .height = 1, .headerCount = 0,
                     .firstLine = 0, .lastLine = 9, .inputMode = DialogInput::OneKey,
                     .frameColour = Colour::Cyan, .headerColour = Colour::Brown,
                     .bodyColour = Colour::Brown});
    return;
  }
  const int32_t n = perRow > 1e9 ? 1000000000 : static_cast<int32_t>(perRow);

  std::string file = "Lumora solutions (extended ASCII characters OEM 437 US)\r\n \r\n";
  std::vector<std::string> lines(g.model.BoardWidth + 1);
  int32_t s = 0;
  do {
    for (std::string& line : lines) line = "  ";
    for (int32_t i = 0; i < n; ++i) {
      ++s;
      if (s > g.search.SolutionCount) break;
      LoadSolution(g.model, g.store, s);
      DrawBoard(g.scr, g.model, g.drawn, g.model.PlayRow, g.model.PlayCol);
      g.con.Refresh();
      AppendBoardDrawing(g.model, lines);
    }
    for (int k = 1; k <= g.model.BoardWidth - 1; ++k) {
      // Without the two leading blanks and the first board's first
      // character (always a blank); an empty block is empty lines.
      if (lines[k].size() > 3) file += lines[k].substr(3);
      file += "\r\n";
    }
  } while (s <= g.search.SolutionCount);

  if (const int error = WriteWholeFile(g.dialog.SaveFileName, file)) ReportFailedSave(g, error);
}

}  // namespace lumora
