#include "cli/check_command.h"

#include "cli/selfplay_invariants.h"

namespace marevold {

std::string CheckReport(const GameState& state) {
    if (state.GamePhase == kPhasePlacement) return "placement";
    FleetLayout layout;
    std::string problem = layout.Capture(state);
    if (problem.empty())
        problem = layout.Check(state, ShotCounts{state.PlayerMoves, state.ComputerMoves});
    return problem.empty() ? "ok" : "broken: " + problem;
}

}  // namespace marevold
