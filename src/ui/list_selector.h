// The scrolling list with one highlighted entry, quick search and line
// commands.
#pragma once

#include <optional>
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
  int highlight = 1;               // the entry highlighted first (its sign is ignored)
  int mostEntries = 0;             // the line commands grow the list up to this many entries, never
                                   // below the entries given
  int itemColour = Colour::Brown;  // the entries, and where the Alt+Z split cuts
  int backColour = Colour::Black;
  int frameColour = Colour::Cyan;
  int titleColour = Colour::Yellow;
  int highlightBack = Colour::LightBlue;  // behind the highlighted entry
};

// What the player did in a list.
struct ListAnswer {
  // The index among the caller's entries of the entry highlighted when the
  // list closed; none when that entry is one the line commands made (an
  // inserted, pasted-empty or split entry).
  std::optional<int> entry;
  bool chosen = false;  // Enter, or a digit in a PopupByDigit list; not Esc or Ctrl+Enter
};

// Lets the player choose an entry. items: entry 0 is the title, the rest
// the list. The line commands (Alt+I, C, P, Z, D) change the entries shown
// while the list is open, never the caller's; a copied or moved entry
// still answers with its index among the caller's entries. A DrawOnly list
// is drawn and answers at once with its highlight.
ListAnswer ChooseFromList(Console& con, const ListSetup& setup, std::span<const std::string> items);

// The key that Alt with the first letter of text sends (its scan code as
// an extended key's second character); 0 for no letter.
std::string AltLetterKey(std::string_view text);

}  // namespace lumora
