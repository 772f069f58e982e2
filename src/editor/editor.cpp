// The board editor's entry, key loop and the keys that are not piece
// letters or cursor moves: Enter (menu), Ctrl+C, Delete, "0", the
// solution paging, and undo and redo.
#include "editor/editor.h"

#include "console/ascii_case.h"
#include "console/colours.h"
#include "console/rounding.h"
#include "editor/editor_session.h"
#include "model/games.h"
#include "model/picture_board.h"
#include "model/placement.h"
#include "model/render.h"
#include "search/solution_store.h"
#include "ui/exit_question.h"

namespace lumora {

namespace editor {

std::string UpperKey(std::string key) {
  if (IsMouseKey(key)) return key;
  return AsciiUpper(std::move(key));
}

namespace {

// In an Expert game the editor ends by itself when time is up or the board
// is full.
bool ExpertReturnDue(const Program& g) {
  return g.expert.ExpertState == Expert::TimeUp ||
         (g.expert.ExpertState != Expert::NoGame && g.board.NextLevel == g.board.PieceCount + 1);
}

}  // namespace

bool WaitForKey(Session& s, std::string& key) {
  Program& g = s.g;
  for (;;) {
    if (ExpertReturnDue(g)) return false;
    if (g.expert.ExpertState != Expert::NoGame && s.hooks.showClock) {
      s.hooks.showClock(g);
      if (ExpertReturnDue(g)) return false;
    }
    if (g.expert.ExpertState == Expert::NoGame && s.hooks.betweenKeys) s.hooks.betweenKeys(g);
    // Answers at once when a key comes, otherwise after 100 ms; the frame
    // is shown before waiting.
    {
      MouseScope mouse(g.con);
      key = g.con.WaitKeyFor(100);
    }
    if (!key.empty()) {
      key = UpperKey(std::move(key));
      return true;
    }
  }
}

void TakeOff(PuzzleBoard& m, int p) {
  if (IsVartelSet(m)) {
    RemovePieceWithHole(m, p);
  } else {
    RemovePiece(m, p);
  }
}

namespace {

// The first free cell from the top left; on a board without one, the cell
// in the middle of the grid.
void PlaceStartingCursor(const PuzzleBoard& m, EditorCursor& cursor) {
  const int last = m.BoardHeight * m.BoardWidth;
  cursor.CursorCell = static_cast<int16_t>(m.BoardWidth + 1);
  while (m.BoardGrid[cursor.CursorCell] != EmptyCell) {
    ++cursor.CursorCell;
    if (cursor.CursorCell > last) {
      cursor.CursorCell = static_cast<int16_t>(RoundHalfEven(last / 2.0));
      break;
    }
  }
}

// Solving the fourteen-piece board by hand: 1 with thirteen pieces on it,
// then 2 (for good) when the next key finds all fourteen.
void WatchHandSolved(Session& s) {
  Program& g = s.g;
  const int allButOne = VartelPieces;  // NextLevel with thirteen pieces on the board
  if (g.board.NextLevel < allButOne && g.progress.HandSolved < 2) g.progress.HandSolved = 0;
  if (g.board.NextLevel == allButOne && g.progress.HandSolved < 2) g.progress.HandSolved = 1;
  if (g.board.NextLevel == allButOne + 1 && g.progress.HandSolved == 1) {
    g.progress.HandSolved = 2;
    if (s.hooks.cheer) s.hooks.cheer(g.con);
  }
}

void DeleteKey(Session& s) {
  Program& g = s.g;
  const int v = g.board.BoardGrid[g.cursor.CursorCell];
  const bool isPiece = v >= 1 && v <= g.board.PieceCount;
  if (isPiece && IsPieceInPlace(g.board, v)) {
    RefuseKey(s);
    return;
  }
  const BoardState before = CaptureBoard(s);
  // A wall under the cursor counts as an empty cell.
  s.CurrentPiece = isPiece ? v : 0;
  if (!isPiece) return;
  DrawPieceAt(g.scr, g.board, v, g.board.PieceState[v][Orientation], s.row, s.col,
              g.board.PieceState[v][Anchor], EmptyCell);
  TakeOff(g.board, v);
  --g.board.NextLevel;
  DrawPieceTray(g.scr, g.board);
  DrawBoard(g.scr, g.board, g.drawn, s.row, s.col);
  RecordChange(s, before);
}

// Page Up shows the next solution, Page Down the previous one, down to the
// start position (record 0) before wrapping to the last.
void PageSolution(Session& s, bool forward) {
  Program& g = s.g;
  const BoardState before = CaptureBoard(s);
  if (forward) {
    if (g.search.SolutionCount > 0)
      g.search.SolutionIndex = (g.search.SolutionIndex + 1) % g.search.SolutionCount;
  } else {
    --g.search.SolutionIndex;
    if (g.search.SolutionCount > 0 && g.search.SolutionIndex < -1)
      g.search.SolutionIndex += g.search.SolutionCount + 1;
  }
  g.scr.Color(Colour::Brown);
  PrintSolutionLabel(g.scr, g.places, s.row - g.places.LabelGap, s.col, g.search.SolutionIndex + 1,
                     g.search.SolutionCount, "      ");
  g.scr.PrintLine();
  LoadSolution(g.board, g.store, g.search.SolutionIndex + 1);
  DrawBoard(g.scr, g.board, g.drawn, s.row, s.col);
  RecordChange(s, before);
}

// "Solve": the position on the board becomes record 0 and the counters of
// the coming search start afresh.
void FileStartPosition(Program& g) {
  const int32_t kept = g.search.SolutionCount;
  g.search.SolutionCount = 0;
  StoreSolution(g.store, g.board, g.search.SolutionCount);
  // Also as solution 1, which the search's first solution overwrites: a
  // search that finds nothing leaves nothing of an earlier search in the
  // slot that paging, the slide show and the file read.
  g.search.SolutionCount = 1;
  StoreSolution(g.store, g.board, g.search.SolutionCount);
  g.search.SolutionCount = kept;
  for (int i = 1; i <= g.board.NextLevel && i < static_cast<int>(g.board.LevelCell.size()); ++i) {
    g.board.LevelCell[i] = static_cast<int16_t>(g.board.BoardWidth + 1);
  }
  for (int i = 0;
       i <= g.board.PieceCount && i < static_cast<int>(g.search.PlacementsAtLevel.size()); ++i) {
    g.search.PlacementsAtLevel[i] = 0;
  }
}

// Enter: the main menu, or in an Expert game the question whether to leave
// it; then what the menu asked for.
Flow EnterKey(Session& s) {
  Program& g = s.g;
  MenuChoice choice = MenuChoice::KeepEditing;
  if (g.expert.ExpertState == Expert::NoGame) {
    const BoardState before = CaptureBoard(s);
    if (s.hooks.mainMenu) choice = s.hooks.mainMenu(g);
    // What the menu did to the board (cleared it, showed solutions, set up
    // another game) is one change.
    RecordChange(s, before);
  } else {
    const bool staysInGame = s.hooks.leaveExpert && s.hooks.leaveExpert(g);
    if (!staysInGame) return EditorOutcome::ExpertOver;
  }
  switch (choice) {
    case MenuChoice::NewGame:
      return EditorOutcome::NewGame;
    case MenuChoice::Solve:
      RecordSearchClearing(s);
      FileStartPosition(g);
      return EditorOutcome::Solve;
    case MenuChoice::BoardCleared:
      g.board.NextLevel = FirstFreeLevel(g.board);
      break;
    case MenuChoice::KeepEditing:
      break;
  }
  DrawPieceTray(g.scr, g.board);
  return NextKey;
}

// F2: the letters view on or off. The last search's board, while it is
// still on the screen, changes with the player's.
void LettersViewKey(Session& s) {
  Program& g = s.g;
  g.board.LettersView = !g.board.LettersView;
  RedrawInCurrentView(g.scr, g.board, g.drawn, g.places.SearchRow, g.places.SearchCol);
  DrawBoard(g.scr, g.board, g.drawn, s.row, s.col);
}

Flow DispatchKey(Session& s, const std::string& key) {
  if (const auto mouse = ReadMouseKey(key)) return MouseKey(s, *mouse);
  if (IsPieceLetter(key)) return PieceKey(s, key);
  const auto bound = s.hooks.keys.find(key);
  return bound == s.hooks.keys.end() ? NextKey : RunAction(s, bound->second);
}

}  // namespace

Flow RunAction(Session& s, EditorAction action) {
  Program& g = s.g;
  switch (action) {
    case EditorAction::CursorUp:
      CursorUp(g.board, g.cursor);
      break;
    case EditorAction::CursorDown:
      CursorDown(g.board, g.cursor);
      break;
    case EditorAction::CursorLeft:
      CursorLeft(g.board, g.cursor);
      break;
    case EditorAction::CursorRight:
      CursorRight(g.board, g.cursor);
      break;
    case EditorAction::NextSolution:
      PageSolution(s, true);
      break;
    case EditorAction::PreviousSolution:
      PageSolution(s, false);
      break;
    case EditorAction::TakeOffPiece:
      DeleteKey(s);
      break;
    case EditorAction::BackThroughPlacements:
      CursorHome(s);
      break;
    case EditorAction::FirstEmptyCell:
      CursorEnd(s);
      break;
    case EditorAction::Help:
      // The help, as the menu's "Help" shows it.
      if (s.hooks.help) s.hooks.help(g.con);
      break;
    case EditorAction::LettersView:
      LettersViewKey(s);
      break;
    case EditorAction::ExitQuestion:
      if (ExitQuestion(g.con)) EndGame(g.con, g.expert);
      break;
    case EditorAction::Menu:
      return EnterKey(s);
    case EditorAction::Redraw:
      DrawBoard(g.scr, g.board, g.drawn, s.row, s.col);
      break;
    case EditorAction::Hint:
      return HintKey(s);
    case EditorAction::Undo:
      UndoKey(s);
      break;
    case EditorAction::Redo:
      RedoKey(s);
      break;
  }
  return NextKey;
}

}  // namespace editor

std::span<const EditorKey> DefaultEditorKeys() {
  static const EditorKey Keys[] = {
      {EditorAction::CursorUp, KeyUp},
      {EditorAction::CursorDown, KeyDown},
      {EditorAction::CursorLeft, KeyLeft},
      {EditorAction::CursorRight, KeyRight},
      {EditorAction::NextSolution, KeyPageUp},
      {EditorAction::PreviousSolution, KeyPageDown},
      {EditorAction::TakeOffPiece, KeyDelete},
      {EditorAction::BackThroughPlacements, KeyHome},
      {EditorAction::FirstEmptyCell, KeyEnd},
      {EditorAction::Help, KeyF1},
      {EditorAction::LettersView, KeyF2},
      {EditorAction::ExitQuestion, KeyCtrlC},
      {EditorAction::Menu, KeyEnter},
      {EditorAction::Redraw, "0"},
      {EditorAction::Hint, "?"},
      {EditorAction::Undo, KeyBackspace},
      {EditorAction::Redo, KeyCtrlY},
  };
  return Keys;
}

EditorKeyMap KeyMapOf(std::span<const EditorKey> bindings) {
  EditorKeyMap map;
  for (const EditorKey& binding : bindings) map.emplace(binding.key, binding.action);
  return map;
}

EditorOutcome EditBoard(Program& g, int row, int col, const EditorHooks& hooks) {
  editor::Session s{g, row, col, hooks};

  g.board.LevelCell[0] = static_cast<int16_t>(g.board.BoardWidth + 1);
  editor::PlaceStartingCursor(g.board, g.cursor);
  if (g.search.SolutionCount < 1) g.search.SolutionCount = 1;
  g.search.SolutionIndex = -1;
  g.scr.SetCursor(0);
  DrawBoard(g.scr, g.board, g.drawn, row, col);

  for (;;) {
    std::string key;
    if (s.hasPendingKey) {
      key = std::move(s.pendingKey);
      s.hasPendingKey = false;
    } else {
      PlaceCursorOnCell(g.scr, g.board, g.cursor, g.cursor.CursorCell, row, col);
      if (!editor::WaitForKey(s, key)) return EditorOutcome::ExpertOver;
    }
    PlaceCursorOnCell(g.scr, g.board, g.cursor, 0, row, col);
    if (g.expert.ExpertState != Expert::NoGame && g.board.NextLevel == g.board.PieceCount + 1)
      return EditorOutcome::ExpertOver;
    editor::WatchHandSolved(s);
    if (const editor::Flow flow = editor::DispatchKey(s, key)) return *flow;
  }
}

}  // namespace lumora
