// "mrvd.cfg": the eight game settings and the seven colours of the scheme, one 48-byte record
// that starts with "MRVDCFG". It is read once at start and written only when the player saves
// the settings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/game.h"

namespace marevold {

inline constexpr std::string_view kSettingsFileName = "mrvd.cfg";
inline constexpr std::size_t kSettingsRecordSize = 48;

// The settings a record holds, or nothing when it is not a settings record (its size is not
// 48 bytes or it does not start with the magic). Every field is taken as stored, except what
// would break the game (see MendStoredSettings).
std::optional<GameSettings> ParseSettingsRecord(std::span<const std::uint8_t> bytes);

// Stored values the game cannot live with, made harmless: an on/off option holding anything
// but 0 is on (1), and colours that are not seven distinct 0x00BBGGRR values give way to the
// default scheme, because the recolouring of the squares tells the roles apart by colour
// alone. The level, the direction, the mine probability and the pause stay as stored.
void MendStoredSettings(GameSettings& settings);

// The 48-byte record of the settings, with `colours` as the scheme.
std::vector<std::uint8_t> SettingsRecord(const GameSettings& settings, const ColourScheme& colours);

enum class SettingsLoad {
    FromFile,    // a valid file was read
    Defaults,    // no valid file: the defaults are in force and the default file was written
    ReadFailed,  // the file could not be read: the settings are as they were
};

// Start-up: fills game.Settings from "mrvd.cfg" in the data folder. A missing file or one that
// is not a settings record is replaced by the default file. A file that cannot be read or
// written costs one general error message and the game goes on.
SettingsLoad LoadGameSettings(Game& game);

// "&Сохранить настройки": writes the settings in memory with `colours` as the scheme, whole,
// through a temporary file. False, after one general error message, when it cannot be written;
// the old file then stays as it was. Nothing is shown on success.
bool SaveGameSettings(Game& game, const ColourScheme& colours);

}  // namespace marevold
