// A board editor on the scripted console: a game set up as the main loop
// hands it over (emptied board, piece tray, NextLevel 1), stand-ins for the
// procedures above the editor, and the board as letters.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "editor/editor.h"
#include "model/games.h"
#include "model/placement.h"
#include "model/render.h"
#include "search/solution_store.h"
#include "support/test_program.h"

namespace lumora::testing {

// The main menu as the keys choose it: "n" a new game, "s" solve, "p" put
// pieces, "r" remove pieces (the board emptied), "c" clears the screen and
// goes on putting pieces; any other key goes on putting pieces.
inline MenuChoice ScriptedMenu(Program& g) {
  const std::string key = g.con.WaitKey();
  switch (key[0]) {
    case 'n':
      return MenuChoice::NewGame;
    case 's':
      return MenuChoice::Solve;
    case 'r':
      ResetBoard(g.board);
      DrawBoard(g.scr, g.board, g.drawn, g.places.PlayRow, g.places.PlayCol);
      DrawPieceTray(g.scr, g.board);
      return MenuChoice::BoardCleared;
    case 'c':
      g.scr.Clear();
      break;
    default:
      break;
  }
  return MenuChoice::KeepEditing;
}

// The cheer box's beep is all that is left of it.
inline void BeepingCheerBox(Console& con) { con.Beep(); }

// The Expert exit question: "y" leaves the game, any other key carries on.
inline bool ScriptedExpertEnd(Program& g) {
  const std::string key = g.con.WaitKey();
  if (key == "y") {
    g.expert.ExpertState = Expert::NoGame;
    return false;
  }
  return true;
}

// A clock that loses one second each time it is shown; time is up below 1.
inline void CountdownClock(Program& g) {
  g.expert.TimeLeft.fetch_sub(1);
  if (g.expert.TimeLeft.load() < 1) g.expert.ExpertState = Expert::TimeUp;
}

struct EditorRun {
  // Random numbers, when given, fix the random holes and crosses.
  explicit EditorRun(int game, std::vector<double> randoms = {}) {
    if (!randoms.empty()) t.con.SetRandomValues(std::move(randoms));
    t.StartAs(game);
    Program& p = *t.g;
    ResetBoard(p.board);
    DrawPieceTray(p.scr, p.board);
    p.board.NextLevel = 1;
  }

  Program& g() { return *t.g; }

  // What the editor calls above itself; a test may change them before Edit.
  EditorHooks hooks{.mainMenu = ScriptedMenu,
                    .cheer = BeepingCheerBox,
                    .showClock = CountdownClock,
                    .leaveExpert = ScriptedExpertEnd};

  // Puts a piece on the board before the editor runs, as a player would
  // have: its anchor recorded and NextLevel raised.
  void Put(char letter, int orientation, int anchor) {
    Program& p = g();
    const int piece = PieceNumber(letter);
    p.cursor.CursorCell = static_cast<int16_t>(anchor);
    PlacePieceAtCursor(p.board, p.cursor.CursorCell, piece, orientation, anchor);
    ASSERT_NE(p.board.PieceState[piece][Orientation], 0) << letter << " does not fit at " << anchor;
    p.board.LevelCell[p.board.NextLevel] = static_cast<int16_t>(anchor);
    ++p.board.NextLevel;
    DrawPieceTray(p.scr, p.board);
  }

  // Runs the editor over the keys of the script; answers why it returned.
  EditorOutcome Edit(std::string_view script) {
    t.con.Script(script);
    return EditBoard(g(), g().places.PlayRow, g().places.PlayCol, hooks);
  }

  int PieceNumber(char letter) {
    for (int i = 1; i <= g().board.PieceCount; ++i) {
      if (g().board.PieceLetter[i] == std::string(1, letter)) return i;
    }
    ADD_FAILURE() << "no piece " << letter;
    return 0;
  }

  bool OnBoard(char letter) { return g().board.PieceState[PieceNumber(letter)][Orientation] != 0; }

  // The letters of the pieces on the board, in piece order.
  std::string PiecesOnBoard() {
    std::string letters;
    for (int i = 1; i <= g().board.PieceCount; ++i) {
      if (g().board.PieceState[i][Orientation] != 0) letters += g().board.PieceLetter[i];
    }
    return letters;
  }

