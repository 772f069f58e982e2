// The levels and paces that the search engine, its controls, the main
// loop's solve and the solver tests share, each defined once here.
#pragma once

#include <cstdint>
#include <string>

namespace lumora {

// ShowLevel: how much a running search shows. ShowEveryStep is the mode at
// program start.
// Nothing is drawn while pieces are placed; the controls run only on entry
// to ControlLevel and while a solution is handled.
inline constexpr int16_t ShowFast = 0;
// The search board is drawn after every placement.
inline constexpr int16_t ShowEveryStep = 1;
// As ShowEveryStep, and the controls run on entry to every level.
inline constexpr int16_t ShowSlow = 10;
// The keys that change the pace of a running search: every step shown at
// a pace a person can follow, or full speed.
inline const std::string KeySlowDown{"-"};
inline const std::string KeySpeedUp{"+"};

// The controls run on entry to this level whatever the piece count (and on
// entry to every level in the slow mode).
inline constexpr int ControlLevel = 12;

// The mirror search tries the P only in the four orientations that are not
// mirror images of the other four, so that a position and its mirror image
// are searched once.
inline constexpr int MirrorPiece = 8;
inline constexpr bool MirrorOrientationTried(int orientation) {
  return orientation == 2 || orientation == 3 || orientation == 6 || orientation == 7;
}

// Paces, in seconds of the search clock.
// Found solutions are shown on the play board at most this often.
inline constexpr float SolutionShowSeconds = 0.6f;
// The mirror search calls the controls for a solution that follows the
// previous one within this time.
inline constexpr float MirrorControlSeconds = 2.0f;
// The controls print the elapsed time from this long after a redraw on...
inline constexpr float ElapsedShownAfter = 1.0f;
// ...and redraw the search board at least this often.
inline constexpr float RedrawSeconds = 5.0f;

}  // namespace lumora
