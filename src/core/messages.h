// The status messages: a one-byte code per report of the battle.
#pragma once

#include <string_view>

#include "core/game.h"
#include "core/message_codes.h"

namespace marevold {

// The text of a message code; empty for codes without a text.
std::string_view MessageText(Msg code);
// Whether ShowMessageCode writes the code into the game log.
bool MessageLogged(Msg code);
// Sets (or keeps) the status text, shows it, and logs the events.
void ShowMessageCode(Game& game, Msg code);
// Shows a status text that is not in the catalogue (the blinking anti-radar answer); not logged.
void ShowStatusText(Game& game, std::string_view text);

}  // namespace marevold
