// The prompt dialog: messages, one-key questions, scrollable texts and
// one-line text entry, over lines of the shared TextLines.
#pragma once

#include "model/program.h"

namespace lumora {

void PromptDialog(Program& g, int row, int col, int width, int height, int headerCount,
                  int firstLine, int lastLine, int inputMode, int frameColour, int headerColour,
                  int bodyColour);

}  // namespace lumora
