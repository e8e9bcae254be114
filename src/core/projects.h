// Ship projects: the shape of the object being placed, in the 5 x 5 ProjectGrid around its
// anchor square.
#pragma once

#include <span>

#include "core/game_state.h"

namespace marevold {

struct ShapePart {
    int Column;  // offset from the anchor, -2..2
    int Row;
};

// The parts of a kind's project in part order; empty for an unknown kind, modification or
// rotation. The cross and the one-square kinds ignore modification and rotation.
std::span<const ShapePart> ShapeParts(int kind, int modification, int rotation);

// Rebuilds ProjectGrid and ProjectBounds from PlaceKind, ProjectModification, ProjectRotation
// and the ocean/land option.
void BuildProject(GameState& state, bool separation);

// Whether the current project fits at the anchor square on the field; stored in PlacementFits.
bool ProjectFits(GameState& state, Square anchor, const Field& field);

// Writes the project's parts into the field and into the object's part slots, in part order.
void PutProject(GameState& state, Square anchor, Field& field, ObjectTable& objects, int objectNo);

// Whether the current project fits at any anchor of the field.
bool ProjectFitsAnywhere(GameState& state, const Field& field);

}  // namespace marevold