  // The grid row by row: "#" wall, "." empty, a piece as its letter.
  std::vector<std::string> Board() {
    const Program& p = g();
    std::vector<std::string> rows;
    for (int r = 0; r < p.board.BoardHeight + 2; ++r) {
      std::string row;
      for (int c = 0; c < p.board.BoardWidth; ++c) {
        const int v = p.board.BoardGrid[r * p.board.BoardWidth + c];
        row += v == WallCell    ? std::string("#")
               : v == EmptyCell ? std::string(".")
                                : p.board.PieceLetter[v];
      }
      rows.push_back(row);
    }
    return rows;
  }

  // Foreground colours of the play board on screen, one hex digit a column.
  std::vector<std::string> BoardColours() {
    const Program& p = g();
    std::vector<std::string> rows;
    const auto fore = t.con.ForeMap();
    for (int r = 0; r < p.board.BoardHeight + 2; ++r) {
      rows.push_back(
          fore[p.places.PlayRow + r - 1].substr(p.places.PlayCol - 1, 2 * p.board.BoardWidth));
    }
    return rows;
  }

  TestProgram t;
};

// Runs the editor in an Expert game over the keys of the script (each key
// a word). The test clock loses a second each time the editor waits for a
// key: with one second more than there are keys, time is up once they are
// read.
inline void EditInAnExpertGame(EditorRun& run, std::string_view keys) {
  const auto keyCount = std::count(keys.begin(), keys.end(), ' ') + 1;
  run.g().expert.ExpertState = Expert::Running;
  run.g().expert.TimeLeft = static_cast<int16_t>(keyCount + 1);
  run.Edit(keys);
  EXPECT_EQ(run.g().expert.ExpertState, Expert::TimeUp);
}

// A complete 6x10 board: letter, orientation, anchor.
struct Placement {
  char letter;
  int orientation;
  int anchor;
};

//   #UUUFIIIIIL#
//   #UNUFFXLLLL#
//   #NNFFXXXWZZ#
//   #NTPPPXWWZV#
//   #NTPPYWWZZV#
//   #TTTYYYYVVV#
inline const std::vector<Placement> Solved6x10 = {
    {'U', 3, 13}, {'X', 1, 30}, {'F', 1, 16}, {'I', 1, 17}, {'W', 4, 44}, {'L', 6, 22},
    {'N', 3, 26}, {'P', 7, 51}, {'T', 1, 50}, {'Y', 4, 65}, {'V', 4, 58}, {'Z', 1, 45},
};

// A complete vartel board (its A as the search starts it).
//   #AAARRRNNN#
//   #A#ARLUUUN#
//   #AAARLUNNN#
//   #ATARLUUUY#
//   #TTTFLLEEY#
//   #BTFFFEESY#
//   #BTTFMEWSS#
//   #BBFFMMWWS#
//   #BBIIIMMWW#
inline const std::vector<Placement> SolvedVartel = {
    {'A', 4, 12}, {'L', 8, 27}, {'B', 8, 67}, {'R', 8, 15},  {'T', 8, 46},
    {'F', 3, 59}, {'N', 3, 18}, {'U', 1, 28}, {'S', 4, 74},  {'E', 3, 62},
    {'M', 1, 82}, {'W', 4, 84}, {'Y', 2, 53}, {'I', 1, 102},
};

// Puts every piece of a complete board except the named ones.
inline void PutAllBut(EditorRun& run, const std::vector<Placement>& board, std::string_view left) {
  for (const Placement& p : board) {
    if (left.find(p.letter) == std::string_view::npos) run.Put(p.letter, p.orientation, p.anchor);
  }
}

// The complete 6x10 board filed as the one solution of a search (Page Up
// shows it), then the board emptied again. Returns the complete board.
inline std::vector<std::string> FileSolvedSixByTen(EditorRun& run) {
  Program& g = run.g();
  PutAllBut(run, Solved6x10, "");
  const std::vector<std::string> solved = run.Board();
  g.search.SolutionCount = 1;
  StoreSolution(g.store, g.board, g.search.SolutionCount);
  ResetBoard(g.board);
  g.board.NextLevel = 1;
  g.search.SolutionCount = 2;
  return solved;
}

}  // namespace lumora::testing
