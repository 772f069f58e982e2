// The scrolling list with one highlighted entry, quick search and line
// commands.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "model/program.h"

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
};

// items: entry 0 is the title, 1..itemCount the list; the span's size is the
// array's capacity, which the line commands never write past. selection:
// in, the entry to highlight first; out, the entry chosen, negative when the
// list was left with Esc or Ctrl+Enter.
void ListSelector(Program& g, std::span<std::string> items, int16_t& itemCount,
                  int16_t& selection, const ListSetup& setup);

int LetterScanCode(std::string_view text);
std::string AltLetterKey(std::string_view text);

}  // namespace lumora
