// What the option items of the "&Настройка" menu do to a running game, shared by the window and
// the text front-end.
#pragma once

#include "core/game.h"

namespace marevold {

// "С&лабый" / "С&редний" / "С&ильный": the level the game is scored at never stays above the
// level chosen, so a player cannot collect a strong win against a weak opponent: 3 -> 2 -> 3
// scores 2, 3 -> 1 scores 1.
void SelectIntelligenceLevel(Game& game, int level);
// The same rule after a saved game is loaded: it scores at most at the level now in force.
void LowerScoredLevel(Game& game);
// What a pause of the settings gives `Wait`: 0..60 seconds, not-a-number as 0. A pause read
// from the settings file stays as stored, but never freezes the computer's turn.
double PauseForWait(double pauseLength);
// "&Простановка точек": the dots pass on both fields, redraw, labels.
void SetDotsOption(Game& game, bool on);
// "&Разделение океана от суши": the ocean/land pass on both fields, full redraw, the project
// in placement, labels.
void SetSeparationOption(Game& game, bool on);

}  // namespace marevold
