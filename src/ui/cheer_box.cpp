#include "ui/cheer_box.h"

#include "ui/box.h"
#include "ui/prompt_dialog.h"

namespace lumora {

namespace {

// The page that keeps the screen under the cheer: the dialog's own save
// slot is taken by the dialog inside it.
constexpr int VisiblePage = 1;
constexpr int CheerSavePage = 3;

}  // namespace

void CheerBox(Console& con) {
  Screen& scr = con.screen();
  con.Beep();
  scr.CopyPage(VisiblePage, CheerSavePage);
  scr.Color(Colour::Cyan, Colour::Cyan);
  DrawBox(scr, 31, 58, 10, 12);
  ShowMessage(con,
              {.row = 10,
               .col = 32,
               .width = 24,
               .height = 1,
               .headerCount = 0,
               .firstLine = 0,
               .lastLine = 9,
               .inputMode = DialogInput::OneKey,
               .frameColour = Colour::Black,
               .headerColour = Colour::Black,
               .bodyColour = Colour::Yellow},
              " Yippee!!! You did it. ");
  scr.CopyPage(CheerSavePage, VisiblePage);
}

}  // namespace lumora
