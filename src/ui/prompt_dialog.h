// The prompt dialog: messages, one-key questions, scrollable texts and
// one-line text entry, over the caller's own lines.
#pragma once

#include <span>
#include <string>

#include "console/colours.h"
#include "console/console.h"

namespace lumora {

// What the dialog takes from the player: ViewOnly scrolls until Enter or
// Esc; OneKey returns the next key, lower-cased; Text takes what is typed
// onto the answer line until Enter or Esc.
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
  bool closesOnF1 = false;  // ViewOnly: F1 closes it too, as Enter and Esc do
};

// The wide box that says what went wrong, on row 15 over the whole width.
inline constexpr DialogSetup FaultBox{.row = 14,
                                      .col = 4,
                                      .width = 72,
                                      .height = 1,
                                      .headerCount = 1,
                                      .firstLine = 0,
                                      .lastLine = 1,
                                      .inputMode = DialogInput::OneKey,
                                      .frameColour = Colour::LightMagenta,
                                      .headerColour = Colour::LightGrey,
                                      .bodyColour = Colour::White};

// What the player did in a dialog.
struct DialogAnswer {
  std::string key;   // the key that closed it (OneKey: lower-cased)
  std::string text;  // Text: the answer line as typed, begun from the line given
  int topLine = 0;   // the body line on top of the window when it closed
};

// Shows lines[0..setup.lastLine] in a framed box over the screen, which it
// saves first and puts back at the end; lines past the span are empty.
DialogAnswer PromptDialog(Console& con, const DialogSetup& setup,
                          std::span<const std::string> lines);

// Shows one line of text, the dialog's line 0, until a key.
void ShowMessage(Console& con, const DialogSetup& setup, const std::string& text);

// A OneKey dialog: true when the answer is y or Y.
bool AskYesNo(Console& con, const DialogSetup& setup, std::span<const std::string> lines);

}  // namespace lumora
