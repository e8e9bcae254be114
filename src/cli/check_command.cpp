/*
 * Reports whether a game state keeps the battle's invariants. Capture builds the fleet layout, and
 * Check runs only when Capture found nothing wrong.
 */
#include "cli/check_command.h"

#include "cli/selfplay_invariants.h"

namespace marevold {

std::string CheckReport(const GameState& state) {
    if (state.GamePhase == Phase::Placement) return "placement";
    FleetLayout layout;
    std::string problem = layout.Capture(state);
    if (problem.empty())
        problem = layout.Check(state, ShotCounts{state.Player().Moves, state.Computer().Moves});
    return problem.empty() ? "ok" : "broken: " + problem;
}

}  // namespace marevold
