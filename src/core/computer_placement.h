// The computer's fleet placement: random trials with a whole-fleet restart at a dead end.
#pragma once

#include "core/game.h"

namespace marevold {

// Places all 22 objects of a side at random (the computer's own routine; the self-play
// simulator also uses it for the player's side). The side's field must hold only free squares.
void PlaceFleetAtRandom(Game& game, Side side);

// The computer's placement onto ComputerField / ComputerObjects.
inline void PlaceComputerFleet(Game& game) {
    PlaceFleetAtRandom(game, Side::Computer);
}

}  // namespace marevold
