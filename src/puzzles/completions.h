// How many ways the pieces still to lay complete a position, asked once;
// the generator, which asks it again and again on one board, keeps a
// CompletionCounter for the board instead.
#pragma once

#include <cstdint>

#include "model/board_file.h"

namespace lumora {

// Every completion counts, none folded into another by the board's
// symmetries (the pieces in place fix how the board lies); the count stops
// once `limit` are found and is then `limit`. A position that is not well
// formed, or whose cells are not five for each piece to lay, has none.
std::uint64_t CountCompletions(const BoardPicture& position, std::uint64_t limit);

}  // namespace lumora
