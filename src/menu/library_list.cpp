#include "menu/library_list.h"

#include <algorithm>
#include <span>

#include "console/ascii_case.h"
#include "console/escaped_text.h"
#include "puzzles/progress_summary.h"
#include "ui/list_selector.h"
#include "ui/prompt_dialog.h"

namespace lumora {

namespace {

// The list over the screen's whole width, the column heading in a fixed row above the boards, as
// many rows as there are boards up to the screen's height: a window longer than the list would
// scroll the heading into it.
constexpr ListSetup LibraryListSetup{.row = 2,
                                     .col = 2,
                                     .width = 76,
                                     .height = 1,
                                     .fixedCount = 1,
                                     .mode = ListMode::Popup,
                                     .highlight = 1};
constexpr int MostBoardRows = 19;
// The characters of an entry that the list shows.
constexpr size_t ShownWidth = LibraryListSetup.width - 2;
constexpr std::string_view LibraryTitle = " Board library ";
// Room the list's line commands may add to the entries.
constexpr int LineCommandRoom = 30;

// The box that tells what is wrong with the library, its heading on the
// first line, the messages below it, scrolled with the cursor keys until
// Enter or Esc.
constexpr int NoticeWidth = 72;
constexpr int NoticeMostRows = 12;
constexpr DialogSetup NoticeSetup{.row = 5,
                                  .col = 4,
                                  .width = NoticeWidth,
                                  .height = 2,
                                  .headerCount = 1,
                                  .firstLine = 1,
                                  .lastLine = 1,
                                  .inputMode = DialogInput::ViewOnly,
                                  .frameColour = Colour::LightMagenta,
                                  .headerColour = Colour::LightGrey,
                                  .bodyColour = Colour::White};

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

// The columns of a line before the name, each as wide as its widest text
// and one blank apart: the short name, the size, the pieces to lay under
// their heading, the solved mark with the best time. The name comes last,
// whole.
constexpr std::string_view BoardHeading = "Board";
constexpr std::string_view SizeHeading = "Size";
constexpr std::string_view PiecesHeading = "Pieces";
constexpr std::string_view BestHeading = "Best";
constexpr std::string_view NameHeading = "Name";
constexpr char SolvedMark = '\xFB';  // code page 437's check mark
constexpr char RuleGlyph = '\xC4';   // a horizontal line
constexpr size_t RuleLead = 4;
constexpr std::string_view PuzzlesHeading = " Puzzles ";

std::string Padded(std::string text, size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string RightAligned(const std::string& text, size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

// One line's texts, column by column.
struct LineTexts {
  std::string board, size, pieces, best, name;
};

struct ColumnWidths {
  size_t board = BoardHeading.size();
  size_t size = SizeHeading.size();
  size_t best = BestHeading.size();
};

std::string ListLine(const LineTexts& texts, const ColumnWidths& widths) {
  return Padded(texts.board, widths.board) + " " + Padded(texts.size, widths.size) + " " +
         RightAligned(texts.pieces, PiecesHeading.size()) + " " + Padded(texts.best, widths.best) +
         " " + texts.name;
}

LineTexts EntryTexts(const LibraryBoard& entry, const KeptProgress* progress) {
  const BoardPicture& board = entry.board;
  LineTexts texts{.board = entry.name,
                  .size = std::to_string(board.height) + "x" + std::to_string(board.width),
                  .pieces = std::to_string(PiecesToLay(board)),
                  .best = "",
                  .name = Cp437Text(board.name)};
  if (progress) {
    if (const std::optional<SolvedRecord> best = BestSolve(*progress, LibraryProgressKey(entry))) {
      texts.best = std::string(1, SolvedMark) + " " + SolveTimeText(best->seconds);
    }
  }
  return texts;
}

// The line that heads the puzzles, a rule across the list.
std::string PuzzlesRule() {
  return std::string(RuleLead, RuleGlyph) + std::string(PuzzlesHeading) +
         std::string(ShownWidth - RuleLead - PuzzlesHeading.size(), RuleGlyph);
}

// The list's lines, and for each the library entry it stands for (none for
// the heading and the rule).
struct ListLines {
  std::vector<std::string> lines;
  std::vector<const LibraryBoard*> entries;
};
ListLines MakeListLines(const std::vector<LibraryBoard>& ordered, const KeptProgress* progress);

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

std::optional<BoardPicture> ChooseLibraryBoard(Console& con, const BoardLibraryPlace& place,
                                               const KeptProgress* progress,
                                               LibraryListMemory* memory) {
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
  const std::vector<LibraryBoard> boards = PlayOrder(std::move(library.boards));
  const ListLines list = MakeListLines(boards, progress);
  // The title stands before the lines.
  std::vector<std::string> items{std::string(LibraryTitle)};
  items.insert(items.end(), list.lines.begin(), list.lines.end());
  ListSetup setup = LibraryListSetup;
  const int entryRows = static_cast<int>(list.lines.size()) - setup.fixedCount;
  setup.height = setup.fixedCount + std::min(entryRows, MostBoardRows);
  setup.mostEntries = static_cast<int>(items.size()) - 1 + LineCommandRoom;
  setup.highlight = setup.fixedCount + 1;
  for (size_t i = 0; memory && i < list.entries.size(); ++i) {
    if (list.entries[i] && list.entries[i]->name == memory->lastChosen)
      setup.highlight = static_cast<int>(i) + 1;
  }
  for (;;) {
    const ListAnswer answer = ChooseFromList(con, setup, items);
    if (!answer.chosen) return std::nullopt;
    // An entry the line commands made, or the rule over the puzzles,
    // chooses nothing: the list stays open there.
    const LibraryBoard* entry = answer.entry && *answer.entry >= 1
                                    ? list.entries[static_cast<size_t>(*answer.entry) - 1]
                                    : nullptr;
    if (entry) {
      if (memory) memory->lastChosen = entry->name;
      return entry->board;
    }
    if (answer.entry) setup.highlight = *answer.entry;
  }
}

namespace {

ListLines MakeListLines(const std::vector<LibraryBoard>& ordered, const KeptProgress* progress) {
  std::vector<LineTexts> texts;
  ColumnWidths widths;
  for (const LibraryBoard& entry : ordered) {
    texts.push_back(EntryTexts(entry, progress));
    widths.board = std::max(widths.board, texts.back().board.size());
    widths.size = std::max(widths.size, texts.back().size.size());
    widths.best = std::max(widths.best, texts.back().best.size());
  }
  ListLines list;
  list.lines.push_back(ListLine({.board = std::string(BoardHeading),
                                 .size = std::string(SizeHeading),
                                 .pieces = std::string(PiecesHeading),
                                 .best = std::string(BestHeading),
                                 .name = std::string(NameHeading)},
                                widths));
  list.entries.push_back(nullptr);
  for (size_t i = 0; i < ordered.size(); ++i) {
    if (i > 0 && IsPuzzle(ordered[i].board) && !IsPuzzle(ordered[i - 1].board)) {
      list.lines.push_back(PuzzlesRule());
      list.entries.push_back(nullptr);
    }
    list.lines.push_back(ListLine(texts[i], widths));
    list.entries.push_back(&ordered[i]);
  }
  return list;
}

}  // namespace

std::vector<std::string> LibraryListLines(const std::vector<LibraryBoard>& ordered,
                                          const KeptProgress* progress) {
  return MakeListLines(ordered, progress).lines;
}

}  // namespace lumora
