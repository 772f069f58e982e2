// Placeholders until the saved-solutions file lands.
#include "solver/solutions_file.h"

namespace lumora {
void SaveSolutionsDialog(Program&) {}
void WriteSolutionsFile(Program&) {}
}  // namespace lumora
