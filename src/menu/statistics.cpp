#include <string>

#include "console/screen.h"
#include "menu/menu.h"
#include "solver/solve.h"
#include "ui/prompt_dialog.h"

namespace lumora {

void StatisticsScreen(Program& g) {
  int64_t piecesPut = 0;
  for (int level = 1; level <= g.PieceCount; ++level) piecesPut += g.PlacementsAtLevel[level];
  const int32_t solutions = g.PlacementsAtLevel[g.PieceCount];
  const float timeUsed = SearchSeconds(g);
  const float perSolution = timeUsed / static_cast<float>(solutions == 0 ? 1 : solutions);
  const float rateTime = timeUsed == 0 ? 1.0f : timeUsed;

  g.TextLines[0] = "  Statistics";
  g.TextLines[1] = "  Number of solutions   " + FormatMask(solutions, "###########");
  g.TextLines[2] = "  Time used             " + FormatMask(timeUsed, "########.## sec");
  g.TextLines[3] = "  Time/solution         " + FormatMask(perSolution, "#######.### sec");
  g.TextLines[4] = "  Attempts to solve     " + FormatMask(g.AttemptCount, "###########");
  g.TextLines[5] = "  Pieces put            " + FormatMask(static_cast<double>(piecesPut), "###########");
  g.TextLines[6] = "  Attempts/sec          " +
                   FormatMask(static_cast<float>(g.AttemptCount) / rateTime, "###########");
  g.TextLines[7] = "  Pieces/sec            " +
                   FormatMask(static_cast<float>(piecesPut) / rateTime, "###########");
  g.TextLines[9] = "";
  PromptDialog(g, {.row = 14, .col = 28, .width = 46, .height = 8, .headerCount = 1, .firstLine = 1,
                   .lastLine = 7, .inputMode = DialogInput::ViewOnly,
                   .frameColour = Colour::LightMagenta, .headerColour = Colour::White,
                   .bodyColour = Colour::LightGrey});
}

}  // namespace lumora
