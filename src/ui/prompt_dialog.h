// The prompt dialog: messages, one-key questions, scrollable texts and
// one-line text entry, over lines of the shared TextLines.
#pragma once

#include "console/colours.h"
#include "model/program.h"

namespace lumora {

// What the dialog takes from the player: ViewOnly scrolls until Enter or
// Esc; OneKey stores the next key, lower-cased, in the answer line; Text
// appends what is typed to the answer line until Enter or Esc.
enum class DialogInput { ViewOnly = 0, OneKey = 1, Text = 2 };

struct DialogSetup {
  int row = 0;          // the frame's top line
  int col = 0;          // the frame's left line is at col-1, the text starts at col+2
  int width = 0;        // text columns per row
  int height = 0;       // text rows inside the frame, the heading rows included
  int headerCount = 0;  // lines 0..headerCount-1 are headings, never scrolled
  int firstLine = 0;    // the body line shown first
  int lastLine = 0;     // the last line shown, also the answer line
  DialogInput inputMode = DialogInput::ViewOnly;
  int frameColour = Colour::Black;  // on black, as the whole box
  int headerColour = Colour::Black;
  int bodyColour = Colour::Black;
};

void PromptDialog(Program& g, const DialogSetup& setup);

}  // namespace lumora
