#include <string>

#include "console/screen.h"
#include "menu/menu.h"
#include "solver/solve.h"
#include "ui/prompt_dialog.h"

namespace lumora {

void StatisticsScreen(Program& g) {
  int64_t piecesPut = 0;
  for (int level = 1; level <= g.model.PieceCount; ++level)
    piecesPut += g.search.PlacementsAtLevel[level];
  const int32_t solutions = g.search.PlacementsAtLevel[g.model.PieceCount];
  const float timeUsed = SearchSeconds(g);
  const float perSolution = timeUsed / static_cast<float>(solutions == 0 ? 1 : solutions);
  const float rateTime = timeUsed == 0 ? 1.0f : timeUsed;

  g.dialog.TextLines[0] = "  Statistics";
  g.dialog.TextLines[1] = "  Number of solutions   " + FormatMask(solutions, "###########");
  g.dialog.TextLines[2] = "  Time used             " + FormatMask(timeUsed, "########.## sec");
  g.dialog.TextLines[3] = "  Time/solution         " + FormatMask(perSolution, "#######.### sec");
  g.dialog.TextLines[4] =
      "  Attempts to solve     " + FormatMask(g.search.AttemptCount, "###########");
  g.dialog.TextLines[5] =
      "  Pieces put            " + FormatMask(static_cast<double>(piecesPut), "###########");
  g.dialog.TextLines[6] =
      "  Attempts/sec          " +
      FormatMask(static_cast<float>(g.search.AttemptCount) / rateTime, "###########");
  g.dialog.TextLines[7] = "  Pieces/sec            " +
                          FormatMask(static_cast<float>(piecesPut) / rateTime, "###########");
  g.dialog.TextLines[9] = "";
  PromptDialog(g, {.row = 14, .col = 28, .width = 46, .height = 8, .headerCount = 1, .firstLine = 1,
                   .lastLine = 7, .inputMode = DialogInput::ViewOnly,
                   .frameColour = Colour::LightMagenta, .headerColour = Colour::White,
                   .bodyColour = Colour::LightGrey});
}

}  // namespace lumora
