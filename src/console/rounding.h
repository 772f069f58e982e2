// Rounding as the game's arithmetic does it everywhere: to the nearest
// whole number, a half to the even neighbour.
#pragma once

#include <cmath>

namespace lumora {

inline int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace lumora
