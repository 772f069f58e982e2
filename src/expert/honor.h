// The Table of Honor and its scrambled file "thonor".
#pragma once

#include <string>

#include "model/program.h"

namespace lumora {

// How the Table of Honor opens: at the end of an Expert game, with a line
// for the game's points that the player names and the table then stored;
// or only to look at, as the main menu opens it.
enum class HonorMode { AfterGame, ViewOnly };

void TableOfHonor(Program& g, HonorMode mode);
std::string ScrambleHonor(Console& con, const std::string& plain);
std::string UnscrambleHonor(const std::string& scrambled);

}  // namespace lumora
