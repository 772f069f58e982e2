// The scrolling list with one highlighted entry, quick search and line
// commands.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "model/program.h"

namespace lumora {

// items: entry 0 is the title, 1..itemCount the list; the span's size is the
// array's capacity, which the line commands never write past.
void ListSelector(Program& g, std::span<std::string> items, int row, int col, int width,
                  int height, int16_t& itemCount, int fixedCount, int16_t& selection, int mode);

int LetterScanCode(std::string_view text);
std::string AltLetterKey(std::string_view text);

}  // namespace lumora
