// The computer's turn and its own special choices.
#pragma once

#include "core/game.h"

namespace marevold {

// The loop of the computer's shots while the computer fires next.
void ComputerTurn(Game& game);
// The computer hit a player's mine: it gives up one of its intact ships.
void ComputerGivesUpShip(Game& game);
// The computer destroyed the player's anti-radar: it picks a block and learns its count.
void ComputerPicksRadarArea(Game& game);
// The computer destroyed the player's base: the corner of the block it destroys.
Square ComputerPicksStrikeArea(Game& game);

}  // namespace marevold
