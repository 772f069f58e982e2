// The undo and redo history of the board editor: the states before each
// change, to go back to, and the states undone, to go forward to again
// until the next change.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <utility>

namespace lumora {

template <typename State>
class UndoHistory {
 public:
  // How many changes back undo reaches; the oldest are forgotten beyond it.
  static constexpr size_t Depth = 1000;

  // A change was made to a board that was in state before: undo can go
  // back to it, and what was undone can no longer be redone.
  void Record(State before) {
    undone_.clear();
    done_.push_back(std::move(before));
    if (done_.size() > Depth) done_.pop_front();
  }

  // The state before the latest change, now is the state it replaces (kept
  // for redo); nothing when there is no change to undo.
  std::optional<State> Undo(State now) { return Step(done_, undone_, std::move(now)); }

  // The state the latest undo went back from; nothing when nothing was
  // undone since the last change.
  std::optional<State> Redo(State now) { return Step(undone_, done_, std::move(now)); }

  // A new start: nothing to undo or redo.
  void Clear() {
    done_.clear();
    undone_.clear();
  }

  bool CanUndo() const { return !done_.empty(); }
  bool CanRedo() const { return !undone_.empty(); }

 private:
  static std::optional<State> Step(std::deque<State>& from, std::deque<State>& to, State now) {
    if (from.empty()) return std::nullopt;
    State back = std::move(from.back());
    from.pop_back();
    to.push_back(std::move(now));
    return back;
  }

  std::deque<State> done_;
  std::deque<State> undone_;
};

}  // namespace lumora
