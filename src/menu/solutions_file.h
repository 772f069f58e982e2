// Writing the solutions of the last search to a text file of box drawings.
#pragma once

#include <optional>
#include <string>

#include "model/program.h"

namespace lumora {

// Where the solutions go: the file's name, and the count of solutions on a
// row as the player typed it.
struct SaveRequest {
  std::string fileName;
  std::string perRow;
};

// Asks for the file name, for leave to overwrite and for the number of
// solutions on a row; nothing when the player declined or the file cannot be
// written. Nothing is written here: the dialog only checks that the file can
// be written, so that a save abandoned later leaves an existing file exactly
// as it was.
std::optional<SaveRequest> SaveSolutionsDialog(Console& con);
void WriteSolutionsFile(Program& g, const SaveRequest& request);

}  // namespace lumora
