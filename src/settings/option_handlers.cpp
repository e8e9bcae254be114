/*
 * Applies the option items to a running game: each handler stores the setting first, then reruns
 * the passes it affects on both fields, redraws them and refreshes the field labels last.
 */
#include "settings/option_handlers.h"

#include <algorithm>
#include <cmath>

#include "core/field_info.h"
#include "core/field_view.h"
#include "core/ocean_land.h"
#include "core/projects.h"

namespace marevold {

void SelectIntelligenceLevel(Game& game, int level) {
    game.Settings.IntelligenceLevel = static_cast<std::uint8_t>(level);
    LowerScoredLevel(game);
}

void LowerScoredLevel(Game& game) {
    // Takes the lower of the two levels: scored at 3 with 1 chosen gives 1, and choosing 3 again
    // leaves it at 1.
    game.State.ScoredLevel = std::min(game.State.ScoredLevel, game.Settings.IntelligenceLevel);
}

double PauseForWait(double pauseLength) {
    constexpr double kLongestPause = 60.0;
    // Checked before the clamp, because std::clamp with not-a-number returns not-a-number rather
    // than a bound.
    if (std::isnan(pauseLength)) return 0.0;
    return std::clamp(pauseLength, 0.0, kLongestPause);
}

void SetDotsOption(Game& game, bool on) {
    game.Settings.DotsOption = on ? 1 : 0;
    DotsPass(game, Side::Player);
    DotsPass(game, Side::Computer);
    RedrawField(game, Side::Player, false);
    RedrawField(game, Side::Computer, false);
    RefreshFieldInfo(game);
}

void SetSeparationOption(Game& game, bool on) {
    game.Settings.SeparationOption = on ? 1 : 0;
    RecomputeOceanLand(game, Side::Player);
    RecomputeOceanLand(game, Side::Computer);
    RedrawField(game, Side::Player, true);
    RedrawField(game, Side::Computer, true);
    // The project is rebuilt only during placement, using the separation setting just stored.
    if (game.State.GamePhase == Phase::Placement)
        BuildProject(game.State, game.Settings.SeparationOption != 0);
    RefreshFieldInfo(game);
}

}  // namespace marevold
