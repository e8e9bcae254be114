/*
 * Turns the game settings into `Name=value` report lines and saves them. Numbers print in decimal,
 * the pause as the shortest decimal that reads back the same, and colours as eight hex digits. The
 * menu items come from the check-mark lookups, shown as `none` when no item is marked.
 */
#include "cli/settings_commands.h"

#include <charconv>
#include <cstdio>
#include <optional>

#include "settings/menu_marks.h"
#include "settings/settings_file.h"

namespace marevold {

namespace {

std::string Number(int value) {
    return std::to_string(value);
}

// The shortest text that reads back as the same number: 0.5, 2, 1.2676506002282294e+30.
std::string Decimal(double value) {
    char text[32];
    // Without a format, to_chars gives the shortest text that reads back as the same double. 32
    // bytes hold any such text, and result.ptr marks its end.
    const auto result = std::to_chars(std::begin(text), std::end(text), value);
    return std::string(text, result.ptr);
}

std::string Colour(std::uint32_t colour) {
    char text[16];
    // Always eight upper-case hex digits: 0xFFFFFF prints as 0x00FFFFFF.
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(colour));
    return text;
}

std::string Item(std::optional<int> item) {
    return item ? Number(*item) : "none";
}

}  // namespace

std::vector<std::string> SettingsReport(const Game& game) {
    const GameSettings& s = game.Settings;
    std::string colours;
    // Joins the colours with single spaces, with none before the first.
    for (std::uint32_t colour : s.Colours) colours += (colours.empty() ? "" : " ") + Colour(colour);
    return {
        "MineFailureProbability=" + Number(s.MineFailureProbability),
        "HintsOption=" + Number(s.HintsOption),
        "DotsOption=" + Number(s.DotsOption),
        "SeparationOption=" + Number(s.SeparationOption),
        "LogOption=" + Number(s.LogOption),
        "PendingLogOption=" + Number(game.Log.PendingLogOption),
        "RotationDirection=" + Number(s.RotationDirection),
        "IntelligenceLevel=" + Number(s.IntelligenceLevel),
        "PauseLength=" + Decimal(s.PauseLength),
        "Colours=" + colours,
        "LevelItem=" + Item(MarkedLevelItem(s.IntelligenceLevel)),
        "PauseItem=" + Item(MarkedPauseItem(s.PauseLength)),
    };
}

bool SaveSettingsCommand(Game& game) {
    // The colour scheme saved is the settings' own.
    return SaveGameSettings(game, game.Settings.Colours);
}

}  // namespace marevold
