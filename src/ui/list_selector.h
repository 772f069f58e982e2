// The scrolling list with one highlighted entry, quick search and line
// commands.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "console/colours.h"
#include "console/console.h"

namespace lumora {

// What a list call does. DrawOnly draws the list and returns at once;
// LeaveDrawn lets the player choose and leaves the list on the screen;
// Popup saves the screen first and puts it back at the end; PopupByDigit
// is a Popup in which typing a digit that begins an entry chooses it.
enum class ListMode { DrawOnly = -1, LeaveDrawn = 0, Popup = -3, PopupByDigit = -4 };

struct ListSetup {
  int row = 0;         // the title's row, on the frame's top line
  int col = 0;         // the column where the entries' rows begin
  int width = 0;       // entry characters shown per row
  int height = 0;      // rows inside the frame, the fixed rows included
  int fixedCount = 0;  // entries 1..fixedCount stand in fixed rows above the window
  ListMode mode = ListMode::DrawOnly;
  int highlight = 1;   // the entry highlighted first (its sign is ignored)
  int itemColour = Colour::Brown;       // the entries, and where the Alt+Z split cuts
  int backColour = Colour::Black;
  int frameColour = Colour::Cyan;
  int titleColour = Colour::Yellow;
  int highlightBack = Colour::LightBlue;  // behind the highlighted entry
};

// What the player did in a list.
struct ListAnswer {
  int entry = 0;        // the entry highlighted when the list closed
  bool chosen = false;  // Enter, or a digit in a PopupByDigit list; not Esc or Ctrl+Enter
};

// Lets the player choose an entry. items: entry 0 is the title,
// 1..count the list; the span's size is the array's capacity, which the
// line commands (Alt+I, C, P, Z, D) never write past as they change the
// entries and their count. A DrawOnly list is drawn and answers at once with
// its highlight.
ListAnswer ChooseFromList(Console& con, const ListSetup& setup, std::span<std::string> items,
                          int& count);

// The key that Alt with the first letter of text sends (its scan code as
// an extended key's second character); 0 for no letter.
std::string AltLetterKey(std::string_view text);

}  // namespace lumora
