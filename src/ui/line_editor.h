// One text in a one-row window: shown (display mode) or edited in place.
#pragma once

#include <string>

#include "model/program.h"

namespace lumora {

void LineEditor(Program& g, int row, int col, int width, std::string& text, std::string& key,
                int editMode, int foreColour, int backColour);

}  // namespace lumora
