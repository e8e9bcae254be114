#include "settings/option_handlers.h"

#include "ai/field_info.h"
#include "core/field_view.h"
#include "core/ocean_land.h"
#include "core/projects.h"

namespace marevold {

void SelectIntelligenceLevel(Game& game, int level) {
    const int current = game.Settings.IntelligenceLevel;
    if (level == 1 && current == 2) game.State.ScoredLevel = 1;
    if (level == 2 && current == 3) game.State.ScoredLevel = 2;
    game.Settings.IntelligenceLevel = static_cast<std::uint8_t>(level);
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
    if (game.State.GamePhase == kPhasePlacement)
        BuildProject(game.State, game.Settings.SeparationOption != 0);
    RefreshFieldInfo(game);
}

}  // namespace marevold
