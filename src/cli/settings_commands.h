// `settings` and `settings save`: the game settings as the program holds them, one
// `Name=value` line each with the menu's check marks, and "&Сохранить настройки".
#pragma once

#include <string>
#include <vector>

#include "core/game.h"

namespace marevold {

// MineFailureProbability=20 ... PauseLength=2, Colours=0x00FFFFFF ..., LevelItem=2,
// PauseItem=3 (`none` where no item carries the mark).
std::vector<std::string> SettingsReport(const Game& game);

// "&Сохранить настройки" of the text front-end, which has no colour dialog: the scheme saved
// is the one in the settings. False after its error line when the file cannot be written.
bool SaveSettingsCommand(Game& game);

}  // namespace marevold
