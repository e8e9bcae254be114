// Starting the battle from a map: the player's fleet stands at once, the computer places its
// own, and the first shot is the player's.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/game.h"

namespace marevold {

enum class MapReason { Generation, Loading };

// Where the map in game.Map.Data came from; it decides the first lines of the log.
struct MapOrigin {
    MapReason Reason = MapReason::Generation;
    bool DefaultMap = false;     // loaded from "mrvd_def.map"
    std::filesystem::path Path;  // the file a loaded map came from
};

// Copies the map to the player's side and starts the battle. The map dialog, when open, is
// closed by the front-end before this runs.
void StartBattleFromMap(Game& game, const MapOrigin& origin);

// The log lines listing the player's fleet: "Расположение судов и объектов: объект \"Крест\"
// (А1, ...);" and 21 more lines "  >> ...", the last ending with ")."
std::vector<std::string> FleetListing(const ObjectTable& objects);

// A path as the log shows it: in lower case, Cyrillic letters included.
std::string LowerCasePath(const std::filesystem::path& path);

}  // namespace marevold
