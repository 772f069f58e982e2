/*
 * Shows the counters of the last search in a view-only box: solutions, time used, time per
 * solution, attempts, pieces put and the two rates per second, plus the board's symmetry count on
 * a library board. Every figure is derived when the screen opens, from the search counters and
 * SearchSeconds, and nothing is changed.
 */
#include <string>
#include <vector>

#include "console/screen.h"
#include "menu/menu.h"
#include "menu/solve.h"
#include "model/picture_board.h"
#include "ui/prompt_dialog.h"

namespace lumora {

void StatisticsScreen(Program& g) {
  // Every placement at every level from 1 to PieceCount, summed in 64 bits.
  int64_t piecesPut = 0;
  for (int level = 1; level <= g.board.PieceCount; ++level)
    piecesPut += g.search.PlacementsAtLevel[level];
  // The last level's placements are every completion found; a library
  // board lists them once up to its symmetries, as the search counted them.
  const int32_t completions = g.search.PlacementsAtLevel[g.board.PieceCount];
  const bool library = g.board.GameId == Game::LibraryBoard;
  // On a library board with at least one completion, SolutionCount is shown instead. Otherwise the
  // completions themselves are shown, so none found gives 0.
  const int32_t solutions = library && completions > 0 ? g.search.SolutionCount : completions;
  const float timeUsed = SearchSeconds(g.search);
  // With no solutions the divisor is 1, so the time per solution then equals the whole time.
  const float perSolution = timeUsed / static_cast<float>(solutions == 0 ? 1 : solutions);
  // A time of zero is replaced by 1 second, so both rates then show the raw counts instead of
  // dividing by zero.
  const float rateTime = timeUsed == 0 ? 1.0f : timeUsed;

  const float attemptRate = static_cast<float>(g.search.AttemptCount) / rateTime;
  const float pieceRate = static_cast<float>(piecesPut) / rateTime;
  std::vector<std::string> lines = {
      "  Statistics",
      "  Number of solutions   " + FormatMask(solutions, "###########"),
      "  Time used             " + FormatMask(timeUsed, "########.## sec"),
      "  Time/solution         " + FormatMask(perSolution, "#######.### sec"),
      "  Attempts to solve     " + FormatMask(g.search.AttemptCount, "###########"),
      "  Pieces put            " + FormatMask(static_cast<double>(piecesPut), "###########"),
      "  Attempts/sec          " + FormatMask(attemptRate, "###########"),
      "  Pieces/sec            " + FormatMask(pieceRate, "###########"),
  };
  if (library) {
    lines.push_back("  Board symmetries      " +
                    FormatMask(BoardSymmetryCount(g.board), "###########"));
  }
  const int height = static_cast<int>(lines.size());
  PromptDialog(g.con,
               {.row = 14,
                .col = 28,
                .width = 46,
                .height = height,
                .headerCount = 1,
                .firstLine = 1,
                .lastLine = height - 1,
                .inputMode = DialogInput::ViewOnly,
                .frameColour = Colour::LightMagenta,
                .headerColour = Colour::White,
                .bodyColour = Colour::LightGrey},
               lines);
}

}  // namespace lumora
