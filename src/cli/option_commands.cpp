#include "cli/option_commands.h"

#include <array>
#include <optional>

#include "cli/value_parsing.h"
#include "core/game_log.h"
#include "settings/option_handlers.h"

namespace marevold {

namespace {

// The six pause items of "&Длительность пауз"; a comma is taken as the decimal sign too.
struct PauseItem {
    std::string_view Text;
    double Seconds;
};
constexpr std::array<PauseItem, 7> kPauseItems = {
    {{"0", 0.0}, {"0.5", 0.5}, {"0,5", 0.5}, {"1", 1.0}, {"2", 2.0}, {"3", 3.0}, {"5", 5.0}}};

void SetLogOption(Game& game, bool on) {
    if (on == (game.Settings.LogOption != 0)) {
        // Asking again for what is already set withdraws a change still waiting for the next
        // game, as the player would expect of "off" after a change of mind.
        if (!on) game.Log.PendingLogOption = 0;
        return;
    }
    ToggleLogOption(game);
}

using OptionHandler = bool (*)(Game&, std::string_view);

struct OptionSpec {
    std::string_view Name;
    OptionHandler Apply;  // false: the value is not one of the option's values
};

const std::array<OptionSpec, 8> kOptions = {{
    {"level",
     [](Game& game, std::string_view value) {
         const auto level = ParseNumber(value, 1, 3);
         if (level) SelectIntelligenceLevel(game, *level);
         return level.has_value();
     }},
    {"pause",
     [](Game& game, std::string_view value) {
         for (const PauseItem& item : kPauseItems) {
             if (item.Text != value) continue;
             game.Settings.PauseLength = item.Seconds;
             return true;
         }
         return false;
     }},
    {"mine",
     [](Game& game, std::string_view value) {
         const auto percent = ParseNumber(value, 0, 100);
         if (percent) game.Settings.MineFailureProbability = static_cast<std::uint8_t>(*percent);
         return percent.has_value();
     }},
    {"dots",
     [](Game& game, std::string_view value) {
         const auto on = ParseSwitch(value);
         if (on) SetDotsOption(game, *on);
         return on.has_value();
     }},
    {"separation",
     [](Game& game, std::string_view value) {
         const auto on = ParseSwitch(value);
         if (on) SetSeparationOption(game, *on);
         return on.has_value();
     }},
    {"hints",
     [](Game& game, std::string_view value) {
         // The hint texts are rebuilt on every refresh anyway; the switch only shows them.
         const auto on = ParseSwitch(value);
         if (on) game.Settings.HintsOption = *on ? 1 : 0;
         return on.has_value();
     }},
    {"log",
     [](Game& game, std::string_view value) {
         const auto on = ParseSwitch(value);
         if (on) SetLogOption(game, *on);
         return on.has_value();
     }},
    {"direction",
     [](Game& game, std::string_view value) {
         if (value != "cw" && value != "ccw") return false;
         game.Settings.RotationDirection = value == "cw" ? 1 : 2;
         return true;
     }},
}};

}  // namespace

std::string_view OptionUsage() {
    return "set level 1|2|3, set pause 0|0.5|1|2|3|5, set mine 0..100, set dots on|off, "
           "set separation on|off, set hints on|off, set log on|off, set direction cw|ccw";
}

std::string ApplyOption(Game& game, std::string_view name, std::string_view value) {
    for (const OptionSpec& option : kOptions) {
        if (option.Name != name) continue;
        if (option.Apply(game, value)) return {};
        return "недопустимое значение параметра " + std::string(name) + "; " +
               std::string(OptionUsage());
    }
    return "неизвестный параметр; " + std::string(OptionUsage());
}

}  // namespace marevold
