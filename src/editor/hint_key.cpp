// "?": the hint. The position on the board is searched quietly for its
// first solution; the player sees either "No solution from here" or the
// piece that covers the first empty cell, its cells marked on the board and
// its letter named above it, until the next key, which is then handled as
// usual. A board without an empty cell is said to be complete. Nothing is
// put on the board.
#include <string>
#include <vector>

#include "console/colours.h"
#include "editor/editor_session.h"
#include "model/render.h"
#include "search/hint.h"

namespace lumora::editor {

namespace {

constexpr int HintColour = Colour::Yellow;

// A text on the label line above the board, and the cells it covers, to be
// put back.
class LabelText {
 public:
  LabelText(Program& g, int row, int col, const std::string& text) : g_(g), row_(row), col_(col) {
    if (row_ < 1 || row_ > Screen::Rows || col_ < 1) return;
    for (int c = col_; c < col_ + static_cast<int>(text.size()) && c <= Screen::Cols; ++c) {
      const Screen& shown = g_.scr;
      under_.push_back(shown.At(row_, c));
    }
    const int fore = g_.scr.Fore();
    const int back = g_.scr.Back();
    g_.scr.Color(HintColour);
    g_.scr.Locate(row_, col_);
    g_.scr.Print(text.substr(0, under_.size()));
    g_.scr.Color(fore, back);
  }
  void PutBack() {
    for (size_t i = 0; i < under_.size(); ++i)
      g_.scr.At(row_, col_ + static_cast<int>(i)) = under_[i];
    under_.clear();
  }

 private:
  Program& g_;
  int row_;
  int col_;
  std::vector<Screen::Cell> under_;
};

// What the label line says about the hint.
std::string HintText(const Hint& hint, const PuzzleBoard& m) {
  switch (hint.outcome) {
    case Hint::Outcome::Completes:
      return "Hint: the " + m.PieceLetter[hint.piece] + " goes here";
    case Hint::Outcome::AlreadyComplete:
      return "The board is complete";
    default:
      return "No solution from here";
  }
}

}  // namespace

Flow HintKey(Session& s) {
  Program& g = s.g;
  // The Expert game is a race: no hints there.
  if (g.expert.ExpertState != Expert::NoGame) {
    RefuseKey(s);
    return NextKey;
  }
  const Hint hint = FindHint(g);
  if (hint.outcome == Hint::Outcome::Stopped) {
    // Esc only stopped the hint; any other key goes on as usual.
    if (hint.key != KeyEsc) {
      s.pendingKey = hint.key;
      s.hasPendingKey = true;
    }
    return NextKey;
  }
  const bool completes = hint.outcome == Hint::Outcome::Completes;
  if (completes && s.hooks.hintShown) s.hooks.hintShown(g);
  LabelText label(g, s.row - g.places.LabelGap, s.col, HintText(hint, g.board));
  if (completes)
    MarkPieceAt(g.scr, g.board, hint.piece, hint.orientation, s.row, s.col, hint.anchor);
  PlaceCursorOnCell(g.scr, g.board, g.cursor, g.cursor.CursorCell, s.row, s.col);
  std::string next;
  const bool keyCame = WaitForKey(s, next);
  label.PutBack();
  DrawBoard(g.scr, g.board, g.drawn, s.row, s.col);
  if (!keyCame) return EditorOutcome::ExpertOver;
  s.pendingKey = std::move(next);
  s.hasPendingKey = true;
  return NextKey;
}

}  // namespace lumora::editor
