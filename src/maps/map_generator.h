// The map generator: a random arrangement of the player's whole fleet, built apart from the
// player's own placement, and the ocean and land that go with it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "core/game.h"

namespace marevold {

// The generator's own state. The player's placement state is never touched, so a half-placed
// fleet goes on where it stood when the dialog is cancelled.
struct MapGenerator {
    int Kind = 1;      // 1..10, 11 once the fleet is complete
    int Ordinal = 1;   // which object of the kind
    int ObjectNo = 1;  // next object number 1..22
    int Modification = 1;
    int Rotation = 0;
    std::array<std::array<CellCode, 5>, 5> Grid{};  // [i][j]; free squares hold kOcean
    std::array<int, 4> Bounds{};                    // least i, least j, greatest i, greatest j
};

// Builds the generator's shape for its kind, modification and rotation: the very shapes and
// part codes of the manual placement.
void BuildMapShape(MapGenerator& generator);

// Whether the generator's shape fits with its centre on the square: inside the field, and no
// part on or next to an occupied square of the field.
bool MapShapeFits(const MapGenerator& generator, const Field& field, Square centre);

// An empty map: land everywhere under separation, else ocean.
void ClearMap(MapData& map, bool separation);

// Fills game.Map.Data with a complete random arrangement, always from an empty map (so two
// arrangements never end up on top of each other). The
// generation restarts from an empty map whenever the shape just tried fits nowhere, also after
// the last object. processEvents is called at the start of every attempt so that a window can
// stay responsive.
void GenerateMap(Game& game, const std::function<void()>& processEvents = {});

// Recomputes ocean and land from the parts: under separation every free square within one
// square of a part is ocean and the rest land; without it all is ocean. Parts stay.
void ApplySeparationToMap(MapData& map, bool separation);

}  // namespace marevold
