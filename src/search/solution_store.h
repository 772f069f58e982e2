// Every solution of the last search, and its start position as number 0.
#pragma once

#include "model/program.h"

namespace lumora {

// Packs the position of the twelve pentominoes into solution record number;
// the vartel set keeps whole snapshots instead (SnapshotSolution).
void StoreSolution(SolutionStoreData& store, const PuzzleBoard& m, int32_t number);
int WritePairEntry(SolutionStoreData& store, int32_t slot, int table, int value);
int ReadPairEntry(const SolutionStoreData& store, int32_t slot, int table);
// Sets the board and pieces to solution record number.
void LoadSolution(PuzzleBoard& m, const SolutionStoreData& store, int32_t number);
void SnapshotSolution(SolutionStoreData& store, const PuzzleBoard& m, int32_t number);

}  // namespace lumora
