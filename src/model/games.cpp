#include "model/games.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "console/colours.h"
#include "console/rounding.h"
#include "model/catalogue.h"
#include "model/picture_board.h"
#include "model/render.h"

namespace lumora {

namespace {

// Geometry and screen layout of one game. The search board sits to the left
// of the play board, mirrored about the screen's middle, except on the long
// 3x20 board, where the two boards are stacked.
struct GameLayout {
  int16_t height;
  int16_t width;
  int16_t playRow;
  int16_t playCol;
  int16_t searchRow;
  int16_t searchCol;  // 0: 82 - 2 * width - playCol
  int16_t labelGap;
};

constexpr GameLayout GameLayouts[] = {
    {0, 0, 0, 0, 0, 0, 0},      // no game 0
    {8, 10, 5, 46, 5, 0, 2},    // 1: 8x8 without its corners
    {6, 12, 5, 44, 5, 0, 2},    // 2: 6x10
    {5, 14, 5, 44, 5, 0, 2},    // 3: 5x12
    {4, 17, 5, 42, 5, 0, 2},    // 4: 4x15
    {3, 22, 4, 20, 11, 20, 1},  // 5: 3x20, boards stacked
    {8, 10, 5, 46, 5, 0, 2},    // 6: 8x8 with the centre hole
    {8, 10, 4, 46, 4, 0, 2},    // 7: 8x8 with a random hole
    {9, 12, 4, 46, 4, 0, 2},    // 8: cross, bars 4 wide
    {11, 14, 3, 44, 3, 0, 1},   // 9: cross, bars 3 wide
    {9, 10, 4, 44, 4, 0, 1},    // 10: cross, bars 5 wide
    {9, 11, 4, 44, 4, 0, 1},    // 11: vartel
};

// First row or column of a bar: 1 + floor(scale * r).
int16_t BarStart(double scale, double r) { return static_cast<int16_t>(1 + std::floor(scale * r)); }

// Draws the random hole or cross of games 7 to 10; the board is rebuilt from
// these values by every ResetBoard until the game is set up again.
void DrawRandomShape(Console& con, PuzzleBoard& m) {
  switch (m.GameId) {
    case Game::RandomHole: {
      con.Randomize(con.Clock());
      const int a = RoundHalfEven(6 * con.Random());
      const int b = RoundHalfEven(6 * con.Random());
      m.HoleCell = static_cast<int16_t>(11 + 10 * a + b);
      break;
    }
    case Game::CrossFourWide:
      m.CrossRow = BarStart(5.996, con.Random());
      m.CrossCol = BarStart(6.997, con.Random());
      break;
    case Game::CrossThreeWide:
      m.CrossRow = BarStart(8.999, con.Random());
      m.CrossCol = BarStart(9.991, con.Random());
      break;
    case Game::CrossFiveWide:
      m.CrossRow = BarStart(4.99, con.Random());
      m.CrossCol = BarStart(3.993, con.Random());
      break;
    default:
      break;
  }
}

// Opens the two bars of a cross (bar width k + 1) in an all-wall grid.
void OpenCross(PuzzleBoard& m, int k) {
  const int w = m.BoardWidth;
  for (int cell = 0; cell <= m.LastCell + 10; ++cell) m.BoardGrid[cell] = WallCell;
  for (int row = m.CrossRow; row <= m.CrossRow + k; ++row) {
    for (int col = 1; col <= w - 2; ++col) m.BoardGrid[row * w + col] = EmptyCell;
  }
  for (int row = 1; row <= m.BoardHeight; ++row) {
    for (int col = m.CrossCol; col <= m.CrossCol + k; ++col) m.BoardGrid[row * w + col] = EmptyCell;
  }
}

}  // namespace

BoardChoice ChosenBoard(const PuzzleBoard& m) {
  return {m.GameId, m.HoleCell, m.CrossRow, m.CrossCol, m.Picture};
}

void InitPalette(PuzzleBoard& m) {
  using namespace Colour;
  static constexpr int16_t Colours[16] = {
      Black,     LightBlue, LightRed,   LightMagenta, Red,     Green, White,    LightGrey,
      LightCyan, Yellow,    LightGreen, Cyan,         Magenta, Blue,  DarkGrey, Brown};
  for (int i = 0; i < 16; ++i) m.Palette[i] = Colours[i];
}

namespace {

// Sets one of the eleven games up, its random hole or cross where `shape`
// has it, or drawn afresh when there is none.
void SetupElevenGame(Program& g, Game game, const BoardChoice* shape) {
  // Only the eleven games exist; any other number leaves the current game as
  // it is rather than half switching to nothing.
  if (game < Game::CornerlessEightByEight || game > Game::Vartel) return;
  const BoardChoice lastBoard = ChosenBoard(g.board);
  if (g.board.Picture) {
    // A library board's set gave its pieces their letters' colours.
    InitPalette(g.board);
    g.board.Picture.reset();
  }

  g.board.PieceCount = PentominoPieces;
  g.board.ShapeSteps = PentominoSteps;
  g.board.GameId = game;
  const GameLayout& layout = GameLayouts[static_cast<int>(game)];
  g.board.BoardHeight = layout.height;
  g.board.BoardWidth = layout.width;
  g.places.PlayRow = layout.playRow;
  g.places.PlayCol = layout.playCol;
  g.places.SearchRow = layout.searchRow;
  g.places.SearchCol = layout.searchCol != 0
                           ? layout.searchCol
                           : static_cast<int16_t>(82 - 2 * layout.width - layout.playCol);
  g.places.LabelGap = layout.labelGap;
  if (game == Game::Vartel) {
    g.board.PieceCount = VartelPieces;
    g.board.ShapeSteps = VartelSteps;
  }
  if (game == Game::CornerlessEightByEight) g.progress.Points = 0;
  if (shape) {
    g.board.HoleCell = shape->HoleCell;
    g.board.CrossRow = shape->CrossRow;
    g.board.CrossCol = shape->CrossCol;
  } else {
    DrawRandomShape(g.con, g.board);
  }

  g.board.LastCell = static_cast<int16_t>(g.board.BoardWidth * (g.board.BoardHeight + 2) - 1);
  g.board.BottomRowCell = static_cast<int16_t>(g.board.BoardWidth * g.board.BoardHeight + 1);
  LoadPieceSet(g.board);
  ResetBoard(g.board);
  // Another board starts without solutions: the last board's would decode
  // into nonsense on it. Paging finds the empty board, as after a search
  // that found nothing. The same board set up again keeps its solutions.
  if (ChosenBoard(g.board) != lastBoard) {
    g.store = SolutionStoreData{};
    g.search.SolutionCount = 0;
  }
  DrawPieceTray(g.scr, g.board);
}

// The board a picture is played on before its pieces go in place: its grid,
// the set's pieces at its width, the palette. Made aside, so that a picture
// that cannot be played changes nothing.
PuzzleBoard BoardForPicture(const PuzzleBoard& current, const BoardPicture& board) {
  PuzzleBoard m = current;
  m.PieceCount = PentominoPieces;
  m.ShapeSteps = PentominoSteps;
  m.GameId = Game::LibraryBoard;
  m.BoardHeight = static_cast<int16_t>(board.height);
  m.BoardWidth = static_cast<int16_t>(PictureGridWidth(board.width));
  m.LastCell = static_cast<int16_t>(m.BoardWidth * (m.BoardHeight + 2) - 1);
  m.BottomRowCell = static_cast<int16_t>(m.BoardWidth * m.BoardHeight + 1);
  LoadPieceSet(m);
  InitPalette(m);
  KeepPieces(m, board.pieces);
  return m;
}

void PlayPicture(Program& g, PuzzleBoard m, std::shared_ptr<const PictureBoard> made) {
  m.Picture = std::move(made);
  ResetBoard(m);
  g.board = std::move(m);
  const BoardPicture& board = g.board.Picture->picture;
  g.places = PictureLayout(board.height, board.width, g.board.BoardWidth);
  g.store = SolutionStoreData{};
  g.search.SolutionCount = 0;
  DrawPieceTray(g.scr, g.board);
}

}  // namespace

void SetupGame(Program& g, Game game) { SetupElevenGame(g, game, nullptr); }

std::optional<std::string> SetupGame(Program& g, const BoardPicture& board) {
  if (!BoardFitsScreen(board.height, board.width)) {
    return "the board " + std::to_string(board.height) + "x" + std::to_string(board.width) +
           " does not fit the screen";
  }
  PuzzleBoard m = BoardForPicture(g.board, board);
  auto made = MakePictureBoard(m, board);
  if (const auto* fault = std::get_if<std::string>(&made)) return *fault;
  PlayPicture(g, std::move(m), std::get<std::shared_ptr<const PictureBoard>>(std::move(made)));
  return std::nullopt;
}

void SetupGame(Program& g, const BoardChoice& board) {
  if (board.GameId != Game::LibraryBoard) {
    SetupElevenGame(g, board.GameId, &board);
    return;
  }
  if (!board.Picture) return;
  // The picture was made when the board was first chosen: it stays the
  // board chosen.
  PlayPicture(g, BoardForPicture(g.board, board.Picture->picture), board.Picture);
}

void ResetBoard(PuzzleBoard& m) {
  const int w = m.BoardWidth;
  for (int cell = 0; cell <= m.LastCell; ++cell) m.BoardGrid[cell] = WallCell;
  for (int row = 1; row <= m.BoardHeight; ++row) {
    for (int col = 1; col <= w - 2; ++col) m.BoardGrid[row * w + col] = EmptyCell;
  }
  for (int p = 1; p <= m.PieceCount; ++p) {
    m.PieceState[p][Orientation] = 0;
    m.PieceState[p][Anchor] = m.BoardWidth;
  }
  ApplyBoardShape(m);
}

void ApplyBoardShape(PuzzleBoard& m) {
  m.LastCell = static_cast<int16_t>(m.BoardWidth * (m.BoardHeight + 2) - 1);
  auto wall = [&m](int cell) { m.BoardGrid[cell] = WallCell; };
  switch (m.GameId) {
    case Game::CentreHole:
      for (int cell : {44, 45, 54, 55}) wall(cell);
      break;
    case Game::RandomHole:
      wall(m.HoleCell);
      wall(m.HoleCell + 1);
      wall(m.HoleCell + m.BoardWidth);
      wall(m.HoleCell + m.BoardWidth + 1);
      break;
    case Game::CrossFourWide:
      OpenCross(m, 3);
      break;
    case Game::CrossThreeWide:
      OpenCross(m, 2);
      break;
    case Game::CrossFiveWide:
      OpenCross(m, 4);
      break;
    case Game::CornerlessEightByEight:
      for (int cell : {11, 18, 81, 88}) wall(cell);
      break;
    case Game::LibraryBoard:
      ApplyPicture(m);
      break;
    default:
      break;
  }
}

int16_t FirstFreeLevel(const PuzzleBoard& m) {
  int placed = 0;
  for (int p = 1; p <= m.PieceCount; ++p) {
    if (m.PieceState[p][Orientation] > 0) ++placed;
  }
  return static_cast<int16_t>(1 + placed);
}

}  // namespace lumora
