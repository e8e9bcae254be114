// `check`: the battle's invariants, as the self-play simulator checks them, on the game as it
// stands now, so that a test can look at a game played elsewhere (a saved game of the window).
#pragma once

#include <string>

#include "core/game_state.h"

namespace marevold {

// "placement" before the battle, "ok" when every invariant holds, else "broken: " and the first
// one that does not. The shots are taken from the move counters, which the state keeps itself.
std::string CheckReport(const GameState& state);

}  // namespace marevold
