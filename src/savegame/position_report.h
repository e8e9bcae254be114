// The report of a loaded game's position that goes into the game log, entry by entry: the
// player's fleet, the misses, wounds and losses on both fields, and the phase.
#pragma once

#include <string>
#include <vector>

#include "core/game_state.h"

namespace marevold {

// The entries in order. The list of destroyed objects is one entry whose later objects start
// on new lines (CR LF, then "  >> "). `separation`: the ocean/land option, which splits the
// misses into ocean and land.
std::vector<std::string> PositionReport(const GameState& state, bool separation);

}  // namespace marevold
