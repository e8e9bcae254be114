/*
 * Answers which object of a side's table owns a square, by scanning each object's part squares in
 * turn, and keeps the placement cursor of a new game. ResetGameState must run before placement
 * starts. AdvancePlacement then runs once per placed object, moving PlaceObjectNo, PlaceKind and
 * PlaceKindIndex together.
 */
#include "core/game_state.h"

namespace marevold {

bool ObjectTable::HasSquare(int objectNo, Square s) const {
    const int size = ObjectSize(objectNo);
    for (int p = 1; p <= size; ++p)
        if (Part(objectNo, p) == s) return true;
    return false;
}

// Objects are tried from first to last, so a square shared by two objects gives the lower number;
// 0 is free to mean "none" because objects are numbered from 1.
int ObjectTable::ObjectAt(Square s, int first, int last) const {
    for (int n = first; n <= last; ++n)
        if (HasSquare(n, s)) return n;
    return 0;
}

void ResetGameState(GameState& state, bool separation) {
    // Empty squares are land when the separation option is on and ocean otherwise; FieldShown gets
    // the same code, so the first redraw finds nothing stale.
    const CellCode empty = separation ? kLand : kOcean;
    for (SideState& side : state.Sides) {
        // A new game keeps the object tables; everything else of the side starts afresh.
        ObjectTable objects = side.Objects;
        side = SideState{};
        side.Objects = objects;
        side.Field.Fill(empty);
        side.FieldShown.Fill(empty);
    }
    state.PlaceKind = 1;
    state.PlaceKindIndex = 1;
    state.ProjectModification = 1;
    state.PlaceObjectNo = 1;
    state.ProjectRotation = 0;
    state.TurnSide = Side::Player;
    state.GamePhase = Phase::Placement;
    state.GameSavable = 1;
}

void AdvancePlacement(GameState& state) {
    state.PlaceObjectNo = static_cast<std::uint8_t>(state.PlaceObjectNo + 1);
    const int kind = state.PlaceKind;
    // Kinds from kDestroyer to kMine have several objects each. With KindCount(kind) = 3, the
    // index goes 1, 2, 3; the fourth call makes it 4 > 3, so the kind moves on and the index
    // returns to 1.
    if (kind >= kDestroyer && kind <= kMine) {
        state.PlaceKindIndex = static_cast<std::uint8_t>(state.PlaceKindIndex + 1);
        if (state.PlaceKindIndex > KindCount(kind)) {
            state.PlaceKind = static_cast<std::uint8_t>(kind + 1);
            state.PlaceKindIndex = 1;
        }
    } else {
        // Every other kind moves on after a single object, and its PlaceKindIndex is left as it
        // was.
        state.PlaceKind = static_cast<std::uint8_t>(kind + 1);
    }
}

}  // namespace marevold
