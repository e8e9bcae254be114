// The player's field: placing the fleet (phase 1) and giving up a ship (phase 3).
#pragma once

#include "battle/mouse.h"
#include "core/game.h"

namespace marevold {

// StringGrid3MouseMove.
void PlayerFieldMouseMove(Game& game, Modifiers modifiers, PointedSquare square);
// StringGrid3MouseUp.
void PlayerFieldMouseUp(Game& game, MouseButton button, Modifiers modifiers, PointedSquare square);
// After the project dialog closed with "&Да" or "&Нет": rebuild and re-enable the field.
void ProjectDialogClosed(Game& game);
// The player's fleet is complete: the computer places its own and the battle begins. Also used
// when a map places the player's fleet.
void EndOfPlacement(Game& game);

}  // namespace marevold
