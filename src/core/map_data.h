// The map: a complete arrangement of the player's fleet that the map dialog generates, the map
// files store, and a new battle can start from. It lives for the whole run, so the dialog shows
// the last map again when it is opened anew.
#pragma once

#include <filesystem>

#include "core/game_state.h"

namespace marevold {

struct MapData {
    Field MapField;          // only 6, 23 and the whole-part codes 10, 12, 14, 16
    ObjectTable MapObjects;  // the 22 objects' part squares, part 1 first
    friend bool operator==(const MapData&, const MapData&) = default;
};

struct MapState {
    MapData Data;
    // Chosen in a file dialog and used by the next save or load only; empty: "mrvd.map".
    std::filesystem::path SavePath;
    std::filesystem::path LoadPath;
    // The check mark of "&Использовать по умолчанию": the map in play came from the default map.
    bool DefaultMarked = false;
};

}  // namespace marevold
