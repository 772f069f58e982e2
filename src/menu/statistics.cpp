#include <array>
#include <string>

#include "console/screen.h"
#include "menu/menu.h"
#include "solver/solve.h"
#include "ui/prompt_dialog.h"

namespace lumora {

void StatisticsScreen(Program& g) {
  int64_t piecesPut = 0;
  for (int level = 1; level <= g.board.PieceCount; ++level)
    piecesPut += g.search.PlacementsAtLevel[level];
  const int32_t solutions = g.search.PlacementsAtLevel[g.board.PieceCount];
  const float timeUsed = SearchSeconds(g.search);
  const float perSolution = timeUsed / static_cast<float>(solutions == 0 ? 1 : solutions);
  const float rateTime = timeUsed == 0 ? 1.0f : timeUsed;

  const float attemptRate = static_cast<float>(g.search.AttemptCount) / rateTime;
  const float pieceRate = static_cast<float>(piecesPut) / rateTime;
  const std::array<std::string, 8> lines = {
      "  Statistics",
      "  Number of solutions   " + FormatMask(solutions, "###########"),
      "  Time used             " + FormatMask(timeUsed, "########.## sec"),
      "  Time/solution         " + FormatMask(perSolution, "#######.### sec"),
      "  Attempts to solve     " + FormatMask(g.search.AttemptCount, "###########"),
      "  Pieces put            " + FormatMask(static_cast<double>(piecesPut), "###########"),
      "  Attempts/sec          " + FormatMask(attemptRate, "###########"),
      "  Pieces/sec            " + FormatMask(pieceRate, "###########"),
  };
  PromptDialog(g.con,
               {.row = 14, .col = 28, .width = 46, .height = 8, .headerCount = 1, .firstLine = 1,
                .lastLine = 7, .inputMode = DialogInput::ViewOnly,
                .frameColour = Colour::LightMagenta, .headerColour = Colour::White,
                .bodyColour = Colour::LightGrey},
               lines);
}

}  // namespace lumora
