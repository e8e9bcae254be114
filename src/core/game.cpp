/*
 * Builds a game from its frontend, data folder and optional seed. It routes field enabling and the
 * turn marker through the stored view state before telling the frontend.
 */
#include "core/game.h"

namespace marevold {

// A given seed makes the random sequence repeatable; without one the clock seeds it.
Game::Game(Frontend& frontend, std::filesystem::path dataDir, std::optional<std::uint32_t> seed)
    : frontend_(&frontend), dataDir_(std::move(dataDir)), random_(seed ? *seed : ClockSeed()) {}

void Game::SetFieldEnabled(Side side, bool enabled) {
    // Recorded first so that LeaveFields can read which fields accept the mouse.
    View.FieldEnabled[static_cast<size_t>(SideIndex(side))] = enabled;
    frontend_->SetFieldEnabled(side, enabled);
}

void Game::SetTurnMarker(Side side) {
    View.TurnMarker = side;
    frontend_->SetTurnMarker(side);
}

}  // namespace marevold
