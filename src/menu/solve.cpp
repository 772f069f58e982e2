#include "menu/solve.h"

#include <array>
#include <string>

#include "console/colours.h"
#include "model/games.h"
#include "model/picture_board.h"
#include "model/placement.h"
#include "model/render.h"
#include "search/search.h"
#include "search/search_constants.h"
#include "search/solution_store.h"
#include "ui/prompt_dialog.h"

namespace lumora {

namespace {

// Symmetry-breaking placements for a search from an empty board: one piece
// in each of a short list of positions that together stand for every
// position of that piece up to the symmetries of the board, one search each.
struct SymmetricStart {
  Game game;
  int piece;
  int orientation;
  std::array<int, 10> anchors;  // ends at the first 0
  // From this placement on (0-based) the piece lies on the board's mirror
  // axis and the mirror search is used; -1 for none.
  int mirrorFrom;
};

// The X's anchor is its top square, one row above its centre. On the 5x12
// board the last five X positions put the centre on the middle row.
constexpr std::array<SymmetricStart, 6> SymmetricStarts = {{
    {Game::SixByTen, 2, 1, {15, 16, 17, 26, 27, 28, 29}, -1},
    {Game::FiveByTwelve, 2, 1, {17, 18, 19, 20, 30, 31, 32, 33, 34}, 4},
    {Game::FourByFifteen, 2, 1, {20, 21, 22, 23, 24}, -1},
    {Game::ThreeByTwenty, 8, 5, {26}, -1},
    {Game::CentreHole, 4, 1, {11, 12}, -1},
    {Game::CornerlessEightByEight, 4, 2, {13, 23, 14, 38, 24}, -1},
}};

constexpr const char* SearchingText = "Searching ...     ";
constexpr const char* SearchingBlank = "                ";

int16_t StartShowLevel(SearchPace pace) { return pace == SearchPace::Fast ? ShowFast : ShowSlow; }

// On the 4x15 board the X on the middle column is searched with the I
// lying flat in four places, the last of which the dead-region test would
// refuse.
constexpr int MiddleColumnXAnchor = 25;
constexpr std::array<int, 4> MiddleColumnIAnchors = {18, 20, 69, 70};

void SearchMiddleColumnX(Program& g, const LevelSearches& searches) {
  constexpr int X = 2;
  constexpr int I = 4;
  constexpr int Flat = 1;
  constexpr int Level = 3;
  PlacePiece(g.board, X, 1, MiddleColumnXAnchor);
  for (size_t i = 0; i < MiddleColumnIAnchors.size(); ++i) {
    if (i > 0) RemovePiece(g.board, I);
    if (i + 1 < MiddleColumnIAnchors.size()) {
      PlacePiece(g.board, I, Flat, MiddleColumnIAnchors[i]);
    } else {
      PlacePieceUnchecked(g.board, I, Flat, MiddleColumnIAnchors[i]);
    }
    if (i == 0) {
      g.board.NextLevel = Level;
      g.board.LevelCell[1] = static_cast<int16_t>(MiddleColumnIAnchors[0]);
      g.board.LevelCell[2] = static_cast<int16_t>(MiddleColumnIAnchors[0]);
    }
    searches.level(g, Level);
  }
}

// Where the vartel search puts its A before it starts, and the cell the A
// encloses there, walled: the first place, or the other one once the board
// has been solved by hand.
struct VartelStartA {
  int orientation;
  int anchor;
  int enclosed;
};
constexpr VartelStartA VartelFirstA{4, 12, 24};
constexpr VartelStartA VartelHandSolvedA{1, 67, 90};

void PutStartA(PuzzleBoard& m, const VartelStartA& start) {
  constexpr int A = 1;
  m.NextLevel = 2;
  PlacePiece(m, A, start.orientation, start.anchor);
  m.BoardGrid[start.enclosed] = WallCell;
}

void SearchSymmetricStarts(Program& g, SearchPace pace, const LevelSearches& searches) {
  const SymmetricStart* start = nullptr;
  for (const SymmetricStart& s : SymmetricStarts) {
    if (s.game == g.board.GameId) start = &s;
  }
  if (start == nullptr) return;
  if (g.board.GameId == Game::ThreeByTwenty) g.search.ShowLevel = StartShowLevel(pace);
  SearchControls(g);
  for (size_t i = 0; i < start->anchors.size() && start->anchors[i] != 0; ++i) {
    PlacePiece(g.board, start->piece, start->orientation, start->anchors[i]);
    g.board.NextLevel = 2;
    g.board.LevelCell[1] = static_cast<int16_t>(g.board.BoardWidth + 1);
    if (start->mirrorFrom >= 0 && static_cast<int>(i) >= start->mirrorFrom) {
      searches.mirror(g, g.board.NextLevel);
    } else {
      searches.level(g, g.board.NextLevel);
    }
    RemovePiece(g.board, start->piece);
  }
  if (g.board.GameId == Game::FourByFifteen) SearchMiddleColumnX(g, searches);
}

void SearchVartelStart(Program& g, SearchPace pace, const LevelSearches& searches) {
  g.search.SolutionCount = 0;
  SnapshotSolution(g.store, g.board, g.search.SolutionCount);
  g.search.SolutionCount = 1;
  SnapshotSolution(g.store, g.board, g.search.SolutionCount);
  if (g.progress.HandSolved < 2) {
    g.search.ShowLevel = StartShowLevel(pace);
    g.progress.HandSolved = 0;
    if (g.board.NextLevel == 1) PutStartA(g.board, VartelFirstA);
  } else if (g.board.NextLevel == 1) {
    PutStartA(g.board, VartelHandSolvedA);
  }
  g.search.SearchStartTime = ClockNow(g.con);
  g.search.SolutionCount = 0;
  g.search.AttemptCount = 0;
  g.search.SearchStartLevel = g.board.NextLevel;
  searches.twins(g, g.board.NextLevel);
}

void PrintSearchingLine(Program& g, const char* text) {
  g.scr.Locate(SearchingLineRow(g.board, g.places), g.places.SearchCol);
  g.scr.PrintLine(text);
}

}  // namespace

void RunChosenSearch(Program& g, SearchPace pace) {
  RunChosenSearchWith(g, pace, {SearchLevel, SearchLevelMirror, SearchLevelTwins});
}

void RunChosenSearchWith(Program& g, SearchPace pace, const LevelSearches& searches) {
  g.search.KeptSymmetries = StartSymmetries(g.board);
  if (g.board.NextLevel == 1 && g.board.GameId < Game::RandomHole) {
    SearchSymmetricStarts(g, pace, searches);
  } else if (g.board.GameId == Game::Vartel) {
    SearchVartelStart(g, pace, searches);
  } else {
    searches.level(g, g.board.NextLevel);
  }
}

void Solve(Program& g) {
  // Not interrupted: an Esc that stopped an earlier search stopped only that one.
  g.search.Interrupted = false;
  g.search.SearchStartTime = ClockNow(g.con);
  g.search.SolutionCount = 0;
  g.search.AttemptCount = 0;
  // The watchable pace belongs to the search in which "-" was pressed.
  g.search.WatchedPace = false;
  if (g.progress.HandSolved < 2) g.progress.HandSolved = 0;
  g.scr.Color(Colour::Cyan);
  PrintSearchingLine(g, SearchingText);
  RunChosenSearch(g, SearchPace::AsPlayed);
  if (g.search.WatchedPace) ShowPaceMarker(g.scr, g.board, g.places, false);
  PrintSearchingLine(g, SearchingBlank);
  g.search.SearchEndTime = ClockNow(g.con);
}

void ReportOutcome(Program& g) {
  std::string message;
  if (g.search.Interrupted) {
    message = "Search was interrupted";
  } else if (g.search.SolutionCount > 0) {
    message = "No more solutions";
    PrintSolutionLabel(g.scr, g.places, g.places.PlayRow - g.places.LabelGap, g.places.PlayCol,
                       g.search.SolutionCount, std::nullopt, "    ");
    g.scr.PrintLine();
  } else {
    message = "No solution ";
  }
  ShowMessage(g.con,
              {.row = g.board.BoardHeight + g.places.SearchRow + 2,
               .col = g.places.SearchCol - 2,
               .width = 26,
               .height = 1,
               .headerCount = 0,
               .firstLine = 0,
               .lastLine = 1,
               .inputMode = DialogInput::OneKey,
               .frameColour = Colour::Black,
               .headerColour = Colour::Brown,
               .bodyColour = Colour::Brown},
              message);
  g.con.WaitKey();
}

float SearchSeconds(const SearchCounters& search) {
  return ClockSpan(search.SearchStartTime, search.SearchEndTime);
}

}  // namespace lumora
