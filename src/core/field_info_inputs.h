// What the information labels were last built from. A refresh compares the game with it and
// builds again only the texts whose inputs changed: a shot touches one field and one side's
// counters, so most of the twelve texts stay as they were.
#pragma once

#include <array>

#include "core/catalogue.h"
#include "core/game_state.h"

namespace marevold {

struct FieldInfoInputs {
    // By the side whose field and fleet are read, with the counters of the side that shoots
    // at it. Nothing is known until the first refresh.
    struct SideInputs {
        bool Known = false;
        std::uint8_t Moves = 0;
        Square LastShot;
        std::uint8_t Remaining = 0;
        std::array<int, kKindCount + 1> Afloat{};  // objects of each kind not destroyed
        Field ReadField;  // the field the moves hint and the object lists were read from
        // The first square of each object: all the object lists read of the object table.
        std::array<Square, kObjectCount> FirstParts{};
        bool Dots = false;
        bool Separation = false;
    };
    std::array<SideInputs, 2> Sides;
};

}  // namespace marevold
