/*
 * Carries out the map commands: phase checks that refuse a command with an information box, saving
 * the player's placed fleet or the dialog's map, loading a map that places the fleet and starts
 * the battle, and setting or removing the default map. The save and load paths in game.Map are
 * used once: TakePath reads and clears them, falling back to the data folder's map file, so a
 * command must set a path just before the call that consumes it.
 */
#include "maps/map_commands.h"

#include <string>
#include <system_error>

#include "maps/map_battle.h"
#include "maps/map_file.h"
#include "maps/map_generator.h"
#include "maps/map_texts.h"

namespace marevold {

namespace {

// The intact code of each stored code: what the square held before the battle touched it.
CellCode IntactCode(CellCode code) {
    // Each group of three stored codes collapses to one whole code of its kind, so a map saved
    // during the battle shows the fleet as it was placed; every code outside the groups becomes
    // ocean.
    switch (code) {
        case 2:
        case 10:
        case 18:
            return kWhole;
        case 3:
        case 12:
        case 19:
            return kWholeBomber;
        case 4:
        case 14:
        case 20:
            return kWholeMine;
        case 5:
        case 16:
        case 21:
            return kWholeRadar;
        case 22:
        case 23:
        case 24:
            return kLand;
        default:  // 0, 6, 8; nothing else is ever stored
            return kOcean;
    }
}

std::string FileMessage(std::string_view what, const std::filesystem::path& path) {
    // For example, kCannotRead with the path mrvd.map gives that text, a space, the quoted path
    // and a closing period.
    return std::string(what) + " \"" + path.string() + "\".";
}

std::filesystem::path TakePath(std::filesystem::path& chosen, const Game& game) {
    // An empty chosen path means no file was picked. Clearing it afterwards makes the next command
    // fall back to the default file unless a new path is chosen.
    std::filesystem::path path = chosen.empty() ? DefaultMapFilePath(game) : chosen;
    chosen.clear();
    return path;
}

bool WriteMap(Game& game, const MapData& map) {
    // The save path is consumed before writing, so it is cleared even when the write fails.
    const std::filesystem::path path = TakePath(game.Map.SavePath, game);
    if (WriteMapFile(path, map)) return true;
    game.Ui().ShowError(FileMessage(map_texts::kCannotWrite, path));
    return false;
}

// Reads a map file; an input/output error is reported, an invalid file silently ignored.
std::optional<MapData> ReadMap(Game& game, const std::filesystem::path& path) {
    MapReadResult read = ReadMapFile(path);
    if (read.Status == MapRead::Failed)
        game.Ui().ShowError(FileMessage(map_texts::kCannotRead, path));
    if (read.Status != MapRead::Ok) return std::nullopt;
    return read.Map;
}

}  // namespace

bool MapPlacementCommandAllowed(Game& game) {
    if (game.State.GamePhase == Phase::Placement) return true;
    game.Ui().ShowInfo(map_texts::kOnlyInPlacement);
    return false;
}

bool MapBattleCommandAllowed(Game& game) {
    // Relies on the declared order of Phase: every phase at or after PlayerShot counts as
    // placement being finished.
    if (game.State.GamePhase >= Phase::PlayerShot) return true;
    game.Ui().ShowInfo(map_texts::kOnlyAfterPlacement);
    return false;
}

std::filesystem::path DefaultMapFilePath(const Game& game) {
    return game.DataFile(std::string(kMapFileName));
}

std::filesystem::path DefaultMapPath(const Game& game) {
    return game.DataFile(std::string(kDefaultMapFileName));
}

bool IsDefaultMapName(const std::filesystem::path& path) {
    // The test is on the whole path string, so any file in any folder whose name ends in those 12
    // characters qualifies.
    return path.string().ends_with(kDefaultMapFileName);
}

MapData PlayerMap(const GameState& state) {
    MapData map;
    for (std::size_t i = 0; i < map.MapField.Cells.size(); ++i)
        map.MapField.Cells[i] = IntactCode(state.Player().Field.Cells[i]);
    map.MapObjects = state.Player().Objects;
    return map;
}

bool SavePlayerMap(Game& game) {
    return WriteMap(game, PlayerMap(game.State));
}

void LoadMapAndStart(Game& game) {
    // The path is taken before the phase check so that a refused load still clears it.
    const std::filesystem::path path = TakePath(game.Map.LoadPath, game);
    if (game.State.GamePhase != Phase::Placement) return;
    const std::optional<MapData> map = ReadMap(game, path);
    if (!map) return;
    // The mark follows the file name and is set only after a valid read; a failed or invalid read
    // leaves the previous mark.
    game.Map.DefaultMarked = IsDefaultMapName(path);
    game.Map.Data = *map;
    // The stored ocean and land are replaced to match the current separation setting before the
    // battle starts from the map.
    ApplySeparationToMap(game.Map.Data, game.Settings.SeparationOption != 0);
    StartBattleFromMap(game, MapOrigin{MapReason::Loading, game.Map.DefaultMarked, path});
}

void LoadDefaultMap(Game& game) {
    game.Map.LoadPath = DefaultMapPath(game);
    LoadMapAndStart(game);
}

void ToggleDefaultMap(Game& game) {
    if (game.Map.DefaultMarked) {
        const std::filesystem::path path = DefaultMapPath(game);
        std::error_code error;
        // The non-throwing overload is used. Removing a file that is already missing reports no
        // error, so the mark is then simply cleared.
        std::filesystem::remove(path, error);
        if (error) {
            game.Ui().ShowError(FileMessage(map_texts::kCannotDelete, path));
            return;
        }
        game.Map.DefaultMarked = false;
        return;
    }
    if (!MapBattleCommandAllowed(game)) return;
    game.Map.SavePath = DefaultMapPath(game);
    // The mark promises a default map: without the file it stays off.
    if (SavePlayerMap(game)) game.Map.DefaultMarked = true;
}

bool SaveMapData(Game& game) {
    // Unlike SavePlayerMap, no codes are restored: the dialog's map is written as it stands.
    return WriteMap(game, game.Map.Data);
}

bool LoadMapData(Game& game) {
    const std::filesystem::path path = TakePath(game.Map.LoadPath, game);
    const std::optional<MapData> map = ReadMap(game, path);
    if (map) game.Map.Data = *map;
    // This also runs when the read failed, so the dialog's current map is recomputed for the
    // separation setting either way.
    ApplySeparationToMap(game.Map.Data, game.Settings.SeparationOption != 0);
    return map.has_value();
}

}  // namespace marevold
