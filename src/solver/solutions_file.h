// Writing the solutions of the last search to a text file of box drawings.
#pragma once

#include "model/program.h"

namespace lumora {

void SaveSolutionsDialog(Program& g);
void WriteSolutionsFile(Program& g);

}  // namespace lumora
