// The computer's choice of the square it fires at, at each intelligence level.
#pragma once

#include "core/game.h"

namespace marevold {

Square ChooseComputerTarget(Game& game);
Square SearchShot(Game& game);
Square FinishingShot(Game& game);
bool HasWoundedSquare(const Game& game);
// For destroyers, cruisers and battleships: a ship of the kind with every part whole.
bool HasWholeObject(const Game& game, int kind);
// orientation 1: along the row, 2: along the column, 3: the larger of the two.
int FreeLineLength(const Game& game, Square s, int orientation);
bool CouldBeCrossCentre(const Game& game, Square s);

}  // namespace marevold
