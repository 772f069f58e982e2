#include "ui/help_viewer.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/files.h"
#include "ui/prompt_dialog.h"

namespace lumora {

namespace {

// The help text: line 0 is the heading, the rest the body; "loppu" ends it.
constexpr std::string_view HelpText[] = {
    "Exit help: Esc,     Scroll help: PgUP, PgDn",
    " ",
    "Use arrow keys to move the cursor and press",
    "the name of a piece  (UXFIWLNPTYV or Z) to",
    "put it onto  the board.  To change piece's",
    "position, press it's name again.",
    " ",
    "If you can't  finish a puzzle, press ENTER",
    "to open  the main menu  and  select  Solve.",
    "The program then searches all the solutions,",
    "if there exists any, which are possible for",
    "a given start.",
    " ",
    "While searching  press  - or + Keys to see",
    "how the program is striving for a solution.",
    " ",
    "To exit the search press ESC.",
    "To select a solution press PgDn or PgUp. ",
    " ",
    "To fine tune colours right-clic program's",
    "title bar and select properties.",
    " ",
    "To inspect saved solutions use a text editor",
    "which can show extended ASCII characters.",
    "(Charset OEM 437 US or equivalent)  ",
    " ",
    " ",
    "loppu",
    " ",
};

// The keys the game has beyond the help text, on a page of their own that
// F1 turns to from the help; Enter and Esc close the help at once. Line 0 is the
// heading. Not in the help file, which keeps the help text alone.
constexpr std::string_view MoreKeysText[] = {
    "More keys    Exit: Esc,  Scroll: PgUP, PgDn",
    " ",
    "Backspace  undo the last change to the board",
    "Ctrl+Y     redo what Backspace undid",
    "?          a hint: the next piece to lay, or",
    "           \"No solution from here\"",
    "Delete     take the piece at the cursor off",
    "F1         this help",
    "F2         letters in the pieces' cells",
    " ",
    "The mouse: a click on a board cell moves the",
    "cursor there, on a piece in the tray puts it",
    "on the board, on a menu entry chooses it;",
    "the wheel pages through the solutions.",
    " ",
    "More boards and the puzzles: ENTER, Game",
    "select, Board library (the list's last",
    "entry). A puzzle has pieces in place and",
    "exactly one way to be completed.",
    " ",
    "New puzzles: ENTER, N, ENTER, then 0 for",
    "the puzzle of the day, or 1 to 4 for a new",
    "easy, medium, hard or expert puzzle.",
    " ",
    "Undo, redo and hints are not in the Expert",
    "game.",
};

// Under the help's frame, while the help is shown: how to reach the page.
constexpr std::string_view MoreKeysHint = "F1: more keys (undo, hint, mouse, puzzles)";
constexpr int HintRow = 19;
constexpr int FrameLeft = 16;
constexpr int FrameWidth = 50;

constexpr DialogSetup HelpSetup{.row = 5,
                                .col = 17,
                                .width = 46,
                                .height = 12,
                                .headerCount = 1,
                                .firstLine = 2,
                                .lastLine = 0,
                                .inputMode = DialogInput::ViewOnly,
                                .frameColour = Colour::LightMagenta,
                                .headerColour = Colour::White,
                                .bodyColour = Colour::LightGrey,
                                .closesOnF1 = true};

constexpr const char* HelpFileName = "lumhelp.txt";

// Writes the help file when it is missing. Anything of that name is left
// alone, whatever it holds or is (a link, even one to nothing, a FIFO); a
// folder that cannot be written gets no file and the player no message.
void WriteHelpFileIfMissing(int lineCount) {
  if (NameIsTaken(HelpFileName)) return;
  std::string text;
  for (int i = 0; i < lineCount; ++i) {
    text += HelpText[i];
    text += "\r\n";
  }
  WriteWholeFile(HelpFileName, text, Links::Refuse);
}

// Shows the help with the hint under its frame, which goes again with the
// help: the row is put back as it was, cell by cell.
DialogAnswer ShowHelpWithHint(Console& con, const DialogSetup& setup,
                              const std::vector<std::string>& lines) {
  Screen& scr = con.screen();
  std::array<Screen::Cell, Screen::Cols> under{};
  for (int c = 1; c <= Screen::Cols; ++c) under[c - 1] = std::as_const(scr).At(HintRow, c);
  const int start = FrameLeft + (FrameWidth - static_cast<int>(MoreKeysHint.size())) / 2;
  for (size_t i = 0; i < MoreKeysHint.size(); ++i) {
    scr.At(HintRow, start + static_cast<int>(i)) = {static_cast<uint8_t>(MoreKeysHint[i]),
                                                    static_cast<uint8_t>(setup.frameColour),
                                                    static_cast<uint8_t>(Colour::Black)};
  }
  DialogAnswer answer = PromptDialog(con, setup, lines);
  for (int c = 1; c <= Screen::Cols; ++c) scr.At(HintRow, c) = under[c - 1];
  return answer;
}

std::vector<std::string> LinesOf(std::span<const std::string_view> text) {
  return {text.begin(), text.end()};
}

}  // namespace

int HelpViewer(Console& con) {
  std::vector<std::string> lines;
  for (std::string_view line : HelpText) {
    if (line == "loppu") break;
    lines.emplace_back(line);
  }
  const int lineCount = static_cast<int>(lines.size());
  WriteHelpFileIfMissing(lineCount);
  DialogSetup setup = HelpSetup;
  setup.lastLine = lineCount - 1;
  const DialogAnswer answer = ShowHelpWithHint(con, setup, lines);
  if (answer.key == KeyF1) {
    const std::vector<std::string> more = LinesOf(MoreKeysText);
    DialogSetup page = HelpSetup;
    page.closesOnF1 = false;
    page.lastLine = static_cast<int>(more.size()) - 1;
    PromptDialog(con, page, more);
  }
  return answer.topLine;
}

}  // namespace lumora
