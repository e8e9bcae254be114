// The game log "mrvd.log": Windows-1251 text, lines ended by CR LF.
#pragma once

#include <string>
#include <string_view>

#include "core/game.h"

namespace marevold {

inline constexpr const char* kLogFileName = "mrvd.log";

// Appends one line (UTF-8 here, Windows-1251 in the file) while the log option is on.
void LogLine(Game& game, std::string_view text);
// Whether LogLine writes anything: a line asked for at every shot is not even built otherwise.
inline bool LogIsOn(const Game& game) {
    return game.Settings.LogOption != 0;
}
// "[" + short date + " || " + long time + "] >> ", from the system's locale.
std::string LogTimeStamp();
// Creates the log file anew, empty.
void RestartLog(Game& game);
// At a new or loaded game a pending log option takes effect.
void ApplyPendingLogOption(Game& game);
// The command 'Запись игры в "Лог"': off at once; on only from the next game, with a notice.
void ToggleLogOption(Game& game);

}  // namespace marevold
