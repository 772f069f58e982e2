// " Exit?  <Yes/No> ?": the one way out of the program.
#pragma once

#include "console/colours.h"
#include "console/console.h"
#include "model/program.h"
#include "ui/prompt_dialog.h"

namespace lumora {

// The one-line yes/no question in the middle of the screen: the exit
// question and the Expert game's "Exit expert mode?".
inline constexpr DialogSetup YesNoQuestionBox{.row = 14,
                                              .col = 33,
                                              .width = 34,
                                              .height = 1,
                                              .headerCount = 1,
                                              .firstLine = 1,
                                              .lastLine = 1,
                                              .inputMode = DialogInput::OneKey,
                                              .frameColour = Colour::Cyan,
                                              .headerColour = Colour::Brown,
                                              .bodyColour = Colour::Brown};

// Asks whether to end the program; true for y or Y. On any other key the
// screen, the cursor and its place come back as they were.
bool ExitQuestion(Console& con);

// Ends the program with status 0: an Expert clock still counting is stopped
// first, and the console leaves the terminal as it was found.
[[noreturn]] void EndGame(Console& con, ExpertData& expert);

}  // namespace lumora
