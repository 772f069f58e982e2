// Framed boxes, the one-slot screen save, and printing without control
// characters.
#pragma once

#include <string_view>

#include "console/screen.h"

namespace lumora {

void DrawBox(Screen& scr, int left, int right, int top, int bottom);
void SaveScreen(Screen& scr);
void RestoreScreen(Screen& scr);
void PrintPrintable(Screen& scr, std::string_view text);

}  // namespace lumora
