/*
 * Routes pointer events on a side's field to that field's handlers, for the player or the
 * computer. ClickAt replays a click as a move and then a release on the same square, the same
 * order as a real mouse.
 */
#include "battle/field_input.h"

#include "battle/player_placement.h"
#include "battle/player_shot.h"

namespace marevold {

void PointAt(Game& game, Side side, PointedSquare square, Modifiers modifiers) {
    if (side == Side::Player)
        PlayerFieldMouseMove(game, modifiers, square);
    else
        ComputerFieldMouseMove(game, modifiers, square);
}

void ReleaseAt(Game& game, Side side, PointedSquare square, MouseButton button,
               Modifiers modifiers) {
    if (side == Side::Player)
        PlayerFieldMouseUp(game, button, modifiers, square);
    else
        ComputerFieldMouseUp(game, button, modifiers, square);
}

// The move comes first so the handler records the pointed square that the release then uses.
void ClickAt(Game& game, Side side, PointedSquare square, MouseButton button, Modifiers modifiers) {
    PointAt(game, side, square, modifiers);
    ReleaseAt(game, side, square, button, modifiers);
}

}  // namespace marevold
