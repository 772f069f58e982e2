/*
 * Saves the solutions of the last search to a text file as box drawings, in two steps.
 * SaveSolutionsDialog asks for the file name, for leave to overwrite an existing file and for the
 * number of boards per row, and returns them as a SaveRequest without writing anything.
 * WriteSolutionsFile then loads each stored solution onto the play board and redraws it there. It
 * appends each board's outline, turned a quarter turn, to a block of text lines that holds one row
 * of boards. The whole text goes to the file in one call at the end.
 */
#include "menu/solutions_file.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <string>
#include <vector>

#include "console/files.h"
#include "console/screen.h"
#include "model/render.h"
#include "search/solution_store.h"
#include "ui/box.h"
#include "ui/prompt_dialog.h"

namespace lumora {

namespace {

// Box-drawing glyph by its arms: bit 0 left, 1 right, 2 up, 3 down.
constexpr unsigned char JoinGlyph[16] = {
    32, 32,  32,  196, 32,  217, 192, 193,  // -, l, r, lr, u, ul, ur, ulr
    32, 191, 218, 194, 179, 180, 195, 197,  // d, ld, rd, lrd, ud, uld, urd, all
};

// Appends the drawing of the board on the grid to lines 1..BoardWidth-1:
// the board turned a quarter turn clockwise, its left edge on top.
void AppendBoardDrawing(const PuzzleBoard& m, std::vector<std::string>& lines) {
  const int w = m.BoardWidth;
  auto cell = [&](int r, int x) { return m.BoardGrid[r * w + x]; };
  for (int x = 0; x <= w - 2; ++x) {
    std::string& line = lines[x + 1];
    // Rows are walked from the bottom grid row upward, which puts the board's bottom at the left
    // of the turned drawing. Each step looks at the 2x2 block of cells around one grid corner: a
    // and b on row r, c and d on row r - 1.
    for (int r = m.BoardHeight + 1; r >= 1; --r) {
      const int a = cell(r, x), b = cell(r, x + 1), c = cell(r - 1, x), d = cell(r - 1, x + 1);
      // An arm is set wherever the two cells on either side of it differ: a and b for the table's
      // left arm, c and d for right, a and c for up, b and d for down. Example: a covered cell a
      // with outside cells at b, c and d gives a != b and a != c, so arms = 1 | 4 = 5, the table's
      // "ul" entry.
      const int arms = (a != b ? 1 : 0) | (c != d ? 2 : 0) | (a != c ? 4 : 0) | (b != d ? 8 : 0);
      // Each corner adds two characters: one chosen only by whether a and b differ, then the join
      // glyph. So every board adds 2 x (BoardHeight + 1) characters to each line it touches.
      line += static_cast<char>(a != b ? 196 : 32);
      line += static_cast<char>(JoinGlyph[arms]);
    }
  }
}

// Shows the error number from a failed writability check or a failed write in a one-line box that
// waits for one key.
void ReportFailedSave(Console& con, int error) {
  ShowMessage(con,
              {.row = 14,
               .col = 32,
               .width = 35,
               .height = 1,
               .headerCount = 0,
               .firstLine = 0,
               .lastLine = 3,
               .inputMode = DialogInput::OneKey,
               .frameColour = Colour::LightMagenta,
               .headerColour = Colour::LightGrey,
               .bodyColour = Colour::LightGrey},
              "Error " + NumberText(error) + ". Failed to save.");
}

// The final step of every accepted dialog. The count is kept as the raw typed text and parsed only
// in WriteSolutionsFile, so any answer, even an empty one, still produces a request.
SaveRequest AskForCount(Console& con, std::string fileName) {
  const std::array<std::string, 4> lines = {"OK.  File " + fileName, "was opened for the saving.",
                                            "Give the number of the solutions on a row ", ""};
  DialogAnswer count = PromptDialog(con,
                                    {.row = 16,
                                     .col = 28,
                                     .width = 46,
                                     .height = 4,
                                     .headerCount = 0,
                                     .firstLine = 0,
                                     .lastLine = 3,
                                     .inputMode = DialogInput::Text,
                                     .frameColour = Colour::Cyan,
                                     .headerColour = Colour::Brown,
                                     .bodyColour = Colour::Brown},
                                    lines);
  return {.fileName = std::move(fileName), .perRow = std::move(count.text)};
}

}  // namespace

std::optional<SaveRequest> SaveSolutionsDialog(Console& con) {
  const std::array<std::string, 2> nameLines = {"Save solutions to a file ...", ""};
  std::string name = PromptDialog(con,
                                  {.row = 16,
                                   .col = 28,
                                   .width = 41,
                                   .height = 2,
                                   .headerCount = 1,
                                   .firstLine = 1,
                                   .lastLine = 1,
                                   .inputMode = DialogInput::Text,
                                   .frameColour = Colour::Cyan,
                                   .headerColour = Colour::Brown,
                                   .bodyColour = Colour::Brown},
                                  nameLines)
                         .text;

  // An existing file needs leave to be overwritten, and then its writability is checked. A name
  // that does not open for reading goes straight to the writability check.
  if (FileOpensForReading(name)) {
    const std::array<std::string, 4> question = {"File " + name,
                                                 "allready exist.  Owerwrite?   <Yes/No>?", "", ""};
    // Puts the saved screen back before the yes/no question is drawn.
    RestoreScreen(con.screen());
    if (AskYesNo(con,
                 {.row = 16,
                  .col = 28,
                  .width = 46,
                  .height = 3,
                  .headerCount = 0,
                  .firstLine = 0,
                  .lastLine = 9,
                  .inputMode = DialogInput::OneKey,
                  .frameColour = Colour::Cyan,
                  .headerColour = Colour::Brown,
                  .bodyColour = Colour::Brown},
                 question)) {
      // Even after leave is given, a file that cannot be written ends the dialog with its error
      // number and no request.
      if (const int error = CheckWritable(name)) {
        ReportFailedSave(con, error);
        return std::nullopt;
      }
      return AskForCount(con, std::move(name));
    }
    // Declining leaves the existing file untouched and returns no request.
    ShowMessage(con,
                {.row = 14,
                 .col = 32,
                 .width = 31,
                 .height = 1,
                 .headerCount = 0,
                 .firstLine = 0,
                 .lastLine = 3,
                 .inputMode = DialogInput::OneKey,
                 .frameColour = Colour::LightMagenta,
                 .headerColour = Colour::Brown,
                 .bodyColour = Colour::Brown},
                "OK. Solutions were not saved.");
    return std::nullopt;
  }

  // For a new name, a failed check shows both the error number and the name.
  if (const int error = CheckWritable(name)) {
    ShowMessage(con,
                {.row = 14,
                 .col = 32,
                 .width = 44,
                 .height = 1,
                 .headerCount = 0,
                 .firstLine = 0,
                 .lastLine = 3,
                 .inputMode = DialogInput::OneKey,
                 .frameColour = Colour::LightMagenta,
                 .headerColour = Colour::LightGrey,
                 .bodyColour = Colour::White},
                "Error, " + NumberText(error) + ". could not open " + name);
    return std::nullopt;
  }
  return AskForCount(con, std::move(name));
}

// Draws every solution into the file, several to a row, and shows each on
// the play board as it goes. The file replaces the old one only once it has
// been written whole.
void WriteSolutionsFile(Program& g, const SaveRequest& request) {
  // The leading number of the typed count, rounded with nearbyint: 2.6 gives 3, and 0.4 gives 0.
  // Anything below 1, including 0 and negative counts, leaves without writing.
  const double perRow = std::nearbyint(LeadingNumber(request.perRow));
  if (perRow < 1) {
    ShowMessage(g.con,
                {.row = 16,
                 .col = 28,
                 .width = 41,
                 .height = 1,
                 .headerCount = 0,
                 .firstLine = 0,
                 .lastLine = 9,
                 .inputMode = DialogInput::OneKey,
                 .frameColour = Colour::Cyan,
                 .headerColour = Colour::Brown,
                 .bodyColour = Colour::Brown},
                "Exit without saving. Press a key.");
    return;
  }
  // The cap at 10^9 keeps the conversion inside int32_t.
  const int32_t n = perRow > 1e9 ? 1000000000 : static_cast<int32_t>(perRow);

  std::string file = "Lumora solutions (extended ASCII characters OEM 437 US)\r\n \r\n";
  // Index 0 only ever receives the two leading blanks and is never copied into the file.
  std::vector<std::string> lines(g.board.BoardWidth + 1);
  int32_t s = 0;
  // Each pass builds one row of up to n boards. Example with n = 3 and 7 solutions: the passes
  // load 1-3, 4-6 and 7, then s reaches 8 and the loop stops. With 6 solutions, a third pass
  // breaks at once with s = 7 and adds a block of blank lines. With 0 solutions, only one blank
  // block is written.
  do {
    for (std::string& line : lines) line = "  ";
    for (int32_t i = 0; i < n; ++i) {
      ++s;
      // Passing the count is the only way out: it ends this row here, and the outer loop's
      // condition then ends the whole drawing.
      if (s > g.search.SolutionCount) break;
      // The board is loaded, drawn on screen and refreshed before its outline is appended, so the
      // screen shows each solution as it goes into the text.
      LoadSolution(g.board, g.store, s);
      DrawBoard(g.scr, g.board, g.drawn, g.places.PlayRow, g.places.PlayCol);
      g.con.Refresh();
      AppendBoardDrawing(g.board, lines);
    }
    for (int k = 1; k <= g.board.BoardWidth - 1; ++k) {
      // Without the two leading blanks and the first board's first
      // character (always a blank); an empty block is empty lines.
      if (lines[k].size() > 3) file += lines[k].substr(3);
      file += "\r\n";
    }
  } while (s <= g.search.SolutionCount);

  // The file is touched only here, in one call. A nonzero result is reported as an error number.
  if (const int error = WriteWholeFile(request.fileName, file)) ReportFailedSave(g.con, error);
}

}  // namespace lumora
