#include "ui/help_viewer.h"

#include <string>
#include <string_view>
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

}  // namespace

int HelpViewer(Console& con) {
  std::vector<std::string> lines;
  for (std::string_view line : HelpText) {
    if (line == "loppu") break;
    lines.emplace_back(line);
  }
  const int lineCount = static_cast<int>(lines.size());
  WriteHelpFileIfMissing(lineCount);
  return PromptDialog(con,
                      {.row = 5, .col = 17, .width = 46, .height = 12, .headerCount = 1,
                       .firstLine = 2, .lastLine = lineCount - 1,
                       .inputMode = DialogInput::ViewOnly, .frameColour = Colour::LightMagenta,
                       .headerColour = Colour::White, .bodyColour = Colour::LightGrey},
                      lines)
      .topLine;
}

}  // namespace lumora
