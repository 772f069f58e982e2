#include "menu/library_list.h"

#include <algorithm>
#include <span>

#include "console/ascii_case.h"
#include "console/escaped_text.h"
#include "ui/list_selector.h"
#include "ui/prompt_dialog.h"

namespace lumora {

namespace {

// The list over the screen's whole width (a long board name is cut at its
// right edge), the column heading in a fixed row above the boards, as many
// rows as there are boards up to the screen's height: a window longer than
// the list would scroll the heading into it.
constexpr ListSetup LibraryListSetup{.row = 2, .col = 2, .width = 76, .height = 1,
                                     .fixedCount = 1, .mode = ListMode::Popup, .highlight = 1};
constexpr int MostBoardRows = 19;
constexpr std::string_view LibraryTitle = " Board library ";
// Room the list's line commands may add to the entries.
constexpr int LineCommandRoom = 30;

// The box that tells what is wrong with the library, its heading on the
// first line, the messages below it, scrolled with the cursor keys until
// Enter or Esc.
constexpr int NoticeWidth = 72;
constexpr int NoticeMostRows = 12;
constexpr DialogSetup NoticeSetup{
    .row = 5, .col = 4, .width = NoticeWidth, .height = 2, .headerCount = 1, .firstLine = 1,
    .lastLine = 1, .inputMode = DialogInput::ViewOnly, .frameColour = Colour::LightMagenta,
    .headerColour = Colour::LightGrey, .bodyColour = Colour::White};

void ShowNotice(Console& con, const std::string& heading, const std::vector<std::string>& texts) {
  std::vector<std::string> lines{heading};
  for (const std::string& text : texts) {
    // The messages name files in UTF-8; the screen shows code page 437.
    for (std::string& line : WrapText(Cp437Text(text), NoticeWidth - 1))
      lines.push_back(std::move(line));
  }
  DialogSetup setup = NoticeSetup;
  const int bodyLines = static_cast<int>(lines.size()) - 1;
  setup.height = 1 + std::clamp(bodyLines, 1, NoticeMostRows - 1);
  setup.lastLine = std::max(bodyLines, 1);
  PromptDialog(con, setup, lines);
}

std::string Capitalized(std::string text) {
  if (!text.empty()) text[0] = AsciiUpper(text[0]);
  return text;
}

// The boards first, then the puzzles, each by name, as the command line
// lists them.
std::vector<LibraryBoard> ListOrder(std::vector<LibraryBoard> boards) {
  std::stable_partition(boards.begin(), boards.end(),
                        [](const LibraryBoard& entry) { return !IsPuzzle(entry.board); });
  return boards;
}

}  // namespace

std::vector<std::string> WrapText(std::string_view text, int width) {
  std::vector<std::string> lines;
  const auto w = static_cast<size_t>(std::max(width, 1));
  while (text.size() > w) {
    size_t cut = text.rfind(' ', w);
    if (cut == std::string_view::npos || cut == 0) cut = w;
    lines.emplace_back(text.substr(0, cut));
    text.remove_prefix(cut);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  }
  if (!text.empty() || lines.empty()) lines.emplace_back(text);
  return lines;
}

std::optional<BoardPicture> ChooseLibraryBoard(Console& con, const BoardLibraryPlace& place) {
  if (!place.folder) {
    ShowNotice(con, "The board library cannot be shown:", {Capitalized(NoBoardLibraryText(place))});
    return std::nullopt;
  }
  BoardLibrary library = ReadBoardLibrary(*place.folder);
  if (!library.faults.empty()) {
    ShowNotice(con, "These files of the board library are not valid boards:", library.faults);
  }
  if (library.boards.empty()) {
    if (library.faults.empty())
      ShowNotice(con, "The board library cannot be shown:",
                 {"No board files in " + EscapedText(place.folder->string())});
    return std::nullopt;
  }
  const std::vector<LibraryBoard> boards = ListOrder(std::move(library.boards));
  // The title and the column heading stand before the boards.
  constexpr size_t BoardsFrom = 2;
  std::vector<std::string> items{std::string(LibraryTitle), LibraryTableHeading("Board", false)};
  for (const LibraryBoard& entry : boards) items.push_back(LibraryTableLine(entry, false));
  ListSetup setup = LibraryListSetup;
  setup.height = setup.fixedCount + std::min(static_cast<int>(boards.size()), MostBoardRows);
  setup.mostEntries = static_cast<int>(items.size()) - 1 + LineCommandRoom;
  const ListAnswer answer = ChooseFromList(con, setup, items);
  if (!answer.chosen || !answer.entry || *answer.entry < static_cast<int>(BoardsFrom)) {
    return std::nullopt;
  }
  return boards[static_cast<size_t>(*answer.entry) - BoardsFrom].board;
}

}  // namespace lumora
