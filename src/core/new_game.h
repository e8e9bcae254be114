// The new-game initialisation, run at the first start and by every new game.
#pragma once

#include "core/game.h"

namespace marevold {

// The engine's steps of a new game: reset the state, show the first prompt, start the log.
// firstStart also reads the settings file.
void InitNewGame(Game& game, bool firstStart);

}  // namespace marevold
