// The player's hand on the two fields, as every front-end hands it to the rules: the pointer
// coming onto a square of a side's field, and a button released there. The rules of the mouse
// stay here: a button is released where the pointer came first, and each field's handler checks
// the phase itself. What the front-ends show of it (which field takes the mouse, where the ">>"
// marker stands) they read from the game.
#pragma once

#include "battle/mouse.h"
#include "core/game.h"

namespace marevold {

// The pointer moved over a side's field: onto a square, or off the squares (nullopt).
void PointAt(Game& game, Side side, PointedSquare square, Modifiers modifiers = {});
// A button released where the pointer stands now, after its own moves (the window's mouse).
void ReleaseAt(Game& game, Side side, PointedSquare square, MouseButton button,
               Modifiers modifiers = {});
// A click of a front-end without a pointer of its own (the text front-end, self-play): the
// pointer comes onto the square, then the button is released there.
void ClickAt(Game& game, Side side, PointedSquare square, MouseButton button = MouseButton::Left,
             Modifiers modifiers = {});

// Whether a side's field takes the mouse now.
inline bool FieldAcceptsMouse(const Game& game, Side side) {
    return game.View.FieldEnabled[static_cast<size_t>(SideIndex(side))];
}
// The field the ">>" marker stands beside: the one to be shot at next.
inline Side TurnMarkerSide(const Game& game) {
    return game.View.TurnMarker;
}

}  // namespace marevold
