// Placeholders until the solver lands.
#include "solver/search.h"
#include "solver/solution_store.h"
#include "solver/solve.h"

namespace lumora {
void SearchLevel(Program&, int) {}
void SearchLevelMirror(Program&, int) {}
void SearchLevelTwins(Program&, int) {}
void SearchControls(Program&) {}
void StoreSolution(Program&) {}
int WritePairEntry(Program&, int32_t, int, int value) { return value; }
int ReadPairEntry(Program&, int32_t, int) { return 0; }
void LoadSolution(Program&, int32_t) {}
void SnapshotSolution(Program&) {}
void Solve(Program&) {}
void ReportOutcome(Program&) {}
}  // namespace lumora
