// The information labels under the fields and their hints.
#pragma once

#include "core/game.h"

namespace marevold {

// The six captions and hints from the game state.
InfoLabels ComputeFieldInfo(const Game& game);
// Recomputes them into game.Info and hands them to the frontend.
void RefreshFieldInfo(Game& game);

}  // namespace marevold
