// The codes that pass between the layers through the program's state: what
// the menu asks of the editor and the main loop (CommandCode) and where an
// Expert game stands (ExpertState). They are named 16-bit numbers rather
// than enums because the members that carry them are 16-bit numbers.
#pragma once

#include <cstdint>

namespace lumora {

// CommandCode values.
namespace Command {
// Nothing asked.
inline constexpr int16_t None = 0;
// The menu emptied the board.
inline constexpr int16_t BoardCleared = 10;
// "Solve" was chosen.
inline constexpr int16_t Solve = 50;
// Go on putting pieces.
inline constexpr int16_t KeepEditing = 100;
// Escape stopped a search: every level entered after it returns at once.
// It has the value of KeepEditing.
inline constexpr int16_t SearchInterrupted = KeepEditing;
// A new game was set up: the main loop starts over on its board.
inline constexpr int16_t NewGame = 200;
}  // namespace Command

// ExpertState values.
namespace Expert {
// No Expert game.
inline constexpr int16_t NoGame = 0;
// An Expert game is running.
inline constexpr int16_t Running = 10;
// The game's time is up.
inline constexpr int16_t TimeUp = 100;
}  // namespace Expert

}  // namespace lumora
