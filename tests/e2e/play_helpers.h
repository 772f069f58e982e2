// Keys as a terminal sends them, board cells as screen positions, and the
// first steps that several play-throughs share.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "console/cp437.h"
#include "e2e/game_session.h"

namespace lumora::testing::keys {

inline const std::string Esc = "\x1b";
inline const std::string Enter = "\r";
inline const std::string CtrlC = "\x03";
inline const std::string Up = "\x1b[A";
inline const std::string Down = "\x1b[B";
inline const std::string Right = "\x1b[C";
inline const std::string Left = "\x1b[D";
inline const std::string Home = "\x1b[H";
inline const std::string End = "\x1b[F";
inline const std::string PageUp = "\x1b[5~";
inline const std::string PageDown = "\x1b[6~";
inline const std::string Delete = "\x1b[3~";
inline const std::string F1 = "\x1bOP";
inline const std::string F2 = "\x1bOQ";

}  // namespace lumora::testing::keys

namespace lumora::testing {

// A screen position.
struct At {
  int row;
  int col;
};

// The cell at board row r, column c (1-based) of a board whose wall frame
// starts at screen row top, column left: a cell is two columns wide.
constexpr At BoardCell(int top, int left, int r, int c) { return {top + r, left + 2 * c}; }

// The 6x10 board's wall frame starts at row 5, column 44.
constexpr At SixByTen(int r, int c) { return BoardCell(5, 44, r, c); }

constexpr int XColour = 12;  // the X's console colour, light red

// A board cell shows a full block in the colour of what lies there (black
// when empty).
inline bool CellShows(GameSession& game, At at, int colour) {
  return game.Glyph(at.row, at.col) == "\u2588" && game.Glyph(at.row, at.col + 1) == "\u2588" &&
         game.Fore(at.row, at.col) == colour && game.Fore(at.row, at.col + 1) == colour;
}

inline std::string ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// A text file as the game writes it from UTF-8 lines: code page 437 bytes,
// CR LF line ends. Characters code page 437 lacks are left out.
inline std::string AsCp437File(const std::string& utf8Lines) {
  std::string out;
  for (size_t i = 0; i < utf8Lines.size();) {
    const auto lead = static_cast<unsigned char>(utf8Lines[i]);
    const size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    const std::string glyph = utf8Lines.substr(i, n);
    i += n;
    if (glyph == "\n") {
      out += "\r\n";
      continue;
    }
    for (int b = 32; b < 256; ++b) {
      std::string known;
      AppendUtf8(known, Cp437ToUnicode[b]);
      if (known == glyph) {
        out += static_cast<char>(b);
        break;
      }
    }
  }
  return out;
}

// Starts the game and leaves the help for the first board.
inline ::testing::AssertionResult StartOnTheFirstBoard(GameSession& game) {
  auto help = game.StartAndWaitForHelp();
  if (!help) return help;
  return game.TypeUntil(keys::Esc, "Lumora pentomino puzzles");
}

// From the board through the game list to its entry (typed as its first
// letter), chosen with Enter until the screen shows `shown`.
inline ::testing::AssertionResult ChooseFromGameList(GameSession& game, const std::string& entry,
                                                     std::string_view shown) {
  auto chosen = game.ChooseFromMenu("Game select");
  if (!chosen) return chosen;
  auto list = game.WaitFor("Choose the game board");
  if (!list) return list;
  const std::string letter(1,
                           static_cast<char>(std::tolower(static_cast<unsigned char>(entry[0]))));
  auto highlighted = game.TypeUntil(
      letter, [&] { return game.Highlighted() == entry; }, entry + " highlighted");
  if (!highlighted) return highlighted;
  return game.TypeUntil(keys::Enter, shown);
}

// From the board to a running Expert game through the game list.
inline ::testing::AssertionResult StartAnExpertGame(GameSession& game) {
  return ChooseFromGameList(game, "Expert game", "Time left");
}

// Stops the running search with Esc, closes its outcome box (two keys) and
// leaves the game with Ctrl+C and "y".
inline ::testing::AssertionResult StopTheSearchAndQuit(GameSession& game) {
  game.Type(keys::Esc);
  auto stopped = game.WaitFor("Search was interrupted");
  if (!stopped) return stopped;
  game.Type("xx");
  game.Type(keys::CtrlC);
  return game.ExitWithYes();
}

// The search board of the 6x10 game as its cells' colours, to see it
// change.
inline std::string SearchBoardOf(GameSession& game) {
  std::string cells;
  for (int row = 5; row <= 12; ++row) {
    for (int col = 14; col <= 37; col += 2) cells += static_cast<char>('a' + game.Fore(row, col));
  }
  return cells;
}

// From start-up to the empty 3x20 board through the game list.
inline void ChooseThreeByTwenty(GameSession& game) {
  ASSERT_TRUE(StartOnTheFirstBoard(game));
  ASSERT_TRUE(game.ChooseFromMenu("Game select"));
  ASSERT_TRUE(game.WaitFor("Choose the game board"));
  ASSERT_TRUE(game.TypeUntil(
      "3", [&] { return !game.Term().ScreenContains("Choose"); }, "the game list to close"));
  ASSERT_TRUE(game.WaitForScreen("board_3x20"));
}

// The 3x20 board solved; the editor runs again on the empty board.
inline void SolveThreeByTwenty(GameSession& game) {
  ChooseThreeByTwenty(game);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_TRUE(game.ChooseFromMenu("Solve"));
  ASSERT_TRUE(game.WaitFor("No more solutions"));
  // One key closes the outcome, the next one starts the editor again.
  ASSERT_TRUE(game.TypeUntil(
      "x", [&] { return !game.Term().ScreenContains("No more solutions"); },
      "the outcome to close"));
  game.Type("x");
}

}  // namespace lumora::testing
