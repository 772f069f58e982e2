// The board editor's entry, key loop and the keys that are not piece
// letters or cursor moves: Enter (menu), Ctrl+C, Delete, "0" and the
// solution paging.
#include "editor/editor.h"

#include <cmath>

#include "editor/editor_session.h"
#include "model/placement.h"
#include "model/render.h"
#include "solver/solution_store.h"
#include "ui/exit_question.h"

namespace lumora {

namespace editor {

std::string UpperKey(std::string key) {
  for (char& c : key) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return key;
}

namespace {

// In an Expert game the editor ends by itself when time is up or the board
// is full.
bool ExpertReturnDue(const Program& g) {
  return g.ExpertState == Expert::TimeUp ||
         (g.ExpertState != Expert::NoGame && g.NextLevel == g.PieceCount + 1);
}

}  // namespace

bool WaitForKey(Session& s, std::string& key) {
  Program& g = s.g;
  for (;;) {
    if (ExpertReturnDue(g)) return false;
    if (g.ExpertState != Expert::NoGame && g.seams.ShowClock) {
      g.seams.ShowClock(g);
      if (ExpertReturnDue(g)) return false;
    }
    // Answers at once when a key comes, otherwise after 100 ms; the frame
    // is shown before waiting.
    key = g.con.WaitKeyFor(100);
    if (!key.empty()) {
      key = UpperKey(std::move(key));
      return true;
    }
  }
}

void TakeOff(Program& g, int p) {
  if (g.ShapeSteps < 5) {
    RemovePiece(g, p);
  } else {
    RemovePieceWithHole(g, p);
  }
}

namespace {

int RoundHalfEven(double x) { return static_cast<int>(std::nearbyint(x)); }

// The first free cell from the top left; on a board without one, the cell
// in the middle of the grid.
void PlaceStartingCursor(Program& g) {
  const int last = g.BoardHeight * g.BoardWidth;
  g.CursorCell = static_cast<int16_t>(g.BoardWidth + 1);
  while (g.BoardGrid[g.CursorCell] != EmptyCell) {
    ++g.CursorCell;
    if (g.CursorCell > last) {
      g.CursorCell = static_cast<int16_t>(RoundHalfEven(last / 2.0));
      break;
    }
  }
}

// Solving the fourteen-piece board by hand: 1 with thirteen pieces on it,
// then 2 (for good) when the next key finds all fourteen.
void WatchHandSolved(Program& g) {
  if (g.NextLevel < 14 && g.HandSolved < 2) g.HandSolved = 0;
  if (g.NextLevel == 14 && g.HandSolved < 2) g.HandSolved = 1;
  if (g.NextLevel == 15 && g.HandSolved == 1) {
    g.HandSolved = 2;
    if (g.seams.CheerBox) g.seams.CheerBox(g);
  }
}

void DeleteKey(Session& s) {
  Program& g = s.g;
  const int v = g.BoardGrid[g.CursorCell];
  const bool isPiece = v >= 1 && v <= g.PieceCount;
  // A wall under the cursor counts as an empty cell.
  s.CurrentPiece = isPiece ? v : 0;
  if (!isPiece) return;
  DrawPieceAt(g, v, g.PieceState[v][Orientation], s.row, s.col, g.PieceState[v][Anchor], 0);
  TakeOff(g, v);
  --g.NextLevel;
  DrawPieceTray(g);
  DrawBoard(g, s.row, s.col);
}

// Page Up shows the next solution, Page Down the previous one, down to the
// start position (record 0) before wrapping to the last.
void PageSolution(Session& s, bool forward) {
  Program& g = s.g;
  if (forward) {
    if (g.SolutionCount > 0) g.SolutionIndex = (g.SolutionIndex + 1) % g.SolutionCount;
  } else {
    --g.SolutionIndex;
    if (g.SolutionCount > 0 && g.SolutionIndex < -1) g.SolutionIndex += g.SolutionCount + 1;
  }
  g.scr.Locate(s.row - g.LabelGap, s.col);
  g.scr.Color(6);
  g.scr.Print("Solution");
  g.scr.PrintNumber(g.SolutionIndex + 1);
  g.scr.Print("/");
  g.scr.PrintNumber(g.SolutionCount);
  g.scr.Print("      ");
  PadSolutionLabel(g);
  g.scr.PrintLine();
  LoadSolution(g, g.SolutionIndex + 1);
  DrawBoard(g, s.row, s.col);
}

// "Solve": the position on the board becomes record 0 and the counters of
// the coming search start afresh.
void FileStartPosition(Program& g) {
  const int32_t kept = g.SolutionCount;
  g.SolutionCount = 0;
  StoreSolution(g);
  // Also as solution 1, which the search's first solution overwrites: a
  // search that finds nothing leaves nothing of an earlier search in the
  // slot that paging, the slide show and the file read.
  g.SolutionCount = 1;
  StoreSolution(g);
  g.SolutionCount = kept;
  g.CommandCode = Command::None;
  for (int i = 1; i <= g.NextLevel && i < static_cast<int>(g.LevelCell.size()); ++i) {
    g.LevelCell[i] = static_cast<int16_t>(g.BoardWidth + 1);
  }
  for (int i = 0; i <= g.PieceCount && i < static_cast<int>(g.PlacementsAtLevel.size()); ++i) {
    g.PlacementsAtLevel[i] = 0;
  }
}

// Enter: the main menu, or in an Expert game the question whether to leave
// it; then what the menu asked for.
Flow EnterKey(Session& s) {
  Program& g = s.g;
  if (g.ExpertState == Expert::NoGame) {
    if (g.seams.MainMenu) g.seams.MainMenu(g);
  } else {
    if (g.seams.ExpertEndDialog) g.seams.ExpertEndDialog(g);
    if (g.TextLines[1] != "No") return Flow::Return;
  }
  switch (g.CommandCode) {
    case Command::NewGame:
      return Flow::Return;
    case Command::KeepEditing:
      g.CommandCode = Command::None;
      break;
    case Command::Solve:
      FileStartPosition(g);
      return Flow::Return;
    case Command::BoardCleared:
      g.NextLevel = 1;
      break;
    default:
      break;
  }
  DrawPieceTray(g);
  return Flow::Continue;
}

Flow ExtendedKey(Session& s, char scan) {
  Program& g = s.g;
  switch (scan) {
    case 'H': CursorUp(g); break;
    case 'P': CursorDown(g); break;
    case 'K': CursorLeft(g); break;
    case 'M': CursorRight(g); break;
    case 'I': PageSolution(s, true); break;
    case 'Q': PageSolution(s, false); break;
    case 'S': DeleteKey(s); break;
    case 'G': CursorHome(s); break;
    case 'O': CursorEnd(s); break;
    case ';':  // F1: the help, as the menu's "Help" shows it
      if (g.seams.HelpViewer) g.seams.HelpViewer(g);
      break;
    case '<':  // F2: the letters view on or off
      g.LettersView = !g.LettersView;
      DrawBoard(g, s.row, s.col);
      break;
    default: break;
  }
  return Flow::Continue;
}

Flow DispatchKey(Session& s, const std::string& key) {
  Program& g = s.g;
  if (key.size() == 2 && key[0] == '\0') return ExtendedKey(s, key[1]);
  if (key.size() != 1) return Flow::Continue;
  switch (key[0]) {
    case '\x03':
      ExitQuestion(g);
      return Flow::Continue;
    case '\r':
      return EnterKey(s);
    case '0':
      DrawBoard(g, s.row, s.col);
      return Flow::Continue;
    case '?':
      return HintKey(s);
    default:
      break;
  }
  if (IsPieceLetter(key)) return PieceKey(s, key);
  return Flow::Continue;
}

}  // namespace

}  // namespace editor

void EditBoard(Program& g, int row, int col) {
  editor::Session s{g, row, col};

  g.LevelCell[0] = static_cast<int16_t>(g.BoardWidth + 1);
  g.CommandCode = Command::None;
  editor::PlaceStartingCursor(g);
  if (g.SolutionCount < 1) g.SolutionCount = 1;
  g.SolutionIndex = -1;
  g.scr.SetCursor(0);
  DrawBoard(g, row, col);

  for (;;) {
    g.CommandCode = Command::None;
    std::string key;
    if (s.hasPendingKey) {
      key = std::move(s.pendingKey);
      s.hasPendingKey = false;
    } else {
      PlaceCursorOnCell(g, g.CursorCell, row, col);
      if (!editor::WaitForKey(s, key)) return;
    }
    PlaceCursorOnCell(g, 0, row, col);
    if (g.ExpertState != Expert::NoGame && g.NextLevel == g.PieceCount + 1) return;
    editor::WatchHandSolved(g);
    if (editor::DispatchKey(s, key) == editor::Flow::Return) return;
  }
}

}  // namespace lumora
