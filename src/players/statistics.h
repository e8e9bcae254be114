// The end of a game for the connected user: wins, counters, rating, points by the scored
// level and the naval rank, with the table kept sorted by points. Also the hidden reveal mode,
// which makes a game unfair.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/game.h"

namespace marevold {

// The rank title earned by `points`; negative points have none.
std::string_view RankTitle(std::int32_t points);

// Called once when a game is over (GamePhase 10), before ForgetGameId. Refuses an unfair game
// and one whose identifier is no longer open for the connected user, each with its notice.
void RecordGameResult(Game& game);

// A key typed in the main window. The access code and a two-digit object number mark the
// game unfair and, during the battle, show where the computer's object lies for a second.
void RevealKeyTyped(Game& game, char key);

}  // namespace marevold
