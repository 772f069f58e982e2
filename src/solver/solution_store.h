// Every solution of the last search, and its start position as number 0.
#pragma once

#include "model/program.h"

namespace lumora {

void StoreSolution(Program& g);
int WritePairEntry(Program& g, int32_t slot, int table, int value);
int ReadPairEntry(Program& g, int32_t slot, int table);
void LoadSolution(Program& g, int32_t number);
void SnapshotSolution(Program& g);

}  // namespace lumora
