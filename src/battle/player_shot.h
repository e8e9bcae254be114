// The computer's field: the player's shot (phase 2) and the 3 x 3 choices of phases 4 and 5.
#pragma once

#include "battle/mouse.h"
#include "core/game.h"

namespace marevold {

// StringGrid6MouseUp: the player's shot and then, while the computer fires next, the computer's
// turn.
void ComputerFieldMouseUp(Game& game, MouseButton button, Modifiers modifiers,
                          PointedSquare square);
// StringGrid6MouseMove.
void ComputerFieldMouseMove(Game& game, Modifiers modifiers, PointedSquare square);

}  // namespace marevold
