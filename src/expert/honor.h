// The Table of Honor and its scrambled file "thonor".
#pragma once

#include <string>

#include "model/program.h"

namespace lumora {

void TableOfHonor(Program& g);
std::string ScrambleHonor(Console& con, const std::string& plain);
std::string UnscrambleHonor(const std::string& scrambled);

}  // namespace lumora
