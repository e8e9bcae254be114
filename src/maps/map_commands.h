// The map commands of the "К&арта" menu and of the map dialog, and the default map.
#pragma once

#include <filesystem>

#include "core/game.h"

namespace marevold {

// Whether the game is in the phase a command belongs to; when not, the information box says
// so and the command (with its file dialog) must not run.
bool MapPlacementCommandAllowed(Game& game);  // "&Генерация", "&Загрузить", "Загрузить кар&ту ..."
bool MapBattleCommandAllowed(Game& game);  // "&Сохранить", "Сохранить &как ..."

// The file a command without a chosen file uses: "mrvd.map" in the data folder.
std::filesystem::path DefaultMapFilePath(const Game& game);
std::filesystem::path DefaultMapPath(const Game& game);  // "mrvd_def.map"

// The arrangement of the player's fleet as it was placed, hits and misses taken away.
MapData PlayerMap(const GameState& state);

// "&Сохранить": the player's fleet to the save path (or "mrvd.map"); the save path is cleared.
// False (after the error message) when the file cannot be written.
bool SavePlayerMap(Game& game);

// "&Загрузить": the map at the load path (or "mrvd.map") places the player's fleet and starts
// the battle. An invalid file changes nothing. The load path is cleared in every case. Only in
// placement; elsewhere nothing happens.
void LoadMapAndStart(Game& game);

// At start-up, at every new game and after loading a game saved during placement: the default
// map "mrvd_def.map", when there is a valid one, places the player's fleet.
void LoadDefaultMap(Game& game);

// "&Использовать по умолчанию": removes the default map when the mark is set, else makes the
// player's fleet the default map (refused in placement).
void ToggleDefaultMap(Game& game);

// Whether a file name makes the default check mark: its last 12 characters are "mrvd_def.map".
bool IsDefaultMapName(const std::filesystem::path& path);

// The map dialog's "&Сохранить": game.Map.Data as it stands to the save path (or "mrvd.map").
bool SaveMapData(Game& game);

// The map dialog's "&Загрузить": a valid file at the load path (or "mrvd.map") becomes
// game.Map.Data; ocean and land are recomputed in every case; the load path is cleared.
// True when a map was read.
bool LoadMapData(Game& game);

}  // namespace marevold
