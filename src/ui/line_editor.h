// One text in a one-row window: shown (display mode) or edited in place.
#pragma once

#include <string>

#include "model/program.h"

namespace lumora {

// Display shows the text and returns the next key; Edit lets the player
// change the text until a key that the editor does not handle.
enum class EditMode { Display = 0, Edit = 3 };

void LineEditor(Program& g, int row, int col, int width, std::string& text, std::string& key,
                EditMode editMode, int foreColour, int backColour);

}  // namespace lumora
