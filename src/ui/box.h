// Framed boxes, the one-slot screen save, and printing without control
// characters.
#pragma once

#include <string_view>

#include "model/program.h"

namespace lumora {

void DrawBox(Program& g, int left, int right, int top, int bottom);
void SaveScreen(Program& g);
void RestoreScreen(Program& g);
void PrintPrintable(Program& g, std::string_view text);

}  // namespace lumora
